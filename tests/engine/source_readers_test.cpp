// The readers of other sources: which kind a file is, and ADIF files and Cabrillo logs read
// as the listing lines of the same QSOs, which the transcription, the check and the tally then
// read as a listing's.

#include "peak_memory.h"
#include "quenlo_engine.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quenlo {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// The build defines the macro as a string literal: the folder of the fixture listings and their
// logs.
const std::string kData = QUENLO_TEST_DATA;

// A listing line as the logger writes it, every value in its columns (listing_columns.h).
struct Listing {
    // The defaults describe the same QSO as those of record(), 7085 here for 7.085 there, so a
    // test case names just the values that differ. The token is four characters wide, its trailing
    // blank included.
    const char* serial = "157";
    const char* date = "2004-04-04";
    const char* time = "0712";
    const char* frequency = "7085";
    const char* token = "SSB ";
    const char* call = "QQ1AAA";
    const char* sent = " 59";
    const char* received = " 59";
    const char* exchange = "057";

    // Sets the frequency in columns 28-32 and, with a four-character token, the call from column
    // 38. An empty token moves the call and all that follows four columns to the left, to column
    // 34, which is how a line without a mode looks.
    [[nodiscard]] std::string line() const {
        // With every width filled the line has 63 characters, so it fits, and n is the number
        // written. A width is a minimum: a longer value would push the later columns to the right.
        char text[128];
        const int n = std::snprintf(text, sizeof text, "%6s  %-10s %-4s    %5s %s%-14s%3s %3s%-5s", serial,
                                    date, time, frequency, token, call, sent, received, exchange);
        return std::string(text, static_cast<std::size_t>(n));
    }
};

// One ADIF field, its length counted.
std::string field(std::string_view name, std::string_view value) {
    // The length is in bytes and leaves the tag itself out: CALL with QQ1AAA gives <CALL:6>QQ1AAA.
    return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + std::string(value);
}

using Change = std::pair<std::string_view, std::optional<std::string_view>>;

// The fields of a phone QSO with QQ1AAA on 40m, each changed to the value `changes` gives it,
// or left out for nothing; a field that is not among them is added.
std::string record(std::initializer_list<Change> changes = {}) {
    // The order matters to the tests of precedence: a changed field keeps its place, an added one
    // goes behind SRX_STRING.
    std::vector<Change> fields = {{"CALL", "QQ1AAA"}, {"QSO_DATE", "20040404"}, {"TIME_ON", "0712"},
                                  {"FREQ", "7.085"},  {"MODE", "SSB"},          {"RST_SENT", "59"},
                                  {"RST_RCVD", "59"}, {"STX", "157"},           {"SRX_STRING", "057"}};
    for (const Change& change : changes) {
        // Names are matched exactly, letter case included, so a change must spell the name as the
        // defaults do or it becomes a second field.
        const auto same = std::find_if(fields.begin(), fields.end(), [&](const Change& existing) {
            return existing.first == change.first;
        });
        if (same == fields.end())
            fields.push_back(change);
        else
            same->second = change.second;
    }
    std::string text;
    for (const auto& [name, value] : fields) {
        // No value means no field at all, which is not the same as a field of length 0. It holds
        // for an added field as well as for a default one.
        if (value)
            text += field(name, *value);
    }
    // One record takes one line, so the tests can count line numbers by records. Two tests also
    // cut these six characters off again to leave a record open.
    return text + "<EOR>\n";
}

// lines and lineNumbers run in parallel: entry i of one belongs to entry i of the other.
struct Read {
    std::vector<std::string> lines; // the lines that are not blank
    std::vector<std::int64_t> lineNumbers;
    std::vector<Finding> findings;
};

// Drives a reader through its whole life in the order it is used in: lines until atEnd(), then
// finish, the check that the file is unchanged, and close. It is a template because the two
// readers share these calls, and the tests need no more than that from them.
template <class Reader> Read readAll(Reader& reader) {
    Read read;
    const FindingHandler keep = [&](const Finding& finding) { read.findings.push_back(finding); };
    // The loop reads before it asks for the end, since a file without QSOs still gives one line, a
    // blank one. Such lines are dropped here, so an empty source comes back as no lines.
    do {
        const SourceLine line = reader.readLine(keep);
        if (!isBlankLine(line)) {
            read.lines.emplace_back(line.text);
            // Asked right after readLine, while the number still belongs to the line just read. It
            // is the line in the source file, not the count of lines given.
            read.lineNumbers.push_back(reader.lineNumber());
        }
    } while (!reader.atEnd());
    // The same handler goes to finish, so what it reports is kept behind the findings of the
    // lines.
    reader.finish(keep);
    // The reader gets its own stamp back, so this passes as long as the file was left alone during
    // the read.
    reader.requireUnchanged(reader.stamp());
    reader.close();
    return read;
}

// The mode decides which records are kept: Mixed takes phone and CW, RTTY takes RTTY alone. The
// reader has to be a named object, because readAll takes it by reference.
Read readAdif(const std::string& path, ModeChoice mode = ModeChoice::Mixed) {
    AdifReader reader(path, mode);
    return readAll(reader);
}

// The Cabrillo twin of readAdif, so that one set of tests can compare what both give for the same
// QSOs.
Read readCabrillo(const std::string& path, ModeChoice mode = ModeChoice::Mixed) {
    CabrilloReader reader(path, mode);
    return readAll(reader);
}

// A station abroad without a province. Its call is also the sent call in the Cabrillo texts below.
ContestEntry foreignEntry(ModeChoice mode = ModeChoice::Mixed) {
    ContestEntry entry;
    entry.callSign = "DL1ZZZ";
    entry.mode = mode;
    return entry;
}

