/*
 * Runs the listing check over small contest logs and compares the findings, in order and to the
 * word, and in some tests the tallied score. Most listings are built from Qso::line(), joined with
 * line ends, written to a temporary folder and handed to checkListing, by way of checkFile where
 * only the findings matter. Given a ModeChoice alone, the check judges the listing by itself;
 * given a ContestEntry and a ContestScore, it also judges the QSOs against the entry and fills the
 * tally. An undated line takes the date of the last dated line before it, so the order of lines in
 * a test's text decides which findings and counts are expected.
 */
#include "quenlo_engine.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace quenlo {
namespace {

using test::TempDir;

// One listing line with every value in its columns: serial 1-6, date 8-18, time 19-24,
// frequency 28-32, an optional mode token and the worked call from 34, RST sent 48-50, RST
// received 52-54, received exchange 55-60.
struct Qso {
    // Left empty, the date columns print as blanks and the line depends on a date carried from an
    // earlier one. The members must keep this order, because the tests set them with designated
    // initializers, which have to follow the order of declaration.
    const char* date = "";
    // Six characters with the blanks included, so the four digits stand in columns 20-23. A test
    // that changes the time must keep the leading blank: " 712  " is a three-digit time in the
    // right place, not a shifted one.
    const char* time = " 0712 ";
    const char* frequency = "7085";
    // Only the pointer is kept, so the text must still exist when line() runs. The c_str() of a
    // temporary string is good enough as long as line() is called within the same full expression.
    const char* call = "QQ1AAA";
    // A blank and two digits fill the three columns of a report; "599" fills them with three
    // digits. Both forms are accepted, while "5 9" and "5X9" are findings.
    const char* sent = " 59";
    const char* received = " 59";
    // The leading blank takes column 55 and the value starts in 56. A serial number suits the
    // default QQ call; a test that uses an SP call has to give a letter instead, or the exchange
    // itself becomes a finding.
    const char* exchange = " 057";
    // Has to bring its own trailing blank, as in "SSB ", since nothing else parts it from the
    // call. It has no columns reserved: a token of four characters moves the call to column 38 and
    // all that follows four columns to the right.
    const char* token = "";
    // The number of characters kept from the finished line. 54 keeps everything up to the RST
    // received and drops the exchange; npos keeps the whole line.
    std::size_t cutAt = std::string::npos;

    // Widths in the format are minimums: a short value is padded to its columns, but one that is
    // too long is not cut and pushes the later columns right. With the default values the line
    // comes to 60 characters, which the tests on line length build upon.
    [[nodiscard]] std::string line() const {
        char text[160];
        // The date is right-aligned in eleven columns, so one of ten characters stands in 9-18
        // with column 8 blank. The call is left-aligned in fourteen, so "QQ1AAAAAAAAAAA" fills
        // 34-47 and touches the report with no blank between.
        const int n = std::snprintf(text, sizeof text, "   157 %11s%-6s   %5s %s%-14s%3s %3s%-6s", date, time,
                                    frequency, token, call, sent, received, exchange);
        // snprintf returns the length the full text needs, not what it stored, so the values
        // together must keep a line below the 160 bytes of the buffer. The cut comes after
        // formatting, which leaves the columns before it untouched.
        return std::string(text, static_cast<std::size_t>(n)).substr(0, cutAt);
    }
};

// Gathers the findings in the order the check hands them over, so a comparison with an expected
// vector also tests their order.
std::vector<Finding> checkFile(const std::string& path, ModeChoice mode) {
    std::vector<Finding> findings;
    const ListingCheckCount count =
        checkListing(path, mode, [&](const Finding& f) { findings.push_back(f); });
    // Every test that goes through here also proves that the returned count matches the number of
    // callback calls. The cast keeps the comparison between two signed values.
    EXPECT_EQ(count.findings, static_cast<std::int64_t>(findings.size()));
    return findings;
}

// Every kind of finding once, on lines that end in CR LF, CR alone and LF alone, so the line
// numbers show that the check divides the listing as the conversion does; a Ctrl-Z ends it.
class ListingCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::string> lines = {
            Qso{.call = "QQ0NOD"}.line(),
            Qso{.date = "2004-04-04"}.line(),
            " \t ",
            Qso{.frequency = "", .call = "QQ3AAA"}.line(),
            Qso{.frequency = "7250", .call = "QQ4AAA"}.line(),
            Qso{.date = "2004/04/05", .call = "QQ5AAA"}.line(),
            Qso{.time = " 712  ", .call = "QQ6AAA"}.line(),
            Qso{.call = ""}.line(),
            Qso{.call = "QQ1AAAAAAAAAAA"}.line(),
            Qso{.call = "QQ7AAA", .sent = "5 9"}.line(),
            Qso{.call = "QQ8AAA", .received = "5X9"}.line(),
            Qso{.call = "QQ9AAA", .exchange = ""}.line(),
            Qso{.call = "QQ10AA", .cutAt = 54}.line(),
            Qso{.frequency = "7040", .token = "SSB "}.line(),                   // PH on 40m again
            Qso{.call = "QQ1AAA", .sent = "599", .received = "599"}.line(),     // CW: no duplicate
            Qso{.frequency = "14025", .call = "QQ1AAA", .token = "CW  "}.line() // 20m: no duplicate
        };
        const char* const ends[] = {"\r\n", "\r", "\n"};
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += lines[i] + ends[i % 3];
        text += "\x1a" + Qso{.call = ""}.line() + "\r\n";
        test::writeFile(m_listing, text);
    }

    // Must be declared before m_listing, whose initializer calls m_dir.file(); members are
    // initialized in order of declaration.
    TempDir m_dir;
    std::string m_listing = m_dir.file("listing.txt");
};

