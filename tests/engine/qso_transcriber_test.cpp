/*
 * Feeds listing lines to a QsoTranscriber and compares the log lines it returns, blank for blank,
 * with the expected text. The entry passed at construction supplies the station's own call sign,
 * its mode and its province, while the source line supplies the rest by column position. The
 * transcriber also keeps the last date it has read, so its results depend on the lines it was
 * given before. Tests that need a carried date therefore transcribe a dated line first, and the
 * table of single lines starts a new transcriber for each row.
 */
#include "quenlo_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenlo {
namespace {

// In the source texts below, '.' stands for a blank so that columns can be counted.
std::string blanks(std::string text) {
    // Every dot is replaced, so a source or expected text cannot contain a real one. Other
    // characters, such as the tab in one table row, stay as they are.
    for (char& c : text)
        if (c == '.')
            c = ' ';
    return text;
}

// The province text is set even when provinceShown is false. The expected lines show that it then
// has no effect: the exchange sent is the serial number from the source line, not the province
// letter.
ContestEntry entryFor(std::string callSign, ModeChoice mode, bool provinceShown = false,
                      std::string provinceText = "R - Mazowieckie") {
    ContestEntry entry;
    entry.callSign = std::move(callSign);
    entry.mode = mode;
    entry.provinceShown = provinceShown;
    entry.provinceText = std::move(provinceText);
    return entry;
}

TEST(QsoTranscriber, HomeStationPhoneWithModeToken) {
    QsoTranscriber transcriber(entryFor("SQ0QQQ", ModeChoice::Phone, true));
    const std::string line = blanks("...157..2004-04-04.0712.....7085.SSB.QQ1AAA.........59..59.057..");
    // The columns proper make 60 characters, and the token "SSB " adds four at column 34. With the
    // token taken out, the worked call moves from column 38 back to 34 and the sent report from
    // 53-54 to 49-50, where the transcriber looks for it.
    ASSERT_EQ(line.size(), 64u);
    // The sent exchange is R, the letter that starts the province text, so the source's serial 157
    // appears nowhere in the result. The reports are right-aligned in the source, " 59", but
    // left-aligned here.
    EXPECT_EQ(transcriber.transcribe(line),
              blanks("QSO:..7085.PH.2004-04-04.0712.SQ0QQQ........59.......R.QQ1AAA........59.....057"));
}

TEST(QsoTranscriber, ForeignStationCwCarriesDate) {
    QsoTranscriber transcriber(entryFor("QQ1AAA", ModeChoice::CW));
    (void)transcriber.transcribe(blanks("....57..2004-04-04.0714....14020.SQ0QQQ........599.599.R...."));
    // The date columns are blank in this line, so the 2004-04-04 in the result can only come from
    // the line transcribed before it. Sixty characters means that there is no token to shift the
    // columns.
    const std::string line = blanks("....58.............0715....14025.SQ0QQQ........599.599.R....");
    ASSERT_EQ(line.size(), 60u);
    EXPECT_EQ(transcriber.transcribe(line),
              blanks("QSO:.14025.CW.2004-04-04.0715.QQ1AAA........599.....58.SQ0QQQ........599......R"));
}

TEST(QsoTranscriber, RttyEntryAlwaysGivesRyAndDropsFskToken) {
    // The reports are 599, which would give CW in a mixed entry even behind an FSK token, as a row
    // of the table below shows. Here the entry's own mode overrides them, and the token is still
    // removed so that the call and the reports fall into their columns.
    QsoTranscriber transcriber(entryFor("QQ1AAA", ModeChoice::RTTY));
    (void)transcriber.transcribe(blanks("....57..2004-04-04.0714....14020.SQ0QQQ........599.599.R...."));
    EXPECT_EQ(
        transcriber.transcribe(blanks("....58.............0715....14025.FSK.SQ0QQQ........599.599.R....")),
        blanks("QSO:.14025.RY.2004-04-04.0715.QQ1AAA........599.....58.SQ0QQQ........599......R"));
}

// The rows use designated initializers, which must follow the order of declaration, so a new field
// has to be added where the rows can still name their fields in order.
struct LineCase {
    const char* tag;
    const char* source; // '.' is a blank
    // Columns past the end of a short source add nothing, not even blanks, in the first half of
    // the line. For an empty source the frequency, date and time vanish and the call follows the
    // mode directly: "QSO:  PHQQ1AAA". The blank that normally stands before the call is the last
    // column of the time.
    const char* expected;
    bool provinceShown = false;
    const char* provinceText = "R - Mazowieckie";
    // The own call fills 14 characters, padded when shorter and cut when longer:
    // "QQ1AAA/QQ9ZZ/ABCD" keeps only its first A after the second slash.
    const char* callSign = "QQ1AAA";
    // In a mixed entry an SSB, LSB, USB or CW token decides first, then the sent report in columns
    // 48-50, three digits for CW and two for PH, and last a search for " 599 ". In the row with
    // "cw", the token is not recognized and stays, so the reports stand four columns too far right
    // and 48-50 are blank; the search then finds the 599 and gives CW.
    ModeChoice mode = ModeChoice::Mixed;
};

// Lines that end at the column edges that matter, the five tokens and look-alikes, and the
// " 599 " search anywhere in the line.
const LineCase kLineCases[] = {
    {.tag = "empty line, selector hidden", .source = "", .expected = "QSO:..PHQQ1AAA................."},
    {.tag = "empty line, selector shown",
     .source = "",
     .expected = "QSO:..PHSQ0QQQ..............R........",
     .provinceShown = true,
     .callSign = "SQ0QQQ"},
    {.tag = "selector shown with empty text keeps the exchange seven wide",
     .source = "...157..2004-04-04.0712.....7085.QQ1AAA.........59..59.057..",
     .expected = "QSO:..7085.PH.2004-04-04.0712.SQ0QQQ........59.........QQ1AAA........59.....057",
     .provinceShown = true,
     .provinceText = "",
     .callSign = "SQ0QQQ"},
    {.tag = "ends before frequency",
     .source = "...157..2004-04-04.0712",
     .expected = "QSO:..PH.2004-04-04.0712QQ1AAA............157........"},
    {.tag = "ends inside frequency",
     .source = "...157..2004-04-04.0712.....70",
     .expected = "QSO:..70.PH.2004-04-04.0712.QQ1AAA............157........"},
    {.tag = "ends at column 47",
     .source = "...157..2004-04-04.0712.....7085.QQ1AAA........",
     .expected = "QSO:..7085.PH.2004-04-04.0712.QQ1AAA............157.QQ1AAA..............."},
    {.tag = "blank column 48 then end",
     .source = "...157..2004-04-04.0712.....7085.QQ1AAA.........",
     .expected = "QSO:..7085.PH.2004-04-04.0712.QQ1AAA.............157.QQ1AAA..............."},
    {.tag = "ends inside received exchange",
     .source = "...157..2004-04-04.0712.....7085.QQ1AAA........599.599.057",
     .expected = "QSO:..7085.CW.2004-04-04.0712.QQ1AAA........599....157.QQ1AAA........599....057"},
    {.tag = "exchange one character at 55",
     .source = "...157..2004-04-04.0712.....7085.QQ1AAA.........59..59R",
     .expected = "QSO:..7085.PH.2004-04-04.0712.QQ1AAA........59.....157.QQ1AAA........59.......R"},
    {.tag = "six-character exchange loses column 60",
     .source = "...157..2004-04-04.0712.....7085.QQ1AAA........599.599ABCDEF",
     .expected = "QSO:..7085.CW.2004-04-04.0712.QQ1AAA........599....157.QQ1AAA........599..ABCDE"},
    {.tag = "blank then digits in exchange",
     .source = "...157..2004-04-04.0712.....7085.QQ1AAA........599.599.057..XYZ",
     .expected = "QSO:..7085.CW.2004-04-04.0712.QQ1AAA........599....157.QQ1AAA........599....057"},
    {.tag = "lower-case token stays",
     .source = "...157..2004-04-04.0712.....7085.cw..QQ5EEE........599.599.R.....",
     .expected = "QSO:..7085.CW.2004-04-04.0712.QQ1AAA...............157.cw..QQ5EEE....599....599"},
    {.tag = "RTTY word is no token",
     .source = "...157..2004-04-04.0712.....7085.RTTYQQ5EEE........599.599.R.....",
     .expected = "QSO:..7085.CW.2004-04-04.0712.QQ1AAA...............157.RTTYQQ5EEE....599....599"},
    {.tag = "second token stays",
     .source = "...157..2004-04-04.0712.....7085.CW..CW..QQ5EEE........599.599.R.....",
     .expected = "QSO:..7085.CW.2004-04-04.0712.QQ1AAA...............157.CW..QQ5EEE....599....599"},
    {.tag = "LSB token is phone whatever the reports",
     .source = "...157..2004-04-04.0712.....7085.LSB.QQ5EEE........599.599.R.....",
     .expected = "QSO:..7085.PH.2004-04-04.0712.QQ1AAA........599....157.QQ5EEE........599......R"},
    {.tag = "USB token is phone whatever the reports",
     .source = "...157..2004-04-04.0712.....7085.USB.QQ5EEE........599.599.R.....",
     .expected = "QSO:..7085.PH.2004-04-04.0712.QQ1AAA........599....157.QQ5EEE........599......R"},
    {.tag = "SSB token is phone whatever the reports",
     .source = "...157..2004-04-04.0712.....7085.SSB.QQ5EEE........599.599.R.....",
     .expected = "QSO:..7085.PH.2004-04-04.0712.QQ1AAA........599....157.QQ5EEE........599......R"},
    {.tag = "CW token is CW whatever the reports",
     .source = "...157..2004-04-04.0712.....7085.CW..QQ5EEE.........59..59.R.....",
     .expected = "QSO:..7085.CW.2004-04-04.0712.QQ1AAA........59.....157.QQ5EEE........59.......R"},
    {.tag = "FSK token leaves the mode to the reports",
     .source = "...157..2004-04-04.0712.....7085.FSK.QQ5EEE........599.599.R.....",
     .expected = "QSO:..7085.CW.2004-04-04.0712.QQ1AAA........599....157.QQ5EEE........599......R"},
    {.tag = "two-digit report is phone with serial and exchange 599",
     .source = "...599..2004-04-04.0712.....7085.QQ5EEE.........59..59.599..",
     .expected = "QSO:..7085.PH.2004-04-04.0712.QQ1AAA........59.....599.QQ5EEE........59.....599"},
    {.tag = "599 decides when there is no report",
     .source = "...599.",
     .expected = "QSO:..CWQQ1AAA............599........"},
    {.tag = "599 beyond column 60",
     .source = "......................................................................599.",
     .expected = "QSO:.......CW......QQ1AAA..........................................."},
    {.tag = "three-digit report 579 is CW",
     .source = "...157..2004-04-04.0712.....7085.QQ5EEE........579.589.R.....",
     .expected = "QSO:..7085.CW.2004-04-04.0712.QQ1AAA........579....157.QQ5EEE........589......R"},
    {.tag = "tab counts as one column",
     .source = "\t..157",
     .expected = "QSO:..PHQQ1AAA.........\t..157........"},
    {.tag = "call sign of 14 characters",
     .source = "",
     .expected = "QSO:..PHQQ1AAA/QQ9ZZ/M.........",
     .callSign = "QQ1AAA/QQ9ZZ/M"},
    {.tag = "call sign cut to 14",
     .source = "",
     .expected = "QSO:..PHQQ1AAA/QQ9ZZ/A.........",
     .callSign = "QQ1AAA/QQ9ZZ/ABCD"},
};

TEST(QsoTranscriber, LineTable) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.tag);
        // A transcriber shared between rows would carry a date from one into the next, and the
        // rows without a date would no longer match.
        QsoTranscriber transcriber(entryFor(c.callSign, c.mode, c.provinceShown, c.provinceText));
        EXPECT_EQ(transcriber.transcribe(blanks(c.source)), blanks(c.expected));
    }
}