// What the check finds on one line alone, by kind.
std::vector<FindingKind> checkedKinds(const std::string& line, ModeChoice mode = ModeChoice::Mixed) {
    // The rules come from the mode alone, and the outline is empty. With a new check for each
    // call, no earlier line can lead to a finding, so the kinds belong to the columns of this
    // line.
    const ContestRules rules = ContestRules::withoutEntry(mode);
    const ListingOutline outline;
    ListingCheck check(rules, outline);
    std::vector<FindingKind> kinds;
    // The line number 1 is a filler: kinds are kept and numbers are not.
    check.checkLine(SourceLine::whole(line), 1,
                    [&](const Finding& finding) { kinds.push_back(finding.kind); });
    return kinds;
}

// Keeps the order of the findings, so position i here and in messagesOf speak of the same one.
std::vector<std::int64_t> linesOf(const std::vector<Finding>& findings) {
    std::vector<std::int64_t> lines;
    for (const Finding& finding : findings)
        lines.push_back(finding.line);
    return lines;
}

// The wording is compared whole, with the quoted value in it, because this is the text a user gets
// to see.
std::vector<std::string> messagesOf(const std::vector<Finding>& findings) {
    std::vector<std::string> messages;
    for (const Finding& finding : findings)
        messages.push_back(finding.message);
    return messages;
}

// Free text at the start makes an ADIF file when <EOH> follows, but not when an <EOR> comes first.
// A byte-order mark, leading blanks and letter case make no difference. What fits no other kind,
// an empty file included, is a listing.
TEST(SourceKind, ToldFromTheFirstBytes) {
    const struct {
        const char* tag;
        std::string start;
        SourceKind kind;
    } cases[] = {
        {"a listing line", "   157  2004-04-04 0712     7085 QQ1AAA         59  59 057\r\n",
         SourceKind::Listing},
        {"empty", "", SourceKind::Listing},
        {"blank lines only", " \r\n\t\n", SourceKind::Listing},
        {"ADIF with a header", "Exported by a logger\r\n<ADIF_VER:5>3.1.0\r\n<EOH>\r\n<CALL:6>QQ1AAA<EOR>",
         SourceKind::Adif},
        {"ADIF header ends in lower case", "log\n<eoh>\n", SourceKind::Adif},
        {"ADIF without a header", "<CALL:6>QQ1AAA<EOR>", SourceKind::Adif},
        {"ADIF after a byte-order mark and blank lines", "\xEF\xBB\xBF\r\n  <call:6>QQ1AAA<eor>",
         SourceKind::Adif},
        {"<EOH> after a record is no header's end", "x <EOR> <EOH>", SourceKind::Listing},
        {"ADX with its declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADX>", SourceKind::Adx},
        {"ADX without one", "<adx><HEADER>", SourceKind::Adx},
        {"Cabrillo", "START-OF-LOG: 3.0\r\nCONTEST: SPDX\r\n", SourceKind::Cabrillo},
        {"Cabrillo after blank lines", "\xEF\xBB\xBF\r\n\r\n  start-of-log: 2.0\n", SourceKind::Cabrillo},
        {"a tag only later in the listing", "   157  2004-04-04 <CALL:6>", SourceKind::Listing},
    };
    // The kind is told from bytes in memory here; the next test adds the file around them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(sourceKindOfStart(c.start), c.kind);
    }
}

// The end of the test covers what cannot be read: a folder is refused by the kind test and by both
// readers, and a missing file has a message of its own.
TEST(SourceKind, OfAFileReadsItsStartAndRefusesWhatIsNoRegularFile) {
    TempDir dir;
    const std::string adif = dir.file("log.adi");
    test::writeFile(adif, "Exported\r\n<EOH>\r\n" + record());
    EXPECT_EQ(sourceKindOf(adif), SourceKind::Adif);
    const std::string cabrillo = dir.file("log.cbr");
    // The kind comes from the content, but the fixture is copied under a plain log name to show a
    // real log is told apart as well.
    fs::copy_file(kData + "/home_phone.cbr", cabrillo);
    EXPECT_EQ(sourceKindOf(cabrillo), SourceKind::Cabrillo);
    EXPECT_EQ(sourceKindOf(kData + "/home_phone.txt"), SourceKind::Listing);
    // A header longer than the bytes looked at makes no ADIF file.
    const std::string longHeader = dir.file("long.adi");
    // The x's fill the bytes looked at, so <EOH> starts just past them. The file does not begin
    // with a tag either, and so nothing is left to mark it as ADIF.
    test::writeFile(longHeader, std::string(kSourceKindBytes, 'x') + "<EOH>" + record());
    EXPECT_EQ(sourceKindOf(longHeader), SourceKind::Listing);

    const std::string folder = dir.file("folder");
    fs::create_directory(folder);
    // Opening a folder succeeds on some systems and fails later, on the first read, so the refusal
    // has to be made before that.
    test::expectRefusedUnread(folder, [&] { (void)sourceKindOf(folder); });
    test::expectRefusedUnread(folder, [&] { AdifReader reader(folder, ModeChoice::Mixed); });
    test::expectRefusedUnread(folder, [&] { CabrilloReader reader(folder, ModeChoice::Mixed); });
    try {
        (void)sourceKindOf(dir.file("missing.adi"));
        // Reached when no exception came, which would otherwise let the test pass.
        ADD_FAILURE() << "read";
    } catch (const IoError& failure) {
        EXPECT_STREQ(failure.what(), "File not found");
    }
}

// adxRefusal builds the exception without throwing it, so its parts can be looked at directly: the
// short text tells the user what to do, the detail names the file and the reason.
TEST(SourceKind, AdxIsRefusedNamingIt) {
    TempDir dir;
    const std::string path = dir.file("log.adx");
    test::writeFile(
        path,
        "<?xml version=\"1.0\"?>\r\n<ADX><RECORDS><RECORD><CALL>QQ1AAA</CALL></RECORD></RECORDS></ADX>");
    // Nothing below makes sense for a file of another kind, hence the assertion that stops the
    // test.
    ASSERT_EQ(sourceKindOf(path), SourceKind::Adx);
    const IoError refusal = adxRefusal(path);
    EXPECT_EQ(refusal.failure(), IoFailure::AdxSource);
    EXPECT_STREQ(refusal.what(), "ADX files cannot be read: export the log as ADIF (.adi)");
    EXPECT_EQ(refusal.detail(), "Could not read " + path + ": it is ADX, the XML form of ADIF");
}