TEST_F(ListingCheckTest, MixedEntryReportsEachKindAtItsLine) {
    const std::string neither = " is neither three digits nor a blank and two digits";
    const std::vector<Finding> expected = {
        {1, FindingKind::NoDate, "no date before the first QSO"},
        {4, FindingKind::NoFrequency, "no frequency in columns 28-32"},
        {.line = 5,
         .kind = FindingKind::FrequencyOutsideBands,
         .message = "frequency \"7250\" is outside the six contest bands (kHz)",
         .value = "7250"},
        {.line = 6,
         .kind = FindingKind::BadDate,
         .message = "date \"2004/04/05\" is not in yyyy-mm-dd form: 11 QSO lines carry it",
         .value = "2004/04/05",
         .count = 11},
        {.line = 7,
         .kind = FindingKind::BadTime,
         .message = "time \"712\" is not in hhmm form",
         .value = "712"},
        {8, FindingKind::NoWorkedCall, "no worked call"},
        {.line = 9,
         .kind = FindingKind::LongWorkedCall,
         .message = "worked call \"QQ1AAAAAAAAAAA\" has 14 characters or more: it runs into the report",
         .value = "QQ1AAAAAAAAAAA"},
        {.line = 10,
         .kind = FindingKind::BadRstSent,
         .message = "RST sent \"5 9\"" + neither,
         .value = "5 9"},
        {.line = 11,
         .kind = FindingKind::BadRstReceived,
         .message = "RST received \"5X9\"" + neither,
         .value = "5X9"},
        {12, FindingKind::NoReceivedExchange, "no received exchange"},
        {13, FindingKind::ShortLine, "line ends before the received exchange (column 55)"},
        {.line = 17,
         .kind = FindingKind::DataAfterCtrlZ,
         .message = "Ctrl-Z ends the data here: 1 line after it that is not blank makes no QSO line",
         .count = 1},
    };
    EXPECT_EQ(checkFile(m_listing, ModeChoice::Mixed), expected);
}

// Duplicates lose nothing: the tally counts them, by the mode codes of the entry's mode.
TEST_F(ListingCheckTest, DuplicatesAreCountedNotReported) {
    for (const ModeChoice mode : {ModeChoice::Mixed, ModeChoice::RTTY}) {
        SCOPED_TRACE(mode == ModeChoice::RTTY ? "RTTY: every line RY" : "mixed: CW and PH apart");
        ContestEntry entry;
        entry.callSign = "QQ9ZZZ";
        entry.mode = mode;
        // Made anew for each mode, so the duplicates of the first pass do not add to those of the
        // second.
        ContestScore score(entry);
        std::int64_t duplicateFindings = 0;
        (void)checkListing(m_listing, entry, score, [&](const Finding& finding) {
            duplicateFindings += finding.message.starts_with("duplicate") ? 1 : 0;
        });
        EXPECT_EQ(duplicateFindings, 0);
        EXPECT_EQ(score.band(ContestBand::Band40m).duplicates, mode == ModeChoice::RTTY ? 2 : 1);
    }
}

