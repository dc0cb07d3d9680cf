#include "test_support.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::TempDir;

std::vector<std::string> readAll(const std::string& path) {
    SourceLineReader reader(path);
    std::vector<std::string> lines;
    do {
        lines.emplace_back(reader.readLine().text);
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

// What the reader must tell of a whole line: its kept head, its length, and the two facts
// of the rest, worked out plainly from the whole.
struct Told {
    std::string text;
    std::uint64_t length;
    bool restBlank;
    bool restHolds599;
    friend bool operator==(const Told&, const Told&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Told& told) {
        return out << told.text.size() << " kept of " << told.length << ", rest blank " << told.restBlank
                   << ", 599 past the text " << told.restHolds599;
    }
};

Told told(const SourceLine& line) {
    return {std::string(line.text), line.length, line.restBlank, line.restHolds599};
}

Told toldOf(const std::string& whole) {
    const std::size_t kept = std::min(whole.size(), SourceLine::kKeptBytes);
    const std::string rest = whole.substr(kept);
    // An occurrence not wholly inside the kept bytes starts at most four bytes before their end.
    const std::size_t from = kept < 4 ? 0 : kept - 4;
    return {whole.substr(0, kept), whole.size(), rest.find_first_not_of(" \t") == std::string::npos,
            whole.size() > kept && whole.find(" 599 ", from) != std::string::npos};
}

// A line of any length costs the reader its kept bytes: lengths around the kept bytes and
// across the reader's buffer, each with what the conversion asks of the rest (blanks only,
// a " 599 " across the kept bytes' end, across the buffer's edge, at the line's very end).
TEST(SourceLineReader, LongLinesKeepTheirHeadAndTellTheRest) {
    constexpr std::size_t kBuffer = 64 * 1024;
    struct Case {
        const char* tag;
        std::size_t length;
        char filler;
        std::size_t at599; // where " 599 " starts; npos for nowhere
    };
    constexpr std::size_t kNowhere = std::string::npos;
    const Case cases[] = {
        {"255, the longest listing line", 255, 'x', kNowhere},
        {"256, all kept", 256, 'x', 251},
        {"257, one byte past", 257, 'x', kNowhere},
        {"257 of blanks", 257, ' ', kNowhere},
        {"599 wholly kept", 5000, ' ', 251},
        {"599 across the kept end", 5000, 'x', 252},
        {"599 starting at the last kept byte", 5000, 'x', 255},
        {"599 just past the kept bytes", 5000, 'x', 256},
        {"blanks and TABs after the kept bytes", 5000, '\t', kNowhere},
        {"filling the buffer", kBuffer, 'x', kBuffer - 5},
        {"599 across the buffer's edge", kBuffer + 1, 'x', kBuffer - 2},
        {"a line of several buffers", 5 * kBuffer + 3, 'x', 3 * kBuffer - 1},
        {"599 ending the line", 200000, 'x', 200000 - 5},
        {"a NUL filler", 200000, '\0', kNowhere},
    };
    TempDir dir;
    for (const Case& c : cases) {
        for (const std::string end : {"\r\n", "\r", "\n", ""}) {
            SCOPED_TRACE(std::string(c.tag) + (end == "\r\n" ? ", CR LF"
                                               : end == "\r" ? ", CR"
                                               : end == "\n" ? ", LF"
                                                             : ", last"));
            std::string line(c.length, c.filler);
            line.replace(0, 6, "   157");
            if (c.at599 != kNowhere)
                line.replace(c.at599, 5, " 599 ");
            // Each kind of line end, and none: the last line.
            test::writeFile(dir.file("source.txt"), line + end + (end.empty() ? "" : "z\r\n"));
            SourceLineReader reader(dir.file("source.txt"));
            EXPECT_EQ(told(reader.readLine()), toldOf(line));
            if (!end.empty()) {
                ASSERT_FALSE(reader.atEnd());
                EXPECT_EQ(told(reader.readLine()), toldOf("z"));
            }
            EXPECT_TRUE(reader.atEnd());
        }
    }
}

// Past a Ctrl-Z the lines are read with Ctrl-Z as data, and long ones cost as little.
TEST(SourceLineReader, LinesThroughCtrlZKeepTheirHeadAndTellTheRest) {
    TempDir dir;
    const std::string blankish = std::string(300, ' ') + "\x1a\t\x1a";
    const std::string data = "a\x1a" + blankish + "\r\n" + std::string(70000, 'q') + "\x1a";
    test::writeFile(dir.file("source.txt"), data);
    SourceLineReader reader(dir.file("source.txt"));
    EXPECT_EQ(told(reader.readLine()), toldOf("a"));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.ctrlZOnLastLine());
    EXPECT_EQ(told(reader.readLineThroughCtrlZ()),
              (Told{"\x1a" + blankish.substr(0, 255), blankish.size() + 1, true, false}));
    ASSERT_FALSE(reader.atFileEnd());
    EXPECT_EQ(told(reader.readLineThroughCtrlZ()), (Told{std::string(256, 'q'), 70001, false, false}));
    EXPECT_TRUE(reader.atFileEnd());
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
        viewed.emplace_back(reader.readLine().text);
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