// An empty listing stands for the default QSO: the change to the record must then make no
// difference to the line.
struct RecordCase {
    const char* tag;
    std::string record; // one ADIF record
    Listing listing;    // the listing line of the same QSO
    ModeChoice mode = ModeChoice::Mixed;
};

// The central property: a record gives the listing line of the same QSO, so both make the same
// QSO line, byte for byte, and neither has a finding.
TEST(AdifReader, RecordGivesTheQsoLineOfTheSameQsosListingLine) {
    // Frequencies are cut to whole kHz and not rounded: 7.0125 gives 7012 and 28.4955 gives 28495,
    // while 014 is read as 14 MHz and gives 14000. Going through a binary fraction could drop
    // 7.185 to 7184. In the cases of precedence the losing field stands last in the record, such
    // as SRX 12 behind SRX_STRING 057, so a reader that took the latest value would fail.
    const RecordCase cases[] = {
        {"every field of a phone QSO", record(), {}},
        {"FREQ read digit by digit: 7.185 is 7185, never 7184",
         record({{"FREQ", "7.185"}}),
         {.frequency = "7185"}},
        {"FREQ drops what is below a kHz", record({{"FREQ", "7.0125"}}), {.frequency = "7012"}},
        {"FREQ without a point, zeros before", record({{"FREQ", "014"}}), {.frequency = "14000"}},
        {"FREQ of 10m", record({{"FREQ", "28.4955"}}), {.frequency = "28495"}},
        {"BAND without FREQ is its lower edge",
         record({{"FREQ", {}}, {"BAND", "40m"}}),
         {.frequency = "7000"}},
        {"BAND in upper case", record({{"FREQ", {}}, {"BAND", "160M"}}), {.frequency = "1800"}},
        {"FREQ before BAND", record({{"BAND", "20m"}}), {}},
        {"TIME_ON with seconds", record({{"TIME_ON", "071259"}}), {}},
        {"CW",
         record({{"MODE", "CW"}, {"RST_SENT", "599"}, {"RST_RCVD", "579"}}),
         {.token = "CW  ", .sent = "599", .received = "579"}},
        {"CW without reports: 599",
         record({{"MODE", "CW"}, {"RST_SENT", {}}, {"RST_RCVD", {}}}),
         {.token = "CW  ", .sent = "599", .received = "599"}},
        {"phone without reports: 59", record({{"RST_SENT", {}}, {"RST_RCVD", {}}}), {}},
        {"SSB with its SUBMODE", record({{"SUBMODE", "LSB"}}), {}},
        {"a MODE of a SUBMODE's name", record({{"MODE", "USB"}}), {}},
        {"FM is phone", record({{"MODE", "FM"}}), {}},
        {"SUBMODE alone", record({{"MODE", {}}, {"SUBMODE", "USB"}}), {}},
        {"STX_STRING without STX", record({{"STX", {}}, {"STX_STRING", "0157"}}), {.serial = "0157"}},
        {"STX before STX_STRING", record({{"STX_STRING", "R"}}), {}},
        {"no serial sent: blanks", record({{"STX", {}}}), {.serial = ""}},
        {"SRX without SRX_STRING", record({{"SRX_STRING", {}}, {"SRX", "57"}}), {.exchange = "57"}},
        {"SRX_STRING before SRX and STATE", record({{"SRX", "12"}, {"STATE", "MA"}}), {}},
        {"STATE alone: a home station's province",
         record({{"CALL", "SP5ABC"}, {"SRX_STRING", {}}, {"STATE", "R"}}),
         {.call = "SP5ABC", .exchange = "R"}},
        {"blanks around values", record({{"CALL", " QQ1AAA "}, {"SRX_STRING", " 057 "}}), {}},
        {"the call as it stands", record({{"CALL", "qq1aaa/p"}}), {.call = "qq1aaa/p"}},
        {"RTTY",
         record({{"MODE", "RTTY"}, {"RST_SENT", "599"}, {"RST_RCVD", "599"}}),
         {.token = "FSK ", .sent = "599", .received = "599"},
         ModeChoice::RTTY},
        {"RTTY without reports",
         record({{"MODE", "RTTY"}, {"RST_SENT", {}}, {"RST_RCVD", {}}}),
         {.token = "FSK ", .sent = "599", .received = "599"},
         ModeChoice::RTTY},
    };
    TempDir dir;
    const std::string path = dir.file("qso.adi");
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.tag);
        // The same file is written anew for each case, which works because readAll closes the
        // reader before the next round.
        test::writeFile(path, c.record);
        const Read read = readAdif(path, c.mode);
        EXPECT_EQ(messagesOf(read.findings), std::vector<std::string>());
        // An assertion, since the lines below index the first entry.
        ASSERT_EQ(read.lines.size(), 1u);
        EXPECT_EQ(read.lineNumbers, std::vector<std::int64_t>{1});
        // Two new transcribers, so that nothing from the first line can affect the second.
        QsoTranscriber fromAdif(foreignEntry(c.mode));
        QsoTranscriber fromListing(foreignEntry(c.mode));
        // The finished QSO lines are compared and not the listing lines, so a difference in the
        // blanks around a value does not count unless it reaches the log.
        EXPECT_EQ(fromAdif.transcribe(read.lines[0]), fromListing.transcribe(c.listing.line()));
        // The line must also pass the check: a wrong column could make the right QSO line and
        // still be found at fault.
        EXPECT_EQ(checkedKinds(read.lines[0], c.mode), std::vector<FindingKind>());
    }
}