TEST(ListingCheck, SampleListingRaisesOnlyItsWrongExchange) {
    // Real logger lines, with tokens, right-aligned reports and a blank line, read right; the
    // sample's one flaw is a province letter from a station that is not at home.
    const std::vector<Finding> expected = {{.line = 3,
                                            .kind = FindingKind::NoSerialNumber,
                                            .message = "exchange \"R\" from QQ3CCC/P is no serial number",
                                            .value = "R",
                                            .call = "QQ3CCC/P"}};
    // The path is joined by the compiler from adjacent literals, so QUENLO_TEST_DATA has to expand
    // to a string literal, without a trailing slash.
    EXPECT_EQ(checkFile(QUENLO_TEST_DATA "/home_phone.txt", ModeChoice::Phone), expected);
}

TEST(ListingCheck, TalliesEveryQsoInItsPass) {
    TempDir dir;
    const std::string listing = dir.file("many.txt");
    // Enough calls for a listing of 40,000 lines, so the tally is tested on far more text than the
    // hand-written listings hold.
    const int calls = 20000;
    std::string text;
    // The second pass repeats every call of the first on the same band and in the same mode, so
    // exactly half of the QSOs are duplicates. Each line has its own date, which leaves nothing to
    // carry.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < calls; ++i)
            text += Qso{.date = "2004-04-04", .call = ("SP" + std::to_string(i)).c_str(), .exchange = " R"}
                        .line() +
                    "\r\n";
    test::writeFile(listing, text);

    ContestEntry entry;
    entry.callSign = "DL1ABC";
    entry.mode = ModeChoice::Phone;
    ContestScore score(entry);
    const ListingCheckCount count = checkListing(listing, entry, score, [](const Finding&) {});
    EXPECT_EQ(count.findings, 0);
    // Duplicates are included in qsos but earn nothing: 40,000 QSOs, 20,000 of them duplicates,
    // and 3 points for each of the other 20,000 make 60,000. All the lines send the same letter R,
    // hence a single multiplier.
    EXPECT_EQ(score.band(ContestBand::Band40m),
              (BandTally{.qsos = 2 * calls, .duplicates = calls, .points = 3 * calls, .multipliers = 1}));
    // With one multiplier the score equals the points, 60,000.
    EXPECT_EQ(score.score(), 3 * calls);
}

// A QSO that scores nothing for a reason the operator can fix: an exchange that does not fit
// the station, always; a band or mode off the entry, when the entry is known.
TEST(ListingCheck, QsosTheContestWillNotCount) {
    // Besides scoring, this line sets the date for the six undated ones after it; without it the
    // listing would also raise a finding for the missing date.
    const std::string good = Qso{.date = "2004-04-04", .call = "SP5AAA", .exchange = " R"}.line() + "\r\n";
    const std::string text =
        good + Qso{.call = "SP5ABC", .exchange = " 9 K"}.line() + "\r\n" +
        Qso{.call = "sp5abd", .exchange = " r"}.line() + "\r\n" +
        Qso{.call = "DL1ABC", .exchange = " 001X"}.line() + "\r\n" +
        Qso{.call = "DL1ABD", .exchange = " 00001"}.line() + "\r\n" +
        Qso{.frequency = "14025", .call = "SP5ABE", .exchange = " R", .token = "CW  "}.line() + "\r\n" +
        Qso{.call = "SP5ABF", .exchange = " R", .token = "CW  "}.line() + "\r\n";
    TempDir dir;
    const std::string listing = dir.file("listing.txt");
    test::writeFile(listing, text);
    // What the listing shows by itself, whoever sent it in. The quoted value has lost the blank of
    // column 55 but keeps the one inside "9 K".
    const std::vector<Finding> always = {
        {.line = 2,
         .kind = FindingKind::NoProvinceLetter,
         .message = "exchange \"9 K\" from SP5ABC is no province letter",
         .value = "9 K",
         .call = "SP5ABC"},
        {.line = 4,
         .kind = FindingKind::NoSerialNumber,
         .message = "exchange \"001X\" from DL1ABC is no serial number",
         .value = "001X",
         .call = "DL1ABC"},
    };
    EXPECT_EQ(checkFile(listing, ModeChoice::Mixed), always);

    ContestEntry entry;
    entry.callSign = "DL9ZZZ";
    entry.mode = ModeChoice::Phone;
    entry.bandScope = BandScope::SingleBand;
    entry.bands = BandSet{ContestBand::Band40m};
    ContestScore score(entry);
    std::vector<Finding> withEntry;
    (void)checkListing(listing, entry, score, [&](const Finding& f) { withEntry.push_back(f); });
    const std::vector<Finding> expected = {
        always[0],
        always[1],
        {.line = 6,
         .kind = FindingKind::BandOffEntry,
         .message = "20m is no band of this entry (SO 40M PHONE)",
         .value = "20m",
         .category = "SO 40M PHONE"},
        {.line = 6,
         .kind = FindingKind::ModeOffEntry,
         .message = "CW is no mode of this entry (SO 40M PHONE)",
         .value = "CW",
         .category = "SO 40M PHONE"},
        {.line = 7,
         .kind = FindingKind::ModeOffEntry,
         .message = "CW is no mode of this entry (SO 40M PHONE)",
         .value = "CW",
         .category = "SO 40M PHONE"},
    };
    EXPECT_EQ(withEntry, expected);
    EXPECT_EQ(score.total().points, 3 * 2); // SP5AAA and sp5abd
}

