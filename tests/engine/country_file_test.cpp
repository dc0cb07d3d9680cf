#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quenlo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// Twelve entities and three lines that are not of the country-file form, one for each way
// a line can fail it, among them.
const std::string kFixture = QUENLO_TEST_DATA "/cty_fixture.csv";
const std::string kSystemFile = "/usr/share/hamradio-files/cty.csv";

// "269 EU", or "unknown": a failed expectation shows both sides as the table writes them.
std::string placeOf(const CountryFile& file, std::string_view call) {
    const std::optional<CallCountry> country = file.resolve(call);
    if (!country)
        return "unknown";
    return std::to_string(country->dxcc) + " " + std::string(country->continentCode());
}

struct CallCase {
    const char* call;
    const char* place;
};

const CallCase kFixtureCalls[] = {
    {"SP5ABC", "269 EU"},
    {"sp5abc", "269 EU"},
    {" SP5ABC ", "269 EU"},
    {"DL1ABC", "230 EU"},
    {"K1ABC", "291 NA"},
    // The longest prefix, an exact call before any prefix.
    {"KH6ABC", "110 OC"},
    {"K1XYZ", "110 OC"},
    // Portable calls: the part that tells the place, without those that tell how the station works.
    {"DL/SP5ABC", "230 EU"},
    {"K1ABC/KH6", "110 OC"},
    {"K1XYZ/P", "110 OC"},
    {"SP5ABC/P", "269 EU"},
    {"SP5ABC/3", "269 EU"},
    {"SP5ABC/M", "269 EU"},
    {"SP5ABC/MM", "269 EU"},
    {"SP5ABC/AM", "269 EU"},
    {"SP5ABC/QRP", "269 EU"},
    {"SP5ABC/", "269 EU"},
    {"DL1ABC/P/3", "230 EU"},
    {"SP5ABC/DL/3", "230 EU"},
    {"DL/SP", "230 EU"},
    {"SP/DL", "269 EU"},
    // The whole call as an exact call comes before its parts.
    {"4X6XYZ/JY1", "336 AS"},
    {"4X6ABC/JY1", "342 AS"},
    // Areas of the WAE list: their parent's number, their own continent.
    {"I1ABC", "248 EU"},
    {"IT9ABC", "248 EU"},
    {"IG9ABC", "248 AF"},
    // Continent overrides, on an exact call and on a prefix; the other overrides change nothing.
    {"UA1XYZ", "54 AS"},
    {"UA1ABC", "54 EU"},
    {"R9XYZ", "15 EU"},
    {"R9ABC", "15 AS"},
    {"TA1ABC", "390 EU"},
    {"TA2ABC", "390 AS"},
    {"UA0XYZ", "15 EU"},
    {"UA0ABC", "15 AS"},
    {"AA0ABC", "291 NA"},
    {"RA9ABC", "15 AS"},
    {"RW9ABC", "15 AS"},
    {"RZ9ABC", "15 AS"},
    // A continent override naming no continent, or left open, leaves the line's.
    {"RA0XYZ", "15 AS"},
    {"DL0XYZ", "230 EU"},
    // Nothing left to place, no prefix that fits, or only lines that are not of the form.
    {"P/M", "unknown"},
    {"/", "unknown"},
    {"", "unknown"},
    {"QQ1ABC", "unknown"},
    {"ZZ1ABC", "unknown"},
    {"XX1ABC", "unknown"},
    {"XY1ABC", "unknown"},
};

// The text with each LF replaced by `end`.
std::string withLineEnds(const std::string& text, std::string_view end) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n')
            converted += end;
        else
            converted += c;
    }
    return converted;
}

// The country file is read in blocks of this size.
constexpr std::size_t kReadBlock = 64 * 1024;

CountryFile loadedFrom(const std::string& text) {
    TempDir dir;
    test::writeFile(dir.file("cty.csv"), text);
    return CountryFile::load(dir.file("cty.csv"));
}

TEST(CountryFile, PlacesCallsAsTheFileSays) {
    const std::string text = test::readFile(kFixture);
    ASSERT_EQ(text.find('\r'), std::string::npos) << "the fixture is kept with LF ends";
    const struct {
        const char* tag;
        CountryFile file;
    } files[] = {
        {"loaded, LF", CountryFile::load(kFixture)},
        {"CR LF", CountryFile::parse(withLineEnds(text, "\r\n"))},
        {"CR alone", CountryFile::parse(withLineEnds(text, "\r"))},
        {"loaded, a CR LF split between two read blocks",
         loadedFrom(std::string(kReadBlock - 1, 'x') + "\r\n" + withLineEnds(text, "\r\n"))},
        {"loaded, a line of several read blocks among them",
         loadedFrom(text.substr(0, text.find('\n', text.size() / 2) + 1) +
                    std::string(3 * kReadBlock + 7, 'x') + "\n" +
                    text.substr(text.find('\n', text.size() / 2) + 1))},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.tag);
        EXPECT_EQ(f.file.entityCount(), 12u);
        EXPECT_FALSE(f.file.empty());
        for (const CallCase& c : kFixtureCalls)
            EXPECT_EQ(placeOf(f.file, c.call), c.place) << "call \"" << c.call << "\"";
    }
}