// A contest logger's export: a header, CR LF, one record a line, typed tags, fields of its own,
// the QSOs of other contests and an FT8 QSO among those of the contest.
TEST(AdifReader, ContestLoggerExportKeepsTheContestsQsos) {
    const std::string spdx = field("CONTEST_ID", "SPDXContest");
    // The blank between a value and the next tag lies outside the counted length and must be
    // skipped. Each record stands on one line, so the numbers at the right are also those the
    // reader has to give.
    const std::string text = "Exported by a contest logger\r\n"                                          // 1
                             "<ADIF_VER:5>3.1.0 <PROGRAMID:6>LOGGER <EOH>\r\n"                           // 2
                             "<CALL:6>SP5ABC <QSO_DATE:8:D>20040404 <TIME_ON:6>071201 <FREQ:6:N>14.025 " // 3
                             "<MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>599 <STX:3>001 <SRX_STRING:1>R " +
                             spdx + " <APP_LOGGER_RADIO:1>1 <EOR>\r\n" +
                             record({{"CALL", "QQ2BBB"}, {"CONTEST_ID", "CQ-WW-CW"}, {"MODE", "CW"}}) +   // 4
                             record({{"CALL", "QQ3CCC"}, {"CONTEST_ID", "SPDX"}, {"MODE", "FT8"}}) +      // 5
                             record({{"CALL", "QQ4DDD"}, {"CONTEST_ID", "sp-dx"}, {"TIME_ON", "0713"}}) + // 6
                             record({{"CALL", "QQ5EEE"}, {"CONTEST_ID", "CQ-WW-SSB"}}) +                  // 7
                             record({{"CALL", "QQ6FFF"}}) + // 8: no CONTEST_ID
                             record({{"CALL", "QQ7GGG"}, {"CONTEST_ID", "SPDXRTTY"}, {"MODE", "RTTY"}}); // 9
    TempDir dir;
    const std::string path = dir.file("spdx.adi");
    test::writeFile(path, text);

    AdifReader reader(path, ModeChoice::Mixed);
    // The count is known before the first line is read, so a caller can use it ahead of the QSOs.
    EXPECT_EQ(reader.keptRecords(), 2);
    const Read read = readAll(reader);
    EXPECT_EQ(read.lines, (std::vector<std::string>{
                              Listing{.serial = "001",
                                      .frequency = "14025",
                                      .token = "CW  ",
                                      .call = "SP5ABC",
                                      .sent = "599",
                                      .received = "599",
                                      .exchange = "R"}
                                  .line(),
                              Listing{.time = "0713", .call = "QQ4DDD"}.line(),
                          }));
    // Numbers of the file's lines: the header's two lines count, and the records left out leave
    // gaps.
    EXPECT_EQ(read.lineNumbers, (std::vector<std::int64_t>{3, 6}));
    EXPECT_EQ(
        read.findings,
        (std::vector<Finding>{{.line = 4,
                               .kind = FindingKind::AdifRecordsLeftOut,
                               .message = "5 records left out: 4 of other contests, 1 of modes the contest "
                                          "does not have",
                               .count = 5,
                               .modeCount = 1}}));

    // The RTTY contest's reader keeps its own QSO of the same file.
    const Read rtty = readAdif(path, ModeChoice::RTTY);
    EXPECT_EQ(rtty.lineNumbers, std::vector<std::int64_t>{9});
    EXPECT_EQ(messagesOf(rtty.findings), std::vector<std::string>{"6 records of other contests left out"});
}

// A general logger's export: no header, LF alone, one field a line in lower case with types,
// no CONTEST_ID (every record of the contest's modes counts), a comment over three lines.
TEST(AdifReader, OneFieldALineInLowerCaseWithoutContestId) {
    const std::string text = "<call:6:s>QQ1AAA\n"                // 1
                             "<qso_date:8:d>20040404\n"          // 2
                             "<time_on:4>0712\n"                 // 3
                             "<band:3:e>40m\n"                   // 4
                             "<mode:3>SSB\n"                     // 5
                             "<comment:14:s>one\r\ntwo\rthree\n" // 6-8
                             "<srx_string:3>057\n"               // 9
                             "<eor>\n"                           // 10
                             "\n"                                // 11
                             "<call:6>QQ2BBB\n"                  // 12
                             "<mode:3>FT8\n"
                             "<eor>\n"
                             "<Call:6>QQ3CCC\n" // 15
                             "<Qso_Date:8>20040404\n"
                             "<Time_On:4>0714\n"
                             "<Freq:4>7.09\n"
                             "<Mode:2>CW\n"
                             "<Srx:2>12\n"
                             "<EoR>\n";
    TempDir dir;
    const std::string path = dir.file("log.adi");
    test::writeFile(path, text);
    const Read read = readAdif(path);
    // With no FREQ the 40m band gives its lower edge, 7000. Reports are filled in by mode, 59 for
    // phone and 599 for CW, and the serial stays blank because nothing was sent in the file.
    EXPECT_EQ(read.lines, (std::vector<std::string>{
                              Listing{.serial = "", .frequency = "7000"}.line(),
                              Listing{.serial = "",
                                      .time = "0714",
                                      .frequency = "7090",
                                      .token = "CW  ",
                                      .call = "QQ3CCC",
                                      .sent = "599",
                                      .received = "599",
                                      .exchange = "12"}
                                  .line(),
                          }));
    // A record is numbered by the line of its first field, 15 for the last one, and not by the
    // line of its <eor>.
    EXPECT_EQ(read.lineNumbers, (std::vector<std::int64_t>{1, 15}));
    // No record names a contest, so none can be of another one: the FT8 record goes for its mode
    // alone, and the message takes the singular.
    EXPECT_EQ(read.findings,
              (std::vector<Finding>{{.line = 12,
                                     .kind = FindingKind::AdifRecordsLeftOut,
                                     .message = "1 record of a mode the contest does not have left out",
                                     .count = 1,
                                     .modeCount = 1}}));
}

