// Listings that no logger should write and an operator may still pick: binary data, NUL
// bytes, one enormous line, millions of empty lines, nothing but Ctrl-Z, bytes above 127.
// Each must convert with no crash into exactly one QSO line per source line that is not
// blank, and leave the source as it was. The big ones are made on disk here and checked by streaming.

#include "peak_memory.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace quenlo {
namespace {

using test::TempDir;

struct LineCounts {
    std::int64_t lines = 0;    // what the progress counts
    std::int64_t qsoLines = 0; // the lines that are not blank
};

// What the line rules find: the data ends at the first Ctrl-Z, CR LF, CR and LF each end a
// line, and read-then-test makes empty data one line and a final end no line. A line of
// nothing but blanks and TABs makes no QSO line.
LineCounts countsByTheRules(std::string_view data) {
    data = data.substr(0, data.find('\x1a'));
    LineCounts counts;
    bool blank = true;
    const auto endLine = [&] {
        ++counts.lines;
        counts.qsoLines += blank ? 0 : 1;
        blank = true;
    };
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '\r' || data[i] == '\n') {
            if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
            if (i + 1 < data.size())
                endLine();
        } else if (data[i] != ' ' && data[i] != '\t') {
            blank = false;
        }
    }
    endLine();
    return counts;
}

// Writes `count` copies of `piece` without holding them all in memory.
void writeRepeated(std::ofstream& out, const std::string& piece, std::int64_t count) {
    constexpr std::int64_t kChunk = 1 << 20;
    const std::int64_t perChunk = std::max<std::int64_t>(1, kChunk / static_cast<std::int64_t>(piece.size()));
    std::string chunk;
    for (std::int64_t i = 0; i < perChunk; ++i)
        chunk += piece;
    for (std::int64_t done = 0; done < count; done += perChunk) {
        const std::int64_t n = std::min(perChunk, count - done);
        out.write(chunk.data(), static_cast<std::streamsize>(n * static_cast<std::int64_t>(piece.size())));
    }
    if (!out)
        throw std::runtime_error("cannot write the listing");
}

std::uint64_t digestOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    std::uint64_t size = 0;
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            hash =
                (hash ^ static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)])) * 1099511628211ULL;
        size += static_cast<std::uint64_t>(in.gcount());
    }
    return hash ^ size;
}

// Checks the order of the progress calls without keeping millions of them: "range 0 N;
// show; pos 1..N; hide" when the positions ran 1, 2, 3 ... without a gap.
class OrderCheckingSink : public ProgressSink {
public:
    void setRange(std::int64_t minimum, std::int64_t maximum) override {
        note("range " + std::to_string(minimum) + " " + std::to_string(maximum));
    }
    void show() override { note("show"); }
    void setPosition(std::int64_t position) override {
        m_inOrder = m_inOrder && position == m_lastPosition + 1;
        m_lastPosition = position;
    }
    void hide() override { note("hide"); }

    std::string summary() {
        notePositions();
        return m_summary;
    }

private:
    void notePositions() {
        if (m_lastPosition == 0 || m_positionsNoted)
            return;
        m_positionsNoted = true;
        add(m_inOrder ? "pos 1.." + std::to_string(m_lastPosition) : "positions out of order");
    }
    void note(const std::string& call) {
        notePositions();
        add(call);
    }
    void add(const std::string& text) { m_summary += (m_summary.empty() ? "" : "; ") + text; }

    std::string m_summary;
    std::int64_t m_lastPosition = 0;
    bool m_inOrder = true;
    bool m_positionsNoted = false;
};

std::string expectedSummary(std::int64_t lines) {
    return "range 0 " + std::to_string(lines) + "; show; pos 1.." + std::to_string(lines) + "; hide";
}

