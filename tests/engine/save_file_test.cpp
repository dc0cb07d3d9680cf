/*
 * Checks that SaveFile keeps new content in a temporary beside the target until commit() puts it
 * in place. The tests judge by the folder's list of names as well as by file content, so a
 * leftover temporary shows up. They cover a commit over an earlier file, an object destroyed
 * uncommitted and paths that cannot be opened.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::TempDir;

// A block and a half: the first block reaches the temporary before the commit.
const std::string kContent = std::string(1536 * 1024, 'x') + "\r\nthe end\r\n";

// Appends 384 pieces of 4096 bytes and a last one of 11, since substr stops at the end; whatever
// is still buffered then is left to commit() or close().
void writeInBlocks(SaveFile& file) {
    for (std::size_t at = 0; at < kContent.size(); at += 4096) {
        file.buffer() += kContent.substr(at, 4096);
        file.writeIfFull();
    }
}

TEST(SaveFile, CommitReplacesTheEarlierFileWholeAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir.file("sq0qqq.cbr");
    test::writeFile(path, "an earlier log\r\n");
    SaveFile file(path);
    writeInBlocks(file);
    EXPECT_EQ(dir.names().size(), 2u) << "the temporary sits beside the file";
    EXPECT_EQ(test::readFile(path), "an earlier log\r\n") << "nothing replaced before the commit";
    file.commit();
    EXPECT_EQ(test::readFile(path), kContent);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"sq0qqq.cbr"});
}

TEST(SaveFile, DestroyedWithoutCommitLeavesTheFolderAsItWas) {
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "with an earlier file" : "without one");
        TempDir dir;
        const std::string path = dir.file("sq0qqq.cbr");
        if (earlier)
            test::writeFile(path, "an earlier log\r\n");
        {
            // The inner scope runs the destructor before the folder is checked; close() alone must
            // not replace anything.
            SaveFile file(path);
            writeInBlocks(file);
            file.close();
        }
        if (earlier) {
            EXPECT_EQ(test::readFile(path), "an earlier log\r\n");
            EXPECT_EQ(dir.names(), std::vector<std::string>{"sq0qqq.cbr"});
        } else {
            EXPECT_EQ(dir.names(), std::vector<std::string>{});
        }
    }
}

TEST(SaveFile, FailuresAreNamedAfterTheFileNotTheTemporary) {
    TempDir dir;
    struct Case {
        const char* tag;
        std::string path;
        std::string why; // empty: the system's own words
    };
    // The explicit length 8 keeps the NUL; built from the literal alone, the string would be
    // empty.
    const Case cases[] = {
        {.tag = "missing folder", .path = dir.file("missing") + "/sq0qqq.cbr", .why = ""},
        {.tag = "NUL in the name",
         .path = dir.file("sq0") + std::string("\0qqq.cbr", 8),
         .why = "the name holds a NUL character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        try {
            SaveFile file(c.path);
            ADD_FAILURE() << "opened";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), "Invalid filename");
            EXPECT_TRUE(e.detail().starts_with("Could not write " + c.path + ": " + c.why)) << e.detail();
        }
        // A name cut at the NUL would appear here as sq0.
        EXPECT_EQ(dir.names(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace quenlo