// The RTTY contest judges exchanges by its own rule where the entry is known to be RTTY: a home
// station sends one or two letters; and it has no 160m. The check alone keeps quiet about
// RTTY exchanges, as it knows no entry. The date it carries decides the rules of 2025.
TEST(ListingCheck, RttyEntryIsCheckedByTheRttyRules) {
    // Each line probes one rule: a two-letter district code, digits from a home station, a letter
    // from a station abroad, a QSO on 160m, and two QSOs under a 2025 date. The last line has no
    // date of its own, so it tests that the rules follow the carried date and not just the printed
    // one.
    const std::string text = Qso{.date = "2004-04-04", .call = "SP5ABC", .exchange = " MZ"}.line() + "\r\n" +
                             Qso{.call = "SP5ABD", .exchange = " 12"}.line() + "\r\n" +
                             Qso{.call = "DL1ABC", .exchange = " R"}.line() + "\r\n" +
                             Qso{.frequency = "1830", .call = "DL1ABD", .exchange = " 001"}.line() + "\r\n" +
                             Qso{.date = "2025-04-05", .call = "UA3ABC", .exchange = " 002"}.line() + "\r\n" +
                             Qso{.call = "UA3ABD", .exchange = " 003"}.line() + "\r\n";
    TempDir dir;
    const std::string listing = dir.file("listing.txt");
    test::writeFile(listing, text);
    // The same text that gives three findings below gives none here, even for the 160m line,
    // because a mode choice alone does not make the check apply the RTTY contest's rules.
    EXPECT_EQ(checkFile(listing, ModeChoice::RTTY), std::vector<Finding>{});

    ContestEntry entry;
    entry.callSign = "OK1ZZZ";
    entry.mode = ModeChoice::RTTY;
    // Answers from the prefix alone, so the test depends on no country file. UA and SP are looked
    // for first, then OK gets 503 and whatever is left, here the DL calls, gets 230. Everyone is
    // placed in Europe.
    const CountryLookup countries = [](std::string_view call) -> std::optional<CallCountry> {
        if (call.starts_with("UA"))
            return CallCountry{54, {'E', 'U'}};
        if (call.starts_with("SP"))
            return CallCountry{kPolandDxcc, {'E', 'U'}};
        return CallCountry{call.starts_with("OK") ? 503 : 230, {'E', 'U'}};
    };
    ContestScore score(entry, countries);
    std::vector<Finding> withEntry;
    (void)checkListing(listing, entry, score, [&](const Finding& f) { withEntry.push_back(f); });
    // The two UA lines are missing on purpose: they score nothing under the rules of 2025, but the
    // check does not report them.
    const std::vector<Finding> expected = {
        {.line = 2,
         .kind = FindingKind::NoDistrictCode,
         .message = "exchange \"12\" from SP5ABD is no district code",
         .value = "12",
         .call = "SP5ABD"},
        {.line = 3,
         .kind = FindingKind::NoSerialNumber,
         .message = "exchange \"R\" from DL1ABC is no serial number",
         .value = "R",
         .call = "DL1ABC"},
        {.line = 4,
         .kind = FindingKind::BandOffRttyContest,
         .message = "160m is no band of the RTTY contest",
         .value = "160m"},
    };
    EXPECT_EQ(withEntry, expected);
    // Only SP5ABC scores: the UA QSOs of 2025, the second one's date carried, score nothing.
    EXPECT_EQ(score.total().points, 5);
    EXPECT_EQ(score.band(ContestBand::Band40m).qsos, 5);
}