// A listing, the Cabrillo log that Quenlo made of it, and an ADIF file of the same QSOs give the
// same QSO lines: those of the log.
TEST(SourceReaders, TheSameQsosGiveTheLogsQsoLines) {
    // The log is the name of a fixture and serves twice: it is read as a source, and its QSO lines
    // are what both sources have to give.
    struct Fixture {
        const char* tag;
        const char* log;
        ContestEntry entry;
        std::string adif;
    };
    ContestEntry home;
    home.callSign = "SQ0QQQ";
    home.mode = ModeChoice::Phone;
    home.provinceShown = true;
    // The home station sends its province letter, which is why its records can do without a serial
    // number.
    home.provinceText = "R - Mazowieckie";
    ContestEntry foreign;
    foreign.callSign = "QQ1AAA/P";
    foreign.mode = ModeChoice::CW;
    ContestEntry rtty;
    rtty.callSign = "SN9AAA";
    rtty.mode = ModeChoice::RTTY;
    // Takes the values in the order of a listing's columns. record() copies them into its own
    // string before it returns, so the views need to last no longer than the call.
    const auto phone = [](std::string_view date, std::string_view time, std::string_view freq,
                          std::string_view call, std::string_view sent, std::string_view received,
                          std::string_view exchange) {
        return record({{"QSO_DATE", date},
                       {"TIME_ON", time},
                       {"FREQ", freq},
                       {"CALL", call},
                       {"RST_SENT", sent},
                       {"RST_RCVD", received},
                       {"SRX_STRING", exchange},
                       {"STX", {}}});
    };
    // Small changes are built in that must not show in the log: 7.0855 is cut to 7085, missing
    // reports become 599, and the last RTTY record has its exchange in STATE.
    const Fixture fixtures[] = {
        {"home station phone", "home_phone.cbr", home,
         "<EOH>\r\n" + phone("20040404", "0712", "7.085", "QQ1AAA", "59", "59", "057") +
             phone("20040404", "0713", "7.0855", "QQ2BBB", "59", "59", "012") +
             phone("20040404", "0714", "3.650", "QQ3CCC/P", "57", "58", "R") +
             phone("20040405", "0001", "14.2", "SP5XYZ", "59", "59", "R")},
        {"foreign CW", "foreign_cw.cbr", foreign,
         record({{"FREQ", "14.020"},
                 {"MODE", "CW"},
                 {"TIME_ON", "0714"},
                 {"CALL", "SQ0QQQ"},
                 {"RST_SENT", "599"},
                 {"RST_RCVD", "599"},
                 {"STX", "57"},
                 {"SRX_STRING", "R"}}) +
             record({{"FREQ", "14.025"},
                     {"MODE", "CW"},
                     {"TIME_ON", "0715"},
                     {"CALL", "SQ0QQQ"},
                     {"RST_SENT", {}},
                     {"RST_RCVD", {}},
                     {"STX", "58"},
                     {"SRX_STRING", "R"}}) +
             record({{"FREQ", "14.030"},
                     {"MODE", "CW"},
                     {"TIME_ON", "0716"},
                     {"CALL", "QQ5EEE"},
                     {"RST_SENT", "579"},
                     {"RST_RCVD", "589"},
                     {"STX", "59"},
                     {"SRX_STRING", "014"}})},
        {"RTTY", "rtty_multi.cbr", rtty,
         record({{"FREQ", "14.085"},
                 {"MODE", "RTTY"},
                 {"TIME_ON", "1200"},
                 {"CALL", "SP9AAA"},
                 {"RST_SENT", "599"},
                 {"RST_RCVD", "599"},
                 {"STX", "1"},
                 {"SRX_STRING", "K"}}) +
             record({{"FREQ", "14.086"},
                     {"MODE", "RTTY"},
                     {"TIME_ON", "1201"},
                     {"CALL", "QQ7GGG"},
                     {"STX", "2"},
                     {"RST_SENT", {}},
                     {"RST_RCVD", {}},
                     {"SRX_STRING", {}},
                     {"STATE", "DL"}})},
    };
    TempDir dir;
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.tag);
        const std::string log = kData + "/" + f.log;
        std::vector<std::string> logQsos;
        // Binary mode keeps the CR on each platform, so the cut of one character below takes the
        // same thing everywhere.
        std::ifstream in(log, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            // The header lines are no QSOs and are passed over. Each QSO line of the fixtures must
            // end in CR LF, or a character of the exchange would be lost.
            if (line.starts_with("QSO:"))
                logQsos.push_back(line.substr(0, line.size() - 1)); // without its CR
        }
        // One transcriber serves all lines of a source in their order, as in a conversion, so what
        // it may carry from line to line is tested too.
        const auto transcribed = [&](const Read& read) {
            QsoTranscriber transcriber(f.entry);
            std::vector<std::string> qsos;
            for (const std::string& line : read.lines)
                qsos.push_back(transcriber.transcribe(line));
            return qsos;
        };
        const Read cabrillo = readCabrillo(log, f.entry.mode);
        EXPECT_EQ(messagesOf(cabrillo.findings), std::vector<std::string>());
        // A log read back gives its own QSO lines, so converting it a second time changes none of
        // them.
        EXPECT_EQ(transcribed(cabrillo), logQsos);

        const std::string adif = dir.file("log.adi");
        test::writeFile(adif, f.adif);
        const Read fromAdif = readAdif(adif, f.entry.mode);
        EXPECT_EQ(messagesOf(fromAdif.findings), std::vector<std::string>());
        // Compared with the log and not with the result above, so an error common to both readers
        // cannot hide.
        EXPECT_EQ(transcribed(fromAdif), logQsos);
    }
}