// The written log read back line by line: every line ends with CR LF, the QSO lines stand
// between the credit line and "END-OF-LOG:", and nothing follows that.
struct LogShape {
    std::int64_t qsoLines = 0;
    std::vector<std::string> firstQsos; // up to three
    std::string lastQso;
    std::string problem;
};

LogShape shapeOf(const std::string& path) {
    enum class Part { Header, Qsos, End } part = Part::Header;
    LogShape shape;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (shape.problem.empty() && std::getline(in, line)) {
        if (in.eof() || line.empty() || line.back() != '\r') {
            shape.problem = "a line without CR LF";
            break;
        }
        line.pop_back();
        if (part == Part::Header && line == kCreditLine) {
            part = Part::Qsos;
        } else if (part == Part::Qsos && line == "END-OF-LOG:") {
            part = Part::End;
        } else if (part == Part::Qsos) {
            if (!line.starts_with("QSO: "))
                shape.problem = "a line that is no QSO line among the QSO lines";
            ++shape.qsoLines;
            if (shape.firstQsos.size() < 3)
                shape.firstQsos.push_back(line);
            shape.lastQso = std::move(line);
        } else if (part == Part::End) {
            shape.problem = "a line after END-OF-LOG:";
        }
    }
    if (shape.problem.empty() && part != Part::End)
        shape.problem = "no END-OF-LOG:";
    return shape;
}

// Converts and checks what every bad input must give: success, the progress of a whole
// run, one QSO line per source line that is not blank, and the source unchanged.
LogShape convertWhole(const ContestEntry& entry, LineCounts counts) {
    const std::uint64_t sourceBefore = digestOf(entry.sourcePath);
    OrderCheckingSink sink;
    std::string output;
    try {
        output = ConversionRun().run(entry, sink);
    } catch (const IoError& e) {
        ADD_FAILURE() << "the run failed: " << e.what();
        return {};
    }
    EXPECT_EQ(output, outputPathFor(entry.sourcePath, entry.callSign));
    EXPECT_EQ(sink.summary(), expectedSummary(counts.lines));
    EXPECT_EQ(digestOf(entry.sourcePath), sourceBefore) << "the source is unchanged";
    LogShape shape = shapeOf(output);
    EXPECT_EQ(shape.problem, "");
    EXPECT_EQ(shape.qsoLines, counts.qsoLines);
    return shape;
}