// Findings that a log checker would score wrong without a word: a date that no calendar has
// (carried on to every undated line after it), a call repeated in another case, and QSOs
// that a Ctrl-Z cuts off.
TEST(ListingCheck, WhatALogCheckerScoresWrong) {
    // A dated line without a finding, 60 characters long. It serves as the valid start of many
    // listings and as the line that ends a run of carried dates; the cases at 255 and 256
    // characters fill it up from its size.
    const std::string good = Qso{.date = "2004-04-04"}.line();
    // Every case gets a listing of its own, since a date or a Ctrl-Z affects all that comes after
    // it and would spoil the next case in a shared file.
    struct Case {
        const char* name;
        std::string listing;
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {.name = "month 13",
         .listing = Qso{.date = "2024-13-45"}.line(),
         .expected = {{.line = 1,
                       .kind = FindingKind::NoSuchDay,
                       .message = "date \"2024-13-45\" is no day of the calendar: 1 QSO line carries it",
                       .value = "2024-13-45",
                       .count = 1}}},
        {.name = "30 February",
         .listing = Qso{.date = "2024-02-30"}.line(),
         .expected = {{.line = 1,
                       .kind = FindingKind::NoSuchDay,
                       .message = "date \"2024-02-30\" is no day of the calendar: 1 QSO line carries it",
                       .value = "2024-02-30",
                       .count = 1}}},
        {.name = "30 February carried by the undated lines after it, blank lines aside",
         .listing = Qso{.date = "2024-02-30", .call = "QQ9AAA"}.line() + "\r\n\r\n" + Qso{}.line() +
                    "\r\n \t\r\n" + Qso{}.line() + "\r\n" + Qso{.call = "QQ2AAA"}.line() + "\r\n" + good +
                    "\r\n" + Qso{.call = "QQ3AAA"}.line(),
         .expected = {{.line = 1,
                       .kind = FindingKind::NoSuchDay,
                       .message = "date \"2024-02-30\" is no day of the calendar: 4 QSO lines carry it",
                       .value = "2024-02-30",
                       .count = 4}}},
        {.name = "a malformed date carried too",
         .listing = Qso{.date = "2024-2-3"}.line() + "\n" + Qso{.call = "QQ2AAA"}.line(),
         .expected = {{.line = 1,
                       .kind = FindingKind::BadDate,
                       .message = "date \"2024-2-3\" is not in yyyy-mm-dd form: 2 QSO lines carry it",
                       .value = "2024-2-3",
                       .count = 2}}},
        {.name = "blank lines between QSOs are no finding",
         .listing = "\r\n" + good + "\r\n\r\n \t \r\n" + Qso{.call = "QQ2AAA"}.line() + "\r\n\r\n",
         .expected = {}},
        {.name = "29 February of a leap year", .listing = Qso{.date = "2024-02-29"}.line(), .expected = {}},
        {.name = "29 February 2000", .listing = Qso{.date = "2000-02-29"}.line(), .expected = {}},
        {.name = "29 February 1900",
         .listing = Qso{.date = "1900-02-29"}.line(),
         .expected = {{.line = 1,
                       .kind = FindingKind::NoSuchDay,
                       .message = "date \"1900-02-29\" is no day of the calendar: 1 QSO line carries it",
                       .value = "1900-02-29",
                       .count = 1}}},
        {.name = "day 0",
         .listing = Qso{.date = "2024-04-00"}.line(),
         .expected = {{.line = 1,
                       .kind = FindingKind::NoSuchDay,
                       .message = "date \"2024-04-00\" is no day of the calendar: 1 QSO line carries it",
                       .value = "2024-04-00",
                       .count = 1}}},
        {.name = "31 April",
         .listing = Qso{.date = "2024-04-31"}.line(),
         .expected = {{.line = 1,
                       .kind = FindingKind::NoSuchDay,
                       .message = "date \"2024-04-31\" is no day of the calendar: 1 QSO line carries it",
                       .value = "2024-04-31",
                       .count = 1}}},
        {.name = "Ctrl-Z as the old end-of-file mark", .listing = good + "\r\n\x1a", .expected = {}},
        {.name = "Ctrl-Z padding and blank lines after it",
         .listing = good + "\r\n\x1a\x1a\x1a\r\n \t\r\n\r\n",
         .expected = {}},
        {.name = "Ctrl-Z at a line's start before QSOs",
         .listing = good + "\r\n\x1a" + good + "\r\n\r\n" + good + "\r\n",
         .expected = {{.line = 2,
                       .kind = FindingKind::DataAfterCtrlZ,
                       .message =
                           "Ctrl-Z ends the data here: 2 lines after it that are not blank make no QSO lines",
                       .count = 2}}},
        {.name = "Ctrl-Z inside a line: its rest counts as a line",
         .listing = good + "\x1a" + "rest\r\n",
         .expected = {{.line = 1,
                       .kind = FindingKind::DataAfterCtrlZ,
                       .message =
                           "Ctrl-Z ends the data here: 1 line after it that is not blank makes no QSO line",
                       .count = 1}}},
        {.name = "second Ctrl-Z inside a dropped line",
         .listing = "\x1a" + good + "\x1a" + good + "\nX",
         .expected = {{.line = 1,
                       .kind = FindingKind::DataAfterCtrlZ,
                       .message =
                           "Ctrl-Z ends the data here: 2 lines after it that are not blank make no QSO lines",
                       .count = 2}}},
        {.name = "255 characters: a comment after the columns",
         .listing = good + std::string(255 - good.size(), 'c'),
         .expected = {}},
        {.name = "256 characters",
         .listing = good + std::string(256 - good.size(), 'c') + "\r\n" + Qso{.call = "QQ2AAA"}.line(),
         .expected = {{.line = 1,
                       .kind = FindingKind::LongLine,
                       .message = "line has 256 characters: a listing line has about 62",
                       .count = 256}}},
        {.name = "a file without line ends: its one finding, not one a column",
         .listing = std::string(70000, '\0') + "\x1a" + good,
         .expected = {{.line = 1,
                       .kind = FindingKind::LongLine,
                       .message = "line has 70000 characters: a listing line has about 62",
                       .count = 70000},
                      {.line = 1,
                       .kind = FindingKind::DataAfterCtrlZ,
                       .message =
                           "Ctrl-Z ends the data here: 1 line after it that is not blank makes no QSO line",
                       .count = 1}}},
        {.name = "blanks after a blank line's kept bytes keep it blank",
         .listing = good + "\r\n" + std::string(300, ' ') + "\t",
         .expected = {}},
        {.name = "a long blank line's last character makes it a line",
         .listing = good + "\r\n" + std::string(300, ' ') + "x",
         .expected = {{.line = 2,
                       .kind = FindingKind::LongLine,
                       .message = "line has 301 characters: a listing line has about 62",
                       .count = 301}}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message; otherwise the loop would not show which listing
        // went wrong.
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string listing = dir.file("listing.txt");
        test::writeFile(listing, c.listing);
        EXPECT_EQ(checkFile(listing, ModeChoice::Mixed), c.expected);
    }
}

// A finding quotes the listing as it is, in its Windows-1250, but shows a control character
// as \xHH: an ESC sequence in a call column must not clear the terminal that reads it.
TEST(ListingCheck, QuotesTheListingSafely) {
    // The NUL has to be put in after formatting: passed in through a field, it would end the
    // string for snprintf and the rest of the time would be lost.
    std::string withNul = Qso{.date = "2004-04-04", .time = " 0712 ", .call = "QQ1AAA"}.line();
    withNul[19] = '\0'; // the time's first digit
    const std::string lines[] = {
        Qso{.date = "2004-04-04", .call = "QQ5\x1b[2J"}.line(),
        Qso{.call = "QQ5\xA3W"}.line(), // a Windows-1250 letter: not saved as UTF-8
        withNul,
        Qso{.call = "QQ5\xC4\x84W"}.line(), // UTF-8 Ą: shifts the line and holds no call character
        Qso{.call = "QQ5 ABC"}.line(),
        Qso{.call = "QQ5\x1b[2J", .exchange = " 058"}.line(),
    };
    TempDir dir;
    const std::string listing = dir.file("listing.txt");
    test::writeFile(listing, lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3] + "\r\n" +
                                 lines[4] + "\r\n" + lines[5] + "\r\n");
    const std::string noCallSign = " holds characters no call sign has";
    const std::vector<Finding> expected = {
        {.line = 1,
         .kind = FindingKind::WorkedCallCharacters,
         .message = "worked call \"QQ5\\x1B[2J\"" + noCallSign,
         .value = "QQ5\\x1B[2J"},
        {.line = 2,
         .kind = FindingKind::WorkedCallCharacters,
         .message = "worked call \"QQ5\xA3W\"" + noCallSign,
         .value = "QQ5\xA3W"},
        {.line = 3,
         .kind = FindingKind::BadTime,
         .message = "time \"\\x00712\" is not in hhmm form",
         .value = "\\x00712"},
        {4, FindingKind::SavedAsUtf8, "line is saved as UTF-8: save the listing as ANSI (Windows-1250)"},
        {.line = 4,
         .kind = FindingKind::WorkedCallCharacters,
         .message = "worked call \"QQ5\xC4\x84W\"" + noCallSign,
         .value = "QQ5\xC4\x84W"},
        {.line = 5,
         .kind = FindingKind::WorkedCallCharacters,
         .message = "worked call \"QQ5 ABC\"" + noCallSign,
         .value = "QQ5 ABC"},
        {.line = 6,
         .kind = FindingKind::WorkedCallCharacters,
         .message = "worked call \"QQ5\\x1B[2J\"" + noCallSign,
         .value = "QQ5\\x1B[2J"},
    };
    EXPECT_EQ(checkFile(listing, ModeChoice::Mixed), expected);
}