// Each fault at its line, in line order, the records before a cut one kept; a value the columns
// cannot hold leaves "?", with which the check finds fault as well.
TEST(AdifReader, ReportsEachFaultAtItsLineAndTheCheckAgrees) {
    // One record stands on each line from 2 on, and most of them collect several faults, so the
    // expected line numbers can be counted from the comments at the right.
    const std::string text =
        "<ADIF_VER:5>3.1.0 a <stray> in the header's text <EOH>\r\n" // 1
        + record() +                                                 // 2
        record({{"CALL", "QQ2AAA"},                                  // 3
                {"QSO_DATE", "2004-04-04"},
                {"TIME_ON", "07:12"},
                {"FREQ", "7,085"},
                {"BAND", "40m"},
                {"STX", "1 57"},
                {"STX_STRING", "158"},
                {"RST_SENT", "5NN"},
                {"RST_RCVD", "5"},
                {"SRX_STRING", "123456"},
                {"SRX", "1234567"},
                {"STATE", "ABCDEF"},
                {"APP_X", "1"}}) +
        "<CALL 6>QQ3AAA <CALL>QQ3AAA " + record({{"CALL", "QQ3AAA"}, {"FREQ", "144.300"}}) + // 4
        record({{"CALL", {}}}) +                                                             // 5
        record({{"QSO_DATE", {}},
                {"TIME_ON", {}},
                {"FREQ", {}},
                {"MODE", {}},
                {"SRX_STRING", {}},
                {"RST_SENT", {}}}) +                                                          // 6
        record({{"FREQ", {}}, {"BAND", "2m"}, {"QSO_DATE", "2004040"}, {"TIME_ON", "712"}}) + // 7
        "<CALL:6>QQ9AAA <QSO_DATE:8>20040404 <COMMENT:40>ends before its length";             // 8
    TempDir dir;
    const std::string path = dir.file("faults.adi");
    test::writeFile(path, text);
    AdifReader reader(path, ModeChoice::Mixed);
    EXPECT_EQ(reader.keptRecords(), 5);
    const Read read = readAll(reader);

    // Between records the order is that of the lines; within one it is the reader's own, with FREQ
    // ahead of the date although the date stands first in the file. The stray tag in the header's
    // text is not reported, and neither is the <CALL> that follows <CALL 6>. Missing reports and a
    // missing exchange are no findings of the reader.
    EXPECT_EQ(messagesOf(read.findings),
              (std::vector<std::string>{
                  "FREQ \"7,085\" is not a number of MHz below 100",
                  "QSO_DATE \"2004-04-04\" is not in YYYYMMDD form",
                  "TIME_ON \"07:12\" is not in HHMM or HHMMSS form",
                  "STX \"1 57\" is not a serial number of 1 to 6 letters and digits",
                  "RST_SENT \"5NN\" is not a report of two or three digits",
                  "RST_RCVD \"5\" is not a report of two or three digits",
                  "SRX_STRING \"123456\" has more than 5 characters",
                  "SRX \"1234567\" has more than 5 characters",
                  "STATE \"ABCDEF\" has more than 5 characters",
                  "FREQ \"144.300\" is not a number of MHz below 100",
                  "\"<CALL 6>\" is no ADIF tag",
                  "record has no CALL: it is left out",
                  "record has neither FREQ nor BAND",
                  "record has no QSO_DATE",
                  "record has no TIME_ON",
                  "record has no MODE",
                  "BAND \"2m\" is no band below 100 MHz",
                  "QSO_DATE \"2004040\" is not in YYYYMMDD form",
                  "TIME_ON \"712\" is not in HHMM or HHMMSS form",
                  "tag \"<COMMENT:40>\" runs past the end of the file",
              }));
    EXPECT_EQ(linesOf(read.findings),
              (std::vector<std::int64_t>{3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 5, 6, 6, 6, 6, 7, 7, 7, 8}));
    // The finding carries the field and its value apart from the sentence, so a caller need not
    // take the message to pieces.
    EXPECT_EQ(read.findings[3].field, "STX");
    EXPECT_EQ(read.findings[3].value, "1 57");
    EXPECT_EQ(read.lineNumbers, (std::vector<std::int64_t>{2, 3, 4, 6, 7}));

    // What was read of them: the BAND in place of a wrong FREQ, the next serial of its kind.
    EXPECT_EQ(read.lines[1], (Listing{.serial = "158",
                                      .date = "?",
                                      .time = "?",
                                      .frequency = "7000",
                                      .call = "QQ2AAA",
                                      .sent = "?",
                                      .received = "?",
                                      .exchange = "?"}
                                  .line()));
    // Without a MODE there is no token, and the call moves to the left. The missing report sent
    // becomes 599, as the mode does not say phone, and the missing exchange stays blank in place
    // of "?".
    EXPECT_EQ(read.lines[3],
              (Listing{.date = "?", .time = "?", .frequency = "?", .token = "", .sent = "599", .exchange = ""}
                   .line()));
    // The check's own findings of those columns, so it counts the lines flawed too.
    EXPECT_EQ(checkedKinds(read.lines[1]),
              (std::vector<FindingKind>{FindingKind::BadDate, FindingKind::BadTime, FindingKind::BadRstSent,
                                        FindingKind::BadRstReceived, FindingKind::NoSerialNumber}));
    // 144.300 is outside what the reader accepts, so the frequency column holds nothing the check
    // could place in a band.
    EXPECT_EQ(checkedKinds(read.lines[2]), std::vector<FindingKind>{FindingKind::FrequencyOutsideBands});
    EXPECT_EQ(checkedKinds(read.lines[3]),
              (std::vector<FindingKind>{FindingKind::FrequencyOutsideBands, FindingKind::BadDate,
                                        FindingKind::BadTime, FindingKind::NoReceivedExchange}));
}