TEST(BadInput, BinaryDataGivesOneQsoLinePerLineThatIsNotBlank) {
    struct {
        const char* tag;
        bool withCtrlZ;
    } const cases[] = {
        {"every byte value but Ctrl-Z", false},
        {"every byte value: the data ends at the first Ctrl-Z", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        std::mt19937 random(20040404);
        std::uniform_int_distribution<int> byte(0, 255);
        std::string data;
        while (data.size() < (1u << 20)) {
            const char b = static_cast<char>(byte(random));
            if (b != '\x1a' || c.withCtrlZ)
                data += b;
        }
        TempDir dir;
        test::writeFile(dir.file("log.txt"), data);
        convertWhole(test::sampleEntry(dir.file("log.txt")), countsByTheRules(data));
    }
}

TEST(BadInput, NulBytesAreCarriedByteForByte) {
    using namespace std::string_literals;
    // Worked example 2 with a date, a NUL in column 1 and two in the worked call.
    const std::string record = "\0   58  2004-04-04 0715    14025 SQ\0\0QQ        599 599 R    "s;
    const std::string nuls(100, '\0');
    TempDir dir;
    test::writeFile(dir.file("log.txt"), record + "\r\n" + nuls + "\r\n\0\r\n"s);
    const LogShape shape = convertWhole(test::sampleEntry(dir.file("log.txt")), {3, 3});
    ASSERT_EQ(shape.firstQsos.size(), 3u);
    EXPECT_EQ(shape.firstQsos[0],
              "QSO: 14025 CW 2004-04-04 0715 QQ1AAA        599 \0   58 SQ\0\0QQ        599      R"s);
    // NULs are no blanks: the date columns set the carried date, the exchange keeps five.
    const auto n = [](std::size_t count) { return std::string(count, '\0'); };
    EXPECT_EQ(shape.firstQsos[1], "QSO: " + n(5) + " PH" + n(11) + n(6) + "QQ1AAA        " + n(3) + " " +
                                      n(6) + " " + n(14) + n(3) + "  " + n(5));
    // A line too short to reach the date columns keeps the date before it.
    EXPECT_EQ(shape.firstQsos[2], "QSO:  PH" + n(11) + "QQ1AAA         " + n(1) + " " + "       ");
}

// A file chosen by mistake, or one without line ends: one line of 100 MB converts and is
// checked in the memory of a small listing, and its log is byte for byte the one that the
// whole line gives, held in memory as the reader once held every line, on a copy of 1 MB.
TEST(BadInput, HundredMegabyteLineConvertsAndChecksInBoundedMemory) {
    // Cut-number reports say nothing of the mode, so the search of the whole line decides:
    // only the very end of the line makes it a CW QSO.
    const std::string head = "   157  2004-04-04 0712     7085 QQ1AAA        5NN 5NN 057  ";
    constexpr std::int64_t kFillers = 100 * 1024 * 1024 / 8;
    const auto writeLine = [&](const std::string& path, std::int64_t fillers) {
        std::ofstream out(path, std::ios::binary);
        out << head;
        writeRepeated(out, "1234567 ", fillers);
        out << " 599 ";
    };
    TempDir dir;
    const std::string source = dir.file("log.txt");
    writeLine(source, kFillers);
    ContestEntry entry = test::sampleEntry(source);
    entry.callSign = "SQ0QQQ";
    entry.mode = ModeChoice::Phone;
    entry.provinceShown = true;
    entry.provinceText = "R - Mazowieckie";
    const auto check = [&](const std::string& path, ContestScore& score) {
        std::vector<Finding> findings;
        (void)checkListing(path, entry, score, [&](const Finding& finding) { findings.push_back(finding); });
        return findings;
    };

    const std::uint64_t peakBefore = test::peakResidentBytes();
    const LogShape shape = convertWhole(entry, {1, 1});
    ContestScore score(entry);
    const std::vector<Finding> findings = check(source, score);
    constexpr std::uint64_t kBound = 16 << 20;
    EXPECT_LT(test::peakResidentBytes() - peakBefore, kBound) << "peak memory grew by more than 16 MiB";

    const std::size_t length = head.size() + kFillers * 8 + 5;
    EXPECT_EQ(findings, (std::vector<Finding>{{.line = 1,
                                               .kind = FindingKind::LongLine,
                                               .message = "line has " + std::to_string(length) +
                                                          " characters: a listing line has about 62",
                                               .count = static_cast<std::int64_t>(length)}}));
    EXPECT_EQ(shape.lastQso,
              "QSO:  7085 CW 2004-04-04 0712 SQ0QQQ        5NN      R QQ1AAA        5NN    057");

    // The same line of 1 MB, held whole.
    const std::string copy = dir.file("copy.txt");
    writeLine(copy, 1024 * 1024 / 8);
    const std::string wholeLine = test::readFile(copy);
    const std::string reference = dir.file("reference.cbr");
    SaveFile file(reference);
    CabrilloWriter log(file, entry);
    log.writeHeader();
    log.writeQso(SourceLine::whole(wholeLine));
    log.writeEnd();
    file.commit();
    EXPECT_EQ(test::readFile(outputPathFor(source, entry.callSign)), test::readFile(reference));
    ContestScore copyScore(entry);
    ASSERT_EQ(check(copy, copyScore).size(), 1u);
    EXPECT_EQ(score.total(), copyScore.total());
    EXPECT_EQ(score.band(ContestBand::Band40m), copyScore.band(ContestBand::Band40m));
}

TEST(BadInput, FiveMillionEmptyLinesGiveNoQsoLineAndTheWholeProgress) {
    constexpr std::int64_t kLines = 5'000'000;
    TempDir dir;
    {
        std::ofstream out(dir.file("log.txt"), std::ios::binary);
        writeRepeated(out, "\r\n", kLines);
    }
    convertWhole(test::sampleEntry(dir.file("log.txt")), {kLines, 0});
}

TEST(BadInput, ListingOfOnlyCtrlZIsOneEmptyLineAndNoQso) {
    struct {
        const char* tag;
        std::string bytes;
    } const cases[] = {
        {"one Ctrl-Z", "\x1a"},
        {"a page of Ctrl-Z", std::string(4096, '\x1a')},
        {"Ctrl-Z before real lines", "\x1a    58             0715    14025 SQ0QQQ        599 599 R    \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        TempDir dir;
        test::writeFile(dir.file("log.txt"), c.bytes);
        convertWhole(test::sampleEntry(dir.file("log.txt")), {1, 0});
    }
}

TEST(BadInput, BytesAbove127EverywhereAreKeptByteForByte) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names files in UTF-16: a call sign of Windows-1250 bytes, which are not UTF-8, "
                    "names no file there (Invalid filename); the window hands over its name in UTF-8";
#endif
    TempDir dir;
    std::string listing;
    for (int line = 0; line < 1000; ++line) {
        for (int column = 0; column < 70; ++column)
            listing += static_cast<char>(128 + (line + column) % 128);
        listing += "\r\n";
    }
    test::writeFile(dir.file("log.txt"), listing);
    ContestEntry entry = test::sampleEntry(dir.file("log.txt"));
    entry.callSign = "SQ\xa3\xd3\xc6";
    entry.fullName = "Pawe\xb3 \xa3\xf3"
                     "d\xbc";
    entry.street = "\xaf\xf3\xb3towa 1";
    entry.city = "\xa3\xf3"
                 "d\xbc";
    entry.country = "\xff\xfe\xa0";
    entry.operators = "SQ\xa3\xd3\xc6 \xc6\xc6";
    entry.soapboxLines = {"\xa0\xa0\xa0"};
    entry.provinceShown = true;
    entry.provinceText = "\xa3\xf3"
                         "d\xbc";

    const LogShape shape = convertWhole(entry, {1000, 1000});
    EXPECT_EQ(outputPathFor(entry.sourcePath, entry.callSign), dir.file("sq\xa3\xd3\xc6.cbr"))
        << "only A-Z are lowered in the file name";
    const std::string log = test::readFile(dir.file("sq\xa3\xd3\xc6.cbr"));
    for (const char* header :
         {"CALLSIGN: SQ\xa3\xd3\xc6\r\n",
          "NAME: Pawe\xb3 \xa3\xf3"
          "d\xbc\r\n",
          "ADDRESS: \xaf\xf3\xb3towa 1\r\n",
          "ADDRESS: \xa3\xf3"
          "d\xbc\r\n",
          "ADDRESS: \xff\xfe\xa0\r\n", "OPERATORS: SQ\xa3\xd3\xc6 \xc6\xc6\r\n", "SOAPBOX: \xa0\xa0\xa0\r\n"})
        EXPECT_NE(log.find(header), std::string::npos) << header;
    const std::string first = listing.substr(0, 70);
    ASSERT_FALSE(shape.firstQsos.empty());
    EXPECT_EQ(shape.firstQsos[0].substr(0, 44), "QSO: " + first.substr(27, 5) + " PH" + first.substr(7, 11) +
                                                    first.substr(18, 6) + "SQ\xa3\xd3\xc6" +
                                                    std::string(9, ' '));
    EXPECT_EQ(shape.firstQsos[0].substr(47, 7), "      \xa3") << "the province letter, byte for byte";
}

} // namespace
} // namespace quenlo