// The warning counts the lines that will not read as good QSOs: those with a finding, and
// the undated ones that carry a wrong date, each once.
TEST(ListingCheck, CountsFlawedLinesOnce) {
    const std::string text =
        Qso{.date = "2024-02-30", .call = "QQ1AAA"}.line() + "\r\n" +
        Qso{.call = "QQ2AAA", .exchange = ""}.line() + "\r\n\r\n" +   // carries it, and a finding
        Qso{.call = "QQ3AAA"}.line() + "\r\n" +                       // carries it
        Qso{.date = "2024-03-01", .call = "QQ4AAA"}.line() + "\r\n" + // good
        Qso{.time = " 2460 ", .call = "QQ5AAA"}.line() + "\x1a" +     // a finding, then Ctrl-Z
        Qso{.call = "QQ6AAA"}.line() + "\r\n";
    TempDir dir;
    const std::string listing = dir.file("listing.txt");
    test::writeFile(listing, text);
    const ListingCheckCount count = checkListing(listing, ModeChoice::Mixed, [](const Finding&) {});
    EXPECT_EQ(count.findings, 4);
    EXPECT_EQ(count.flawedLines, 4); // lines 1, 2, 4 and 6; the Ctrl-Z stands on line 6
}

// A check without an entry reads the listing once and holds back the QSO lines that carry a
// wrong date until the next date says how many they are; a run too long to hold is checked in
// two reads, passing over what the first already said. Either way it says what the
// conversion's two reads say, in the same order, and counts the same.
TEST(ListingCheck, OneReadSaysWhatTwoReadsSay) {
    // Builds undated QSO lines, of which the 4th, 11th, 18th and so on have a wrong time. The
    // findings inside a run matter: the finding for the date stands before them, yet its count is
    // known only when the run is over, so a check that did not hold them back would hand them over
    // in the wrong order.
    const auto carried = [](int lines) {
        std::string text;
        for (int i = 0; i < lines; ++i)
            text += (i % 7 == 3 ? Qso{.time = " 2460 ", .call = "QQ2AAA"} : Qso{.call = "QQ3AAA"}).line() +
                    "\r\n";
        return text;
    };
    // The first listing mixes short runs: one broken by a blank line, one of a single line that
    // another wrong date ends at once, and one that a Ctrl-Z ends. The second has one run of
    // 40,001 lines, between valid dates that each have ten undated lines of their own.
    const struct {
        const char* name;
        std::string text;
        // Includes the dated line itself: 1 + 5 makes 6 in the first listing, 1 + 40,000 makes
        // 40,001 in the second. It guards against both ways of checking agreeing on the same wrong
        // number.
        std::int64_t carriers; // of the first wrong date
    } cases[] = {
        {.name = "runs_of_wrong_dates",
         .text = Qso{.date = "2024-02-30"}.line() + "\r\n" + carried(5) + "\r\n \t\r\n" +
                 Qso{.date = "2024-03-01"}.line() + "\r\n" + carried(2) + Qso{.date = "2024/03/02"}.line() +
                 "\n" + Qso{.date = "2024-13-01"}.line() + "\r" + carried(3) + "\x1a" + carried(2),
         .carriers = 6},
        {.name = "run_longer_than_held",
         .text = Qso{.date = "2004-04-04"}.line() + "\r\n" + carried(10) + Qso{.date = "2004-04-31"}.line() +
                 "\r\n" + carried(40000) + Qso{.date = "2004-05-01"}.line() + "\r\n" + carried(10),
         .carriers = 40001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string listing = dir.file("listing.txt");
        test::writeFile(listing, c.text);
        // CheckedConversion stands for the two reads and serves as the yardstick for the
        // checkListing call after it.
        std::vector<Finding> inTwoReads;
        const ListingCheckCount twoReads =
            CheckedConversion(listing, ModeChoice::Mixed).check([&](const Finding& finding) {
                inTwoReads.push_back(finding);
            });
        std::vector<Finding> inOneRead;
        const ListingCheckCount oneRead = checkListing(
            listing, ModeChoice::Mixed, [&](const Finding& finding) { inOneRead.push_back(finding); });
        // Compares order, wording and counts together, so a finding that is repeated or left out
        // when the check changes over to a second read shows up here.
        EXPECT_EQ(inOneRead, inTwoReads);
        EXPECT_EQ(oneRead.findings, twoReads.findings);
        EXPECT_EQ(oneRead.flawedLines, twoReads.flawedLines);
        EXPECT_EQ(oneRead.lines, twoReads.lines);
        EXPECT_EQ(oneRead.listing, twoReads.listing);
        // Stops at the first wrong date of either kind. The first listing has later ones too, with
        // counts of their own that are covered by the comparison above.
        const auto wrongDate = std::find_if(inOneRead.begin(), inOneRead.end(), [](const Finding& finding) {
            return finding.kind == FindingKind::NoSuchDay || finding.kind == FindingKind::BadDate;
        });
        // Has to be an ASSERT: if no such finding exists, the iterator is the end and must not be
        // dereferenced on the next line.
        ASSERT_NE(wrongDate, inOneRead.end());
        EXPECT_EQ(wrongDate->count, c.carriers);
    }
}

// A byte-order mark is no data: the first line's columns stay where they are.
TEST(ListingCheck, SkipsAByteOrderMark) {
    TempDir dir;
    const std::string listing = dir.file("listing.txt");
    // Counted as data, the three bytes of the mark would move the first line's date from columns
    // 9-18 to 12-21 and every later value with it. The second line is undated, so it also needs
    // the first line's date to have been read.
    test::writeFile(listing, "\xEF\xBB\xBF" + Qso{.date = "2004-04-04"}.line() + "\r\n" +
                                 Qso{.call = "QQ2AAA"}.line());
    EXPECT_EQ(checkFile(listing, ModeChoice::Mixed), std::vector<Finding>{});
}

TEST(ListingCheck, MissingListingThrowsIoError) {
    TempDir dir;
    // The folder exists but the file is never written, so the failure comes from opening the
    // listing. It must reach the caller as an exception and not as a finding or an empty count.
    EXPECT_THROW(checkListing(dir.file("absent.txt"), ModeChoice::Mixed, [](const Finding&) {}), IoError);
}

} // namespace
} // namespace quenlo