// A record cut off at the end must not become a QSO, even when all its fields are there: without
// its <EOR> nobody can tell whether more was to follow.
TEST(AdifReader, RecordWithoutEorAtTheEndIsLeftOut) {
    TempDir dir;
    const std::string path = dir.file("cut.adi");
    std::string last = record({{"CALL", "QQ2BBB"}});
    // Takes the closing tag and the line feed off, six characters, and leaves the last field
    // whole.
    last.resize(last.size() - std::string("<EOR>\n").size());
    test::writeFile(path, record() + "\n" + last + " <stray\n");
    const Read read = readAdif(path);
    EXPECT_EQ(read.lineNumbers, std::vector<std::int64_t>{1});
    // The unclosed tag runs to the end of the file and takes the line feed with it, which the
    // message shows as \x0A to stay on one line.
    EXPECT_EQ(messagesOf(read.findings),
              (std::vector<std::string>{"record has no <EOR> before the end of the file: it is left out",
                                        "\"<stray\\x0A\" is no ADIF tag"}));
    EXPECT_EQ(linesOf(read.findings), (std::vector<std::int64_t>{3, 3}));
}

// An <EOR> with no fields before it closes no record, so it is neither counted nor reported.
TEST(AdifReader, FileOfNoRecordsGivesOneBlankLine) {
    TempDir dir;
    for (const std::string& text :
         {std::string("<EOH>"), std::string("header only\r\n<eoh>\r\n<EOR><EOR>\r\n")}) {
        SCOPED_TRACE(text);
        const std::string path = dir.file("empty.adi");
        test::writeFile(path, text);
        AdifReader reader(path, ModeChoice::Mixed);
        EXPECT_EQ(reader.keptRecords(), 0);
        std::vector<Finding> findings;
        // The one blank line is what lets a caller read first and ask for the end afterwards, as
        // readAll does.
        EXPECT_TRUE(isBlankLine(reader.readLine([&](const Finding& f) { findings.push_back(f); })));
        EXPECT_TRUE(reader.atEnd());
        // finish must add nothing either, as no record was left out.
        reader.finish([&](const Finding& f) { findings.push_back(f); });
        EXPECT_EQ(findings, std::vector<Finding>());
    }
}

// A value of 100 MB costs no more memory than a short one: its kept bytes, the rest read past.
TEST(AdifReader, HugeValuesAreReadInBoundedMemory) {
    TempDir dir;
    const std::string path = dir.file("huge.adi");
    // Has to be a multiple of the 1 MiB block: the loops write 50 whole blocks, and the tag
    // promises exactly that many bytes.
    constexpr std::size_t kHuge = 50 * 1024 * 1024;
    {
        // The braces around the stream close it, so all of the file is written before the reader
        // opens it, and they free the block as well.
        std::ofstream out(path, std::ios::binary);
        const std::string block(1024 * 1024, 'x');
        out << "<EOH>\n<COMMENT:" << kHuge << ">";
        for (std::size_t i = 0; i < kHuge / block.size(); ++i)
            out << block;
        // Drops the <EOR> and its line feed to add a second SRX_STRING to the same record. The
        // huge comment in front belongs to that record too, so both ways of passing over a value
        // are tested: one not wanted, one wanted but too long.
        out << record().substr(0, record().size() - 6) << "<SRX_STRING:" << kHuge << ">";
        for (std::size_t i = 0; i < kHuge / block.size(); ++i)
            out << block;
        out << "<EOR>\n";
    }
    // The mark rises and does not fall, so it is taken after the file is written. The difference
    // is what the read added above the highest point up to here.
    const std::uint64_t peakBefore = test::peakResidentBytes();
    const Read read = readAdif(path);
    // 16 MiB lies far below the 50 MiB of either value, so holding just one of them in memory
    // would break the bound.
    constexpr std::uint64_t kBound = 16 << 20;
    EXPECT_LT(test::peakResidentBytes() - peakBefore, kBound) << "peak memory grew by more than 16 MiB";
    // The record begins with the comment, on the line after <EOH>.
    EXPECT_EQ(read.lineNumbers, std::vector<std::int64_t>{2});
    ASSERT_EQ(read.findings.size(), 1u);
    EXPECT_EQ(read.findings[0].kind, FindingKind::AdifLongExchange);
    // The finding quotes the first 64 bytes and marks the cut with dots, so it stays small for a
    // value of any length.
    EXPECT_EQ(read.findings[0].value, std::string(64, 'x') + "...");
}

// Cabrillo as loggers write it: 3.0 in columns with a transmitter number, 2.0 with single blanks,
// the QSO: lines among the header's and X-QSO: lines that are not read.
TEST(CabrilloReader, QsoLinesInColumnsOrSingleBlanks) {
    const std::string text =
        "START-OF-LOG: 3.0\r\n"                                                                 // 1
        "CONTEST: SPDX\r\n"                                                                     // 2
        "CALLSIGN: DL1ZZZ\r\n"                                                                  // 3
        "QSO:  7085 PH 2004-04-04 0712 DL1ZZZ        59  157    QQ1AAA        59  057    0\r\n" // 4
        "X-QSO:  7086 PH 2004-04-04 0713 DL1ZZZ      59  158    QQ2BBB        59  058\r\n"      // 5
        "QSO: 14025 CW 2004-04-04 0714 DL1ZZZ 599 159 SP5ABC 579 R\n"                           // 6
        "qso:\t3550\tcw\t2004-04-04\t0715\tDL1ZZZ\t599\t160\tQQ3CCC\t599\t12\t1\n"              // 7
        "QSO: 14030 RY 2004-04-04 0716 DL1ZZZ 599 161 QQ4DDD 599 13\n"                          // 8
        "END-OF-LOG:\r\n";                                                                      // 9
    TempDir dir;
    const std::string path = dir.file("log.cbr");
    test::writeFile(path, text);
    const Read read = readCabrillo(path);
    // The first line equals the default QSO, so a log in columns gives the very text the logger's
    // listing has. Serial, reports and exchange go to their own columns whatever the spacing was.
    EXPECT_EQ(read.lines, (std::vector<std::string>{
                              Listing{}.line(),
                              Listing{.serial = "159",
                                      .time = "0714",
                                      .frequency = "14025",
                                      .token = "CW  ",
                                      .call = "SP5ABC",
                                      .sent = "599",
                                      .received = "579",
                                      .exchange = "R"}
                                  .line(),
                              Listing{.serial = "160",
                                      .time = "0715",
                                      .frequency = "3550",
                                      .token = "CW  ",
                                      .call = "QQ3CCC",
                                      .sent = "599",
                                      .received = "599",
                                      .exchange = "12"}
                                  .line(),
                          }));
    EXPECT_EQ(read.lineNumbers, (std::vector<std::int64_t>{4, 6, 7}));
    // The RY line is of a mode that the Mixed contest lacks. The X-QSO: line on 5 is not among the
    // lines left out: it is treated like a header line and goes uncounted.
    EXPECT_EQ(read.findings,
              (std::vector<Finding>{{.line = 8,
                                     .kind = FindingKind::CabrilloQsosLeftOut,
                                     .message = "1 QSO line of a mode the contest does not have left out",
                                     .count = 1}}));

    // The RTTY contest keeps the RY line only.
    const Read rtty = readCabrillo(path, ModeChoice::RTTY);
    EXPECT_EQ(rtty.lineNumbers, std::vector<std::int64_t>{8});
    EXPECT_EQ(messagesOf(rtty.findings),
              std::vector<std::string>{"3 QSO lines of modes the contest does not have left out"});
}

