// The POSIX side of the file system: denied permissions, made real by a test child that
// has dropped root, and the descriptions of errno values. Windows' counterparts are in
// windows_files_test.cpp.

#include "posix_child.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quenlo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// Root ignores file permissions, so these run in a child that has become "nobody".
class PermissionFailure : public ::testing::Test {
protected:
    std::string runUnprivileged(const ContestEntry& entry) {
        std::string result;
        if (test::runInChild(
                true, {}, [&] { return test::describe(test::runConversion(entry)); }, result) ==
            test::ChildResult::CannotDropPrivileges)
            return {};
        return result;
    }
    TempDir dir;
};

TEST_F(PermissionFailure, ReadOnlyOutputStaysAndNothingIsWritten) {
    test::writeFile(dir.file("log.txt"), "a\r\nb\r\nc\r\n");
    test::writeFile(dir.file("qq1aaa.cbr"), "the earlier log");
    fs::permissions(dir.file("qq1aaa.cbr"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string result = runUnprivileged(test::sampleEntry(dir.file("log.txt")));
    if (result.empty())
        GTEST_SKIP() << "cannot drop root, so a denied permission cannot be tested";
    EXPECT_EQ(result, "failed: File access denied; range 0 3");
    EXPECT_EQ(test::readFile(dir.file("qq1aaa.cbr")), "the earlier log");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"log.txt", "qq1aaa.cbr"}));
}

TEST_F(PermissionFailure, ReadOnlyFolderCreatesNothing) {
    test::writeFile(dir.file("log.txt"), "a\r\nb\r\n");
    test::writeFile(dir.file("qq1aaa.cbr"), "the earlier log");
    fs::permissions(dir.file("qq1aaa.cbr"), fs::perms::all);
    // Read-only for its owner too: a test run by an ordinary user is denied by that alone.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string result = runUnprivileged(test::sampleEntry(dir.file("log.txt")));
    if (result.empty())
        GTEST_SKIP() << "cannot drop root, so a denied permission cannot be tested";
    EXPECT_EQ(result, "failed: File access denied; range 0 2");
    EXPECT_EQ(test::readFile(dir.file("qq1aaa.cbr")), "the earlier log");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"log.txt", "qq1aaa.cbr"}));
}

TEST_F(PermissionFailure, UnreadableSourceIsDenied) {
    test::writeFile(dir.file("log.txt"), "a\r\n");
    fs::permissions(dir.file("log.txt"), fs::perms::owner_write);
    const std::string result = runUnprivileged(test::sampleEntry(dir.file("log.txt")));
    if (result.empty())
        GTEST_SKIP() << "cannot drop root, so a denied permission cannot be tested";
    EXPECT_EQ(result, "failed: File access denied");
}

TEST(IoErrorFor, MapsSystemErrors) {
    EXPECT_STREQ(ioErrorFor(EMFILE, "x").what(), "Too many open files");
    EXPECT_STREQ(ioErrorFor(ENFILE, "x").what(), "Too many open files");
    EXPECT_STREQ(ioErrorFor(EACCES, "x").what(), "File access denied");
    EXPECT_STREQ(ioErrorFor(EROFS, "x").what(), "File access denied");
    EXPECT_STREQ(ioErrorFor(ENOSPC, "x").what(), ("I/O error " + std::to_string(ENOSPC)).c_str());
}

} // namespace
} // namespace quenlo
