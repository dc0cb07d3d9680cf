/*
 * Writes byte sequences to temporary files and checks how SourceLineReader divides them into
 * lines, and which error it throws when a file cannot be opened. CR LF, LF and CR each end a line,
 * Ctrl-Z ends the data, and a byte-order mark is skipped only at the start. The reading tests keep
 * one order of calls: read first, then ask atEnd(), so that a final line end brings no extra empty
 * line.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::TempDir;

// Reading before testing means that a source without data still gives one line: "" becomes {""},
// not an empty list. For "a\r\nb\r\n" the loop ends after b, because only its line end is left.
std::vector<std::string> readAll(const std::string& path) {
    SourceLineReader reader(path);
    std::vector<std::string> lines;
    do {
        lines.push_back(reader.readLine());
    } while (!reader.atEnd());
    reader.close();
    return lines;
}

struct ReaderCase {
    const char* tag;
    // A plain literal converts to std::string only up to its first NUL, so the case that holds a
    // NUL passes its length as well.
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(SourceLineReader, DividesLinesReadThenTest) {
    const ReaderCase cases[] = {
        {"empty source", "", {""}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR LF without last end", "a\r\nb", {"a", "b"}},
        {"empty last line", "a\r\nb\r\n\r\n", {"a", "b", ""}},
        {"LF alone", "a\nb\nc\n", {"a", "b", "c"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"CR CR", "a\r\rb", {"a", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"mixed ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty lines in the middle", "a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"Ctrl-Z after last end", "a\r\nb\r\n\x1a", {"a", "b"}},
        {"Ctrl-Z mid-line ends the data",
         "a\r\nbc\x1a"
         "d\r\ne\r\n",
         {"a", "bc"}},
        {"only Ctrl-Z", "\x1a\x1a", {""}},
        {"Ctrl-Z first",
         "\x1a"
         "abc\r\n",
         {""}},
        {"Ctrl-Z after CR", "a\r\x1a", {"a"}},
        {"byte-order mark first is no data",
         "\xEF\xBB\xBF"
         "a\r\nb",
         {"a", "b"}},
        {"byte-order mark alone", "\xEF\xBB\xBF", {""}},
        {"byte-order mark after the start is data",
         "a\r\n\xEF\xBB\xBF"
         "b",
         {"a", "\xEF\xBB\xBF"
               "b"}},
        {"a mark's first two bytes are data",
         "\xEF\xBB"
         "a",
         {"\xEF\xBB"
          "a"}},
        {"NUL and high bytes are ordinary",
         std::string("a\0\xff\x80", 4) + "\r\n",
         {std::string("a\0\xff\x80", 4)}},
    };
    TempDir dir;
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.tag);
        test::writeFile(dir.file("source.txt"), c.bytes);
        EXPECT_EQ(readAll(dir.file("source.txt")), c.lines);
    }
}

TEST(SourceLineReader, LongLinesComeBackWhole) {
    TempDir dir;
    // Lengths around the old 255-character limit and across the reader's buffer boundary.
    for (std::size_t length : {255u, 256u, 5000u, 65535u, 65536u, 65537u, 200000u}) {
        SCOPED_TRACE(length);
        std::string line(length, 'x');
        line[length / 2] = 'y';
        test::writeFile(dir.file("source.txt"), line + "\r\nz\r\n");
        EXPECT_EQ(readAll(dir.file("source.txt")), (std::vector<std::string>{line, "z"}));
    }
}

TEST(SourceLineReader, CrLfSplitAcrossBufferBoundaryIsOneEnd) {
    TempDir dir;
    const std::size_t kBuffer = 64 * 1024;
    // The x's fill offsets 0 to 65534, so CR is the last byte of the first 64 KiB and LF the first
    // byte of the next. Taken as two ends, they would give an empty line in between and three
    // lines in all.
    test::writeFile(dir.file("source.txt"), std::string(kBuffer - 1, 'x') + "\r\n" + "tail");
    const auto lines = readAll(dir.file("source.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "tail");
}

// Lines of every length around the buffer's edge, so that lines cross it at every offset
// and with every kind of end split across two reads; the views must come out as copies do.
TEST(SourceLineReader, LinesCrossingTheBufferComeBackExactly) {
    TempDir dir;
    // The order matters: the end after "\r" must not be "\n". An empty line there would put LF
    // right behind CR, and the two would read as a single end, one line short of the expected
    // list.
    const char* const ends[] = {"\r\n", "\n", "\r", "\r\n"};
    std::string data;
    std::vector<std::string> expected;
    for (std::size_t i = 0; data.size() < 5 * 64 * 1024; ++i) {
        std::string line(i % 97, static_cast<char>('a' + i % 26));
        if (i % 13 == 0)
            line += "\t \x80";
        expected.push_back(line);
        data += line + ends[i % 4];
    }
    data += "last";
    expected.emplace_back("last");
    test::writeFile(dir.file("source.txt"), data);
    SourceLineReader reader(dir.file("source.txt"));
    std::vector<std::string> viewed;
    do {
        // The view is copied into a string before the next read, so nothing here relies on a view
        // outliving a later call.
        viewed.emplace_back(reader.readLineView());
    } while (!reader.atEnd());
    EXPECT_EQ(viewed, expected);
}

TEST(SourceLineReader, OpenFailuresAreDescribed) {
    TempDir dir;
    struct {
        const char* tag;
        std::string path;
        const char* description;
    } const cases[] = {
        {"missing file", dir.file("missing.txt"), "File not found"},
        {"missing folder", dir.file("no-such-folder/log.txt"), "Invalid filename"},
        {"file used as folder", dir.file("plain/log.txt"), "Invalid filename"},
    };
    // The third case needs this regular file in place before its open; the table above only builds
    // path strings.
    test::writeFile(dir.file("plain"), "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        try {
            SourceLineReader reader(c.path);
            ADD_FAILURE() << "opened";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), c.description);
        }
    }
}

} // namespace
} // namespace quenlo