TEST(CabrilloReader, ShortLinesAndLongValuesAreFindingsAtTheirLines) {
    const std::string text =
        "START-OF-LOG: 2.0\r\n"
        "QSO: 7085 PH 2004-04-04 0712 DL1ZZZ 59 157 QQ1AAA 59\r\n"                            // 2: 9 fields
        "QSO:\r\n"                                                                            // 3
        "QSO: 7085.5 PH 2004-04-04 07:12 DL1ZZZ 59 1234567 QQ1AAAAAAAAAAAAAA 5999 123456\r\n" // 4
        "QSO: 7085 PH 04/04/2004 0712 DL1ZZZ 59 157 QQ2BBB 59 057\r\n" // 5: the check's
        "END-OF-LOG:\r\n";
    TempDir dir;
    const std::string path = dir.file("log.cbr");
    test::writeFile(path, text);
    const Read read = readCabrillo(path);
    EXPECT_EQ(messagesOf(read.findings),
              (std::vector<std::string>{
                  "QSO: line has 9 fields, fewer than the 10 of a QSO",
                  "QSO: line has 0 fields, fewer than the 10 of a QSO",
                  "value \"7085.5\" is longer than the 5 characters its field holds",
                  "value \"07:12\" is longer than the 4 characters its field holds",
                  "value \"1234567\" is longer than the 6 characters its field holds",
                  "value \"5999\" is longer than the 3 characters its field holds",
                  "value \"123456\" is longer than the 5 characters its field holds",
              }));
    EXPECT_EQ(linesOf(read.findings), (std::vector<std::int64_t>{2, 3, 4, 4, 4, 4, 4}));
    // Here count holds the number of fields found on the line, not a number of lines.
    EXPECT_EQ(read.findings[0].count, 9);
    EXPECT_EQ(read.lineNumbers, (std::vector<std::int64_t>{4, 5}));
    // A value too long for its column becomes "?" and is not cut, since 5999 cut to 599 would pass
    // for a real report. The serial is left blank instead, and the call is cut to its 14
    // characters.
    EXPECT_EQ(read.lines[0], (Listing{.serial = "",
                                      .time = "?",
                                      .frequency = "?",
                                      .call = "QQ1AAAAAAAAAAA",
                                      .sent = " 59",
                                      .received = "?",
                                      .exchange = "?"}
                                  .line()));
    // The check reports the columns it reads, in its own words.
    EXPECT_EQ(checkedKinds(read.lines[0]),
              (std::vector<FindingKind>{FindingKind::FrequencyOutsideBands, FindingKind::BadTime,
                                        FindingKind::LongWorkedCall, FindingKind::BadRstReceived,
                                        FindingKind::NoSerialNumber}));
    // The reader took the date over as it stood, so this finding of the check is the one that
    // tells of it.
    EXPECT_EQ(checkedKinds(read.lines[1]), std::vector<FindingKind>{FindingKind::BadDate});
}

// The single blank line the reader may give is dropped by readAll, and a log of no QSOs is not a
// fault.
TEST(CabrilloReader, HeaderWithoutQsosIsALogOfNone) {
    TempDir dir;
    const std::string path = dir.file("empty.cbr");
    test::writeFile(path, "START-OF-LOG: 3.0\r\nCONTEST: SPDX\r\nCALLSIGN: DL1ZZZ\r\nEND-OF-LOG:\r\n");
    const Read read = readCabrillo(path);
    EXPECT_EQ(read.lines, std::vector<std::string>());
    EXPECT_EQ(read.findings, std::vector<Finding>());
}

TEST(CabrilloReader, QsoLinesBehindACtrlZAreReported) {
    TempDir dir;
    const std::string path = dir.file("ctrlz.cbr");
    test::writeFile(path,
                    "START-OF-LOG: 3.0\r\nQSO: 7085 PH 2004-04-04 0712 DL1ZZZ 59 157 QQ1AAA 59 057\r\n\x1a"
                    "QSO: 7085 PH 2004-04-04 0713 DL1ZZZ 59 158 QQ2BBB 59 058\r\nEND-OF-LOG:\r\n");
    const Read read = readCabrillo(path);
    EXPECT_EQ(read.lineNumbers, std::vector<std::int64_t>{2});
    EXPECT_EQ(read.findings,
              (std::vector<Finding>{{.line = 3,
                                     .kind = FindingKind::DataAfterCtrlZ,
                                     .message = "Ctrl-Z ends the data here: 2 lines after it that "
                                                "are not blank make no QSO lines",
                                     .count = 2}}));
}

} // namespace
} // namespace quenlo