TEST(CountryFile, LinesEndedAnyWayCount) {
    const char* const kPoland = "SP,Poland,269,EU,15,28,52.28,-18.67,-1.0,SP SQ;";
    const char* const kGermany = "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DL DK";
    for (const char* end : {"\n", "\r\n", "\r", "\n\n", "\r\n\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        // The second line has lost its ";" and the file its last line end.
        const CountryFile file = CountryFile::parse(std::string(kPoland) + end + kGermany);
        EXPECT_EQ(file.entityCount(), 2u);
        EXPECT_EQ(placeOf(file, "SQ9ABC"), "269 EU");
        EXPECT_EQ(placeOf(file, "DK1ABC"), "230 EU");
    }
}

TEST(CountryFile, TextWithNoLineOfTheFormIsEmpty) {
    for (const char* text :
         {"", "\r\n", "not a country file\n", "SP,Poland,269,XX,15,28,52.28,-18.67,-1.0,SP;"}) {
        SCOPED_TRACE(text);
        const CountryFile file = CountryFile::parse(text);
        EXPECT_TRUE(file.empty());
        EXPECT_EQ(file.entityCount(), 0u);
        EXPECT_EQ(placeOf(file, "SP5ABC"), "unknown");
    }
}

TEST(CountryFile, LoadFailuresAreDescribed) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    test::writeFile(dir.file("empty.csv"), "");
    test::writeFile(dir.file("listing.txt"),
                    "     1  2004-04-04 0715    14025 SQ0QQQ        599 599 R    \r\n");
    const std::string kNoLine = ": no line in the country-file format";
    const struct {
        const char* tag;
        std::string path;
        const char* description; // nullptr: the system's own, which differs between systems
        std::string detail;
        bool wholeDetail; // else what the detail starts with, the system's words following
    } cases[] = {
        {"missing file", dir.file("missing.csv"), "File not found",
         "Could not read " + dir.file("missing.csv") + ": ", false},
        {"a folder", dir.file("folder"), "File access denied",
         "Could not read " + dir.file("folder") + ": not a regular file", true},
        {"empty file", dir.file("empty.csv"), "Invalid country file",
         "Could not read " + dir.file("empty.csv") + kNoLine, true},
        {"another kind of file", dir.file("listing.txt"), "Invalid country file",
         "Could not read " + dir.file("listing.txt") + kNoLine, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        try {
            (void)CountryFile::load(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const IoError& e) {
            if (c.description)
                EXPECT_STREQ(e.what(), c.description);
            if (c.wholeDetail)
                EXPECT_EQ(e.detail(), c.detail);
            else
                EXPECT_TRUE(e.detail().starts_with(c.detail)) << e.detail();
        }
    }
}

// A file chosen by mistake is refused by its size before a byte of it is read; a country
// file up to the limit is read whole, whatever its lines.
TEST(CountryFile, OneOverItsSizeIsRefusedAtOnce) {
    TempDir dir;
    const std::string poland = "SP,Poland,269,EU,15,28,52.28,-18.67,-1.0,SP SQ;\r\n";
    test::writeFile(dir.file("limit.csv"),
                    poland + std::string(CountryFile::kLargestFile - poland.size(), 'x'));
    EXPECT_EQ(CountryFile::load(dir.file("limit.csv")).entityCount(), 1u);

    test::writeFile(dir.file("over.csv"),
                    poland + std::string(CountryFile::kLargestFile - poland.size() + 1, 'x'));
    // Sparse: it takes no room on the disk, and reading it would take seconds.
    test::writeFile(dir.file("big.csv"), poland);
    fs::resize_file(dir.path() / "big.csv", 3'000'000'000);
    for (const auto& [name, size] : {std::pair{"over.csv", "16777217"}, std::pair{"big.csv", "3000000000"}}) {
        SCOPED_TRACE(name);
        try {
            (void)CountryFile::load(dir.file(name));
            ADD_FAILURE() << "loaded";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), "Invalid country file");
            EXPECT_EQ(e.detail(), "Could not read " + dir.file(name) + ": " + size +
                                      " bytes, more than a country file holds");
        }
    }
}

TEST(CountryFile, LoadsAFileNamedWithLettersOutsideTheAnsiCodePage) {
    TempDir dir;
    const std::string name = "\xC5\x81\xC3\xB3\x64\xC5\xBA cty.csv"; // "Łódź cty.csv"
    {
        std::ofstream out(dir.path() / fs::path(std::u8string(name.begin(), name.end())), std::ios::binary);
        out << test::readFile(kFixture);
    }
    const CountryFile file = CountryFile::load(dir.file(name));
    EXPECT_EQ(file.entityCount(), 12u);
    EXPECT_EQ(placeOf(file, "SP5ABC/P"), "269 EU");
}

TEST(CountryFile, SystemCountryFilePlacesWellKnownCalls) {
    if (!fs::exists(kSystemFile))
        GTEST_SKIP() << kSystemFile << " is not installed";
    const CountryFile file = CountryFile::load(kSystemFile);
    const CallCase calls[] = {
        {"SP5ABC", "269 EU"},    {"DL1ABC", "230 EU"},    {"K1ABC", "291 NA"},  {"JA1ABC", "339 AS"},
        {"DL/SP5ABC", "230 EU"}, {"K1ABC/KH6", "110 OC"}, {"IT9ABC", "248 EU"}, {"SP5ABC/P", "269 EU"},
    };
    for (const CallCase& c : calls)
        EXPECT_EQ(placeOf(file, c.call), c.place) << "call \"" << c.call << "\"";
}

} // namespace
} // namespace quenlo