TEST(QsoTranscriber, DateIsCarriedUntilALineBringsAnother) {
    QsoTranscriber transcriber(entryFor("QQ1AAA", ModeChoice::Mixed));
    // This line ends at column 23 with blank date columns, so it shows whatever date is being
    // carried at each point where it is repeated.
    const std::string noDate = blanks("....58.............0715");
    struct Step {
        std::string source;
        std::string expected;
    };
    // The steps run through one transcriber and must keep this order. Blank or absent date columns
    // leave the carried date alone, even for an empty line, which itself comes out with
    // 2004-04-05. A date cut short is taken as it stands: after "2004" the next undated line reads
    // "2004 0715". Before the first date nothing is written in its place.
    const std::vector<Step> steps = {
        {noDate, blanks("QSO:..PH.0715QQ1AAA.............58........")},
        {blanks("....57..2004-04-04.0714"), blanks("QSO:..PH.2004-04-04.0714QQ1AAA.............57........")},
        {noDate, blanks("QSO:..PH.2004-04-04.0715QQ1AAA.............58........")},
        {blanks("....59..2004-04-05"), blanks("QSO:..PH.2004-04-05QQ1AAA.............59........")},
        {noDate, blanks("QSO:..PH.2004-04-05.0715QQ1AAA.............58........")},
        {"", blanks("QSO:..PH.2004-04-05QQ1AAA.................")},
        {noDate, blanks("QSO:..PH.2004-04-05.0715QQ1AAA.............58........")},
        {blanks("....59..2004"), blanks("QSO:..PH.2004QQ1AAA.............59........")},
        {noDate, blanks("QSO:..PH.2004.0715QQ1AAA.............58........")},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(transcriber.transcribe(steps[i].source), steps[i].expected);
    }
    // The carried date belongs to the object: the transcriber above still holds one at this point,
    // and this one must not see it.
    QsoTranscriber fresh(entryFor("QQ1AAA", ModeChoice::Mixed));
    EXPECT_EQ(fresh.transcribe(noDate), steps[0].expected) << "a new transcriber starts without a date";
}

TEST(QsoTranscriber, LongLineUsesOnlyItsColumnsAndTheSearch) {
    QsoTranscriber transcriber(entryFor("QQ1AAA", ModeChoice::Mixed));
    const std::string head = blanks("...157..2004-04-04.0712.....7085.QQ1AAA.........59..59.057..");
    // The mode stands at index 11 of a result: "QSO:" and a blank take 0 to 4, the five frequency
    // columns 5 to 9, and another blank 10. The last check below reads its two characters from
    // there.
    const std::string expected =
        blanks("QSO:..7085.PH.2004-04-04.0712.QQ1AAA........59.....157.QQ1AAA........59.....057");
    // The head fills exactly 60 columns, so the x's begin at column 61 and must change nothing.
    EXPECT_EQ(transcriber.transcribe(head + std::string(5000, 'x')), expected);
    // Without a report in columns 48-50 the search of the whole line decides the mode.
    EXPECT_EQ(transcriber.transcribe(head.substr(0, 47) + std::string(5000, 'x') + " 599 ").substr(11, 2),
              "CW");
}

} // namespace
} // namespace quenlo
