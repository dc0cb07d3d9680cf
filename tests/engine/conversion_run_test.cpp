/*
 * Runs whole conversions on real files in temporary folders and checks the log that comes out, the
 * progress calls, the failure text and what is left in the folder. A test usually puts a listing
 * in place, alters a sample entry and hands it to a run, whose outcome holds the output path, the
 * failure and the recorded calls. Where a listing is checked first, the result of that check goes
 * to the run, which refuses a file that has changed since. The table of output paths at the end
 * works on text alone and needs no files.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

namespace quenlo {
namespace {

using test::RunOutcome;
using test::TempDir;
namespace fs = std::filesystem;

const std::string kData = QUENLO_TEST_DATA;

struct FixtureCase {
    const char* tag;
    const char* source;   // in tests/data
    const char* expected; // in tests/data
    // Must agree with the call sign that change sets: lower case, with the slash of QQ1AAA/P
    // turned into an underscore.
    const char* outputName;
    int lines;
    void (*change)(ContestEntry&);
};

const FixtureCase kFixtures[] = {
    {"home station phone, CR LF", "home_phone.txt", "home_phone.cbr", "sq0qqq.cbr", 5,
     [](ContestEntry& e) {
         e.callSign = "SQ0QQQ";
         e.mode = ModeChoice::Phone;
         e.provinceShown = true;
         e.provinceText = "R - Mazowieckie";
         e.claimedScore = "";
         e.email = "sq0qqq@example.org";
         e.country = "Poland";
         e.soapboxLines = {"First contest from the new QTH.", "", "73!"};
     }},
    {"foreign CW, LF ends and Ctrl-Z", "foreign_cw.txt", "foreign_cw.cbr", "qq1aaa_p.cbr", 3,
     [](ContestEntry& e) {
         e.callSign = "QQ1AAA/P";
         e.mode = ModeChoice::CW;
         e.power = PowerClass::Low;
         e.claimedScore = "1234";
         e.city = "   ";
     }},
    {"RTTY multi, CR ends", "rtty_multi.txt", "rtty_multi.cbr", "sn9aaa.cbr", 2,
     [](ContestEntry& e) {
         e.callSign = "SN9AAA";
         e.mode = ModeChoice::RTTY;
         e.operatorClass = OperatorClass::Multi;
         e.operators = "SN9AAA SP9BBB";
         e.city = "Krakow";
     }},
};

TEST(ConversionRun, FixturesComeOutByteForByte) {
    for (const FixtureCase& c : kFixtures) {
        SCOPED_TRACE(c.tag);
        TempDir dir;
        const std::string source = dir.file(c.source);
        // The log is written beside its listing, so the conversion works on a copy; run on the
        // fixture itself, it would leave its output in tests/data.
        fs::copy_file(kData + "/" + c.source, source);
        ContestEntry entry = test::sampleEntry(source);
        c.change(entry);

        const RunOutcome outcome = test::runConversion(entry);
        ASSERT_EQ(outcome.failure, "");
        EXPECT_EQ(outcome.outputPath, dir.file(c.outputName));
        EXPECT_EQ(test::readFile(dir.file(c.outputName)), test::readFile(kData + "/" + c.expected));
        EXPECT_EQ(outcome.calls, test::successfulCalls(c.lines));
        EXPECT_EQ(test::readFile(source), test::readFile(kData + "/" + c.source));
        std::vector<std::string> expectedNames = {c.outputName, c.source};
        std::sort(expectedNames.begin(), expectedNames.end());
        EXPECT_EQ(dir.names(), expectedNames) << "nothing else left behind";
        // Made after the folder was listed, or it would count as something left behind. It gets
        // its permissions in the ordinary way of a new file and so gives the measure for the log.
        test::writeFile(dir.file("fresh"), "");
        EXPECT_EQ(fs::status(dir.file(c.outputName)).permissions(),
                  fs::status(dir.file("fresh")).permissions())
            << "the log gets the permissions of any newly created file, not a temporary's";
    }
}

TEST(ConversionRun, EmptySourceGivesHeaderAndEndOnly) {
    TempDir dir;
    test::writeFile(dir.file("log.txt"), "");
    const RunOutcome outcome = test::runConversion(test::sampleEntry(dir.file("log.txt")));
    ASSERT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.calls, test::successfulCalls(1));
    EXPECT_EQ(test::readFile(dir.file("qq1aaa.cbr")), "START-OF-LOG: 2.0\r\n"
                                                      "CONTEST: SPDX Contest\r\n"
                                                      "CALLSIGN: QQ1AAA\r\n"
                                                      "CATEGORY: SO AB MIXED HP\r\n"
                                                      "CLAIMED-SCORE: \r\n"
                                                      "NAME: Jan Kowalski\r\n"
                                                      "E-MAIL: \r\n"
                                                      "ADDRESS: ul. Prosta 1\r\n"
                                                      "OPERATORS: \r\n" +
                                                          std::string(kCreditLine) +
                                                          "\r\n"
                                                          "END-OF-LOG:\r\n");
}

// Blank lines write no QSO line, still count for the progress, and the date carries over them.
TEST(ConversionRun, BlankLinesMakeNoQsoLine) {
    TempDir dir;
    test::writeFile(dir.file("log.txt"), "   157  2004-04-04 0712     7085 QQ1AAA         59  59 057  \r\n"
                                         "\r\n"
                                         " \t  \r\n"
                                         "   158             0713     7085 QQ2BBB         59  59 012  \r\n");
    const RunOutcome outcome = test::runConversion(test::sampleEntry(dir.file("log.txt")));
    ASSERT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.calls, test::successfulCalls(4));
    const std::string log = test::readFile(dir.file("qq1aaa.cbr"));
    // Cuts the header away. Without a QSO line find returns npos and substr throws, so a log that
    // lost its QSOs cannot slip through.
    const std::string qsos = log.substr(log.find("QSO: "));
    EXPECT_EQ(qsos, "QSO:  7085 PH 2004-04-04 0712 QQ1AAA        59     157 QQ1AAA        59     057\r\n"
                    "QSO:  7085 PH 2004-04-04 0713 QQ1AAA        59     158 QQ2BBB        59     012\r\n"
                    "END-OF-LOG:\r\n");
}

// A listing saved with a UTF-8 byte-order mark converts as the same listing without it: the
// mark would otherwise shift every column of the first line by three.
TEST(ConversionRun, ByteOrderMarkChangesNothing) {
    const std::string listing = "   157  2004-04-04 0712     7085 QQ1AAA         59  59 057  \r\n"
                                "   158             0713     7085 QQ2BBB         59  59 012  \r\n";
    TempDir plain;
    TempDir marked;
    test::writeFile(plain.file("log.txt"), listing);
    test::writeFile(marked.file("log.txt"), "\xEF\xBB\xBF" + listing);
    const RunOutcome withoutMark = test::runConversion(test::sampleEntry(plain.file("log.txt")));
    const RunOutcome withMark = test::runConversion(test::sampleEntry(marked.file("log.txt")));
    ASSERT_EQ(withMark.failure, "");
    EXPECT_EQ(withMark.calls, withoutMark.calls); // the same progress
    EXPECT_EQ(test::readFile(marked.file("qq1aaa.cbr")), test::readFile(plain.file("qq1aaa.cbr")));
}

// However a caller fills the entry, a line break in a text cannot start a line of its own.
TEST(ConversionRun, EntryTextsCannotBreakALine) {
    TempDir dir;
    test::writeFile(dir.file("log.txt"), "   157  2004-04-04 0712     7085 QQ1AAA         59  59 057  \r\n");
    ContestEntry entry = test::sampleEntry(dir.file("log.txt"));
    // The CR ends up as a blank in the CALLSIGN line but as an underscore in the file name, hence
    // qq1aaa_.cbr below.
    entry.callSign = "QQ1AAA\r";
    // The CR and the LF are replaced by one blank each, so two stand between Nowak and CATEGORY,
    // and no second CATEGORY line appears.
    entry.fullName = "Jan Nowak\r\nCATEGORY: CHECKLOG";
    entry.street = "Main St\nSecond";
    entry.operators = "QQ1AAA\rQQ2BBB";
    entry.soapboxLines = {"one\ntwo"};
    entry.provinceShown = true;
    // Names no province, so the place for the sent letter stays blank in the QSO line.
    entry.provinceText = "\n - none";
    ASSERT_EQ(test::runConversion(entry).failure, "");
    const std::string log = test::readFile(dir.file("qq1aaa_.cbr"));
    // Each text starts and ends with CR LF, so it has to be a complete line of the log; the same
    // words inside a longer line would not match.
    for (const char* line :
         {"\r\nCALLSIGN: QQ1AAA \r\n", "\r\nNAME: Jan Nowak  CATEGORY: CHECKLOG\r\n",
          "\r\nADDRESS: Main St Second\r\n", "\r\nOPERATORS: QQ1AAA QQ2BBB\r\n", "\r\nSOAPBOX: one two\r\n",
          "\r\nQSO:  7085 PH 2004-04-04 0712 QQ1AAA        59         QQ1AAA        59     057\r\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] == '\r' || log[i] == '\n')
            ++breaks;
    }
    // The log of an empty listing has 11 lines; the soapbox and the QSO make 13, with two
    // characters at each end. A break that got through from an entry text would raise the count
    // above 26.
    EXPECT_EQ(breaks, 2 * 13u) << "every CR and LF belongs to one of the 13 line ends";
}

// The temporary file's name is no longer than a name of its own, so any output name that
// fits the file system gets written.
TEST(ConversionRun, CallSignNearTheNameLimitConverts) {
    TempDir dir;
    test::writeFile(dir.file("log.txt"), "");
    ContestEntry entry = test::sampleEntry(dir.file("log.txt"));
    // 251 letters and .cbr make 255, the longest name that common file systems take. A temporary
    // name made by adding to the output name would be too long to create.
    entry.callSign = std::string(251, 'Q');
    const RunOutcome outcome = test::runConversion(entry);
    ASSERT_EQ(outcome.failure, "");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"log.txt", std::string(251, 'q') + ".cbr"}));
}

// Paths come in the platform's own spelling, letters beyond ASCII and all: the log goes
// beside its listing in such a folder, named after the call sign as the platform spells
// file names, which the window hands over beside the call sign's own bytes.
TEST(ConversionRun, FileNameCallSignNamesTheFileInAFolderNamedInPolish) {
    TempDir dir;
    // The text is in two pieces because a hex escape takes in every hex digit that follows: joined
    // up, \xb3 would swallow the d.
    const std::string folder = dir.file("\xc5\x81\xc3\xb3"
                                        "d\xc5\xba log 2004"); // "Łódź log 2004"
    // The u8string tells the path that the bytes are UTF-8. Given a plain string, Windows would
    // read them in its own code page and could make a folder of another name.
    ASSERT_TRUE(fs::create_directory(fs::path(std::u8string(folder.begin(), folder.end()))));
    const std::string listing = folder + static_cast<char>(fs::path::preferred_separator) + "log.txt";
    test::writeFile(listing, "");
    ContestEntry entry = test::sampleEntry(listing);
    entry.callSign = "SO9AZ/P";
    entry.fileNameCallSign = "SO9AZ/P";
    const RunOutcome outcome = test::runConversion(entry);
    ASSERT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.outputPath, folder + static_cast<char>(fs::path::preferred_separator) + "so9az_p.cbr");
    EXPECT_NE(test::readFile(*outcome.outputPath).find("CALLSIGN: SO9AZ/P\r\n"), std::string::npos);
}

// Blanks around the call sign reach neither the file nor its name, and the QSO lines carry
// the upper-case letter of the province that the selector names, however it was typed.
TEST(ConversionRun, TrimmedCallSignAndTheProvincesLetter) {
    TempDir dir;
    test::writeFile(dir.file("log.txt"),
                    "   157  2004-04-04 0712     7085 SSB QQ1AAA         59  59 057  \r\n");
    ContestEntry entry = test::sampleEntry(dir.file("log.txt"));
    entry.callSign = "  SR5XYZ ";
    entry.fileNameCallSign = "  SR5XYZ ";
    entry.provinceShown = true;
    // The selector's full text, the bare name and the letter with blanks name one province. Each
    // pass replaces sr5xyz.cbr, so the log read below belongs to the current spelling.
    for (const char* province : {"R - Mazowieckie", "mazowieckie", " r "}) {
        SCOPED_TRACE(province);
        entry.provinceText = province;
        const RunOutcome outcome = test::runConversion(entry);
        ASSERT_EQ(outcome.failure, "");
        EXPECT_EQ(outcome.outputPath, dir.file("sr5xyz.cbr"));
        const std::string log = test::readFile(*outcome.outputPath);
        EXPECT_NE(log.find("\r\nCALLSIGN: SR5XYZ\r\n"), std::string::npos);
        // The letter stands where the listing's serial number 157 would otherwise go.
        EXPECT_NE(
            log.find(
                "\r\nQSO:  7085 PH 2004-04-04 0712 SR5XYZ        59       R QQ1AAA        59     057\r\n"),
            std::string::npos)
            << log;
    }
}

TEST(ConversionRun, ReplacesAnEarlierOutputAndStartsEachRunWithoutADate) {
    TempDir dir;
    test::writeFile(dir.file("log.txt"), "    57  2004-04-04 0714\r\n    58             0715\r\n");
    test::writeFile(dir.file("qq1aaa.cbr"), "an earlier, much longer log that must go away entirely");
    const ContestEntry entry = test::sampleEntry(dir.file("log.txt"));
    ASSERT_EQ(test::runConversion(entry).failure, "");
    const std::string first = test::readFile(dir.file("qq1aaa.cbr"));
    EXPECT_EQ(first.find("earlier"), std::string::npos);
    // Neither line of the listing has a frequency or a call. What counts here is the date, which
    // the second line lacks and takes from the one above it.
    EXPECT_NE(first.find("QSO:  PH 2004-04-04 0715QQ1AAA"), std::string::npos);

    // The same entry now meets a listing with no date at all. A date kept from the run before
    // would come out as 2004-04-04 ahead of 0715.
    test::writeFile(dir.file("log.txt"), "    58             0715\r\n");
    ASSERT_EQ(test::runConversion(entry).failure, "");
    EXPECT_NE(test::readFile(dir.file("qq1aaa.cbr")).find("QSO:  PH 0715QQ1AAA"), std::string::npos);
}

TEST(ConversionRun, MissingSourceFailsBeforeAnySinkCall) {
    TempDir dir;
    const RunOutcome outcome = test::runConversion(test::sampleEntry(dir.file("log.txt")));
    EXPECT_EQ(outcome.failure, "File not found");
    // Not even the range is set, so no progress begins for a run that cannot start, and the folder
    // stays empty.
    EXPECT_TRUE(outcome.calls.empty());
    EXPECT_TRUE(dir.names().empty());
}

// The derived output path names the source itself: the run must not touch the source.
TEST(ConversionRun, OutputThatWouldReplaceTheSourceFails) {
    TempDir dir;
    const std::string listing = "    57  2004-04-04 0714\r\n    58             0715\r\n";
    // The sample call QQ1AAA gives qq1aaa.cbr, the name this listing already has.
    test::writeFile(dir.file("qq1aaa.cbr"), listing);
    test::writeFile(dir.file("target.cbr"), "an earlier log");
    // Windows lets only administrators (or developer mode) make a symbolic link.
    std::error_code noLink;
    // The overload with an error code reports a refusal instead of throwing, so the other two
    // cases still run where links are not allowed.
    fs::create_symlink(dir.file("qq1aaa.cbr"), dir.file("link.txt"), noLink);
    const std::vector<std::string> names =
        noLink ? std::vector<std::string>{"qq1aaa.cbr", "target.cbr"}
               : std::vector<std::string>{"link.txt", "qq1aaa.cbr", "target.cbr"};

    // The second path differs as text and the third even in its file name, so comparing strings
    // would miss both; the run has to find out whether they lead to the same file.
    struct {
        const char* tag;
        std::string source;
    } const cases[] = {
        {"same path", dir.file("qq1aaa.cbr")},
        {"same file by another path", dir.path().string() + "/./qq1aaa.cbr"},
        {"symbolic link to the output", dir.file("link.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        if (noLink && c.source == dir.file("link.txt"))
            continue;
        const RunOutcome outcome = test::runConversion(test::sampleEntry(c.source));
        EXPECT_EQ(outcome.failure, "Output file would replace the source file");
        EXPECT_EQ(outcome.calls, (std::vector<std::string>{"range 0 2"}));
        EXPECT_EQ(test::readFile(dir.file("qq1aaa.cbr")), listing);
        EXPECT_EQ(dir.names(), names);
    }
}

// The log is written from the bytes that were checked. A listing saved again after its check
// (while the warning was open), another file put in its place, or one written to while the
// log is made stops the conversion, and an earlier log stays as it was.
TEST(ConversionRun, ListingChangedSinceItsCheckStopsBeforeTheLogReplacesAnother) {
    const std::string listing = "   157  2004-04-04 0712     7085 SSB QQ1AAA         59  59 057  \r\n"
                                "   158             0713     7086 SSB QQ2AAA         59  59 058  \r\n"
                                "   159             0714     7087 SSB QQ3AAA         59  59 059  \r\n";
    const std::string qsoLine = "   160             0715     7088 SSB QQ4AAA         59  59 060  \r\n";
    // Moves the time stamp on by two seconds, so the change shows even where the file system keeps
    // coarse times and the write falls into the same tick.
    const auto later = [](const std::string& path) {
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    };
    struct Case {
        const char* tag;
        // Both hooks receive the path of the listing, not its text, and an empty one means that
        // nothing happens at that point.
        std::function<void(const std::string& listing)> afterCheck;
        std::function<void(const std::string& listing)> whileConverting;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> beforeAnyLine = {"range 0 3"};
    const Case cases[] = {
        {"saved again with a QSO more",
         [&](const std::string& path) { test::writeFile(path, listing + qsoLine); },
         {},
         {"range 0 4"}},
        {"saved again as long, later",
         [&](const std::string& path) {
             // Overwrites one byte, the first A after the digit, so QQ1AAA becomes QQ1XAA. Size
             // and line count stay as they were, so neither can give the change away.
             std::string changed = listing;
             changed[40] = 'X';
             test::writeFile(path, changed);
             later(path);
         },
         {},
         beforeAnyLine},
        {"another file in its place, the same bytes at the same time",
         [&](const std::string& path) {
             // The time is copied before the rename, while path still names the old file.
             // Afterwards bytes, size and time agree, and what differs is the file itself.
             test::writeFile(path + ".new", listing);
             fs::last_write_time(path + ".new", fs::last_write_time(path));
             fs::rename(path + ".new", path);
         },
         {},
         beforeAnyLine},
        {"written to while the log is made",
         {},
         [&](const std::string& path) {
             // The unnamed stream is closed at the end of this statement, so the line is in the
             // file before its time is moved on.
             std::ofstream(path, std::ios::binary | std::ios::app) << qsoLine;
             later(path);
         },
         // The line written meanwhile is read too: the log would hold a QSO never checked.
         {"range 0 3", "show", "pos 1", "pos 2", "pos 3", "pos 4", "hide"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        TempDir dir;
        const std::string source = dir.file("log.txt");
        test::writeFile(source, listing);
        test::writeFile(dir.file("qq1aaa.cbr"), "the earlier log");
        const ContestEntry entry = test::sampleEntry(source);
        ContestScore score(entry);
        // The findings are of no interest here; what counts is checked.listing, which ties the run
        // to the bytes that the check has read.
        const ListingCheckCount checked = checkListing(source, entry, score, [](const Finding&) {});
        if (c.afterCheck)
            c.afterCheck(source);
        const RunOutcome outcome = test::runConversion(
            entry,
            [&](test::RecordingSink& sink) {
                if (c.whileConverting)
                    sink.onPosition = [&](std::int64_t position) {
                        // Acts at the second of three lines, when the run is already reading but
                        // not yet at the end, so the appended line is still picked up as pos 4.
                        if (position == 2)
                            c.whileConverting(source);
                    };
            },
            checked.listing);
        EXPECT_EQ(outcome.failure, kListingChanged);
        EXPECT_EQ(outcome.calls, c.calls);
        // The refusal has to come before the new log takes the old one's place, even when the run
        // has already gone through all the lines.
        EXPECT_EQ(test::readFile(dir.file("qq1aaa.cbr")), "the earlier log");
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"log.txt", "qq1aaa.cbr"}));
    }

    // Unchanged, it converts; and without a check, the run's own first pass stands for it.
    TempDir dir;
    test::writeFile(dir.file("log.txt"), listing);
    const ContestEntry entry = test::sampleEntry(dir.file("log.txt"));
    ContestScore score(entry);
    const ListingCheckCount checked = checkListing(dir.file("log.txt"), entry, score, [](const Finding&) {});
    EXPECT_EQ(test::runConversion(entry, {}, checked.listing).failure, "");
    // No checked listing is handed over. The file grows when the range is set, after the first
    // pass has counted its lines, and the run must notice that by itself.
    const RunOutcome unchecked = test::runConversion(entry, [&](test::RecordingSink& sink) {
        sink.onSetRange = [&] { test::writeFile(dir.file("log.txt"), listing + qsoLine); };
    });
    EXPECT_EQ(unchecked.failure, kListingChanged);
}

// The check itself reads the listing twice: a listing saved again between its passes would
// have its wrong dates counted in other bytes than those it reports.
TEST(ListingCheck, ListingChangedBetweenItsPassesIsAFailure) {
    TempDir dir;
    const std::string source = dir.file("log.txt");
    // No frequency: a finding on the first line, reported while the second pass reads it.
    test::writeFile(source, "   157  2004-04-04 0712           SSB QQ1AAA         59  59 057  \r\n");
    const ContestEntry entry = test::sampleEntry(source);
    ContestScore score(entry);
    try {
        (void)checkListing(source, entry, score, [&](const Finding&) {
            // Appends a blank line from inside the report of a finding. The stream closes in the
            // same statement, so the bytes are in the file before the pass goes on.
            std::ofstream(source, std::ios::binary | std::ios::app) << "\r\n";
        });
        ADD_FAILURE() << "checked";
    } catch (const IoError& failure) {
        EXPECT_STREQ(failure.what(), kListingChanged);
    }
}

struct PathCase {
    const char* tag;
    const char* source;
    const char* callSign;
    const char* expected;
};

TEST(OutputPathFor, Table) {
    // The paths need not exist, and both kinds of separator count on each platform. A replaced
    // character becomes one underscore; a reserved device name gets one after it, before a dot, so
    // AUX.P gives aux_.p.cbr. PRN/P turns into prn_p, which is no device name, and needs no more.
    // Bytes beyond ASCII are neither lowered nor replaced. A path that ends in a separator loses
    // its last folder: /l/logs/ gives /l/qq1a.cbr.
    const PathCase cases[] = {
        {"backslash folder", "C:\\Contest\\log.txt", "QQ1AAA/P", "C:\\Contest\\qq1aaa_p.cbr"},
        {"nested backslash folders", "D:\\Logs\\2004\\spdx.txt", "QQ9ZZ", "D:\\Logs\\2004\\qq9zz.cbr"},
        {"slash folder", "/home/op/logs/spdx.txt", "QQ9ZZ", "/home/op/logs/qq9zz.cbr"},
        {"dots and blanks in folders", "/home/op/my logs.2004/spdx.v2.txt", "QQ9ZZ",
         "/home/op/my logs.2004/qq9zz.cbr"},
        {"every slash and backslash", "/l/x.txt", "QQ1/QQ9ZZ/M\\X", "/l/qq1_qq9zz_m_x.cbr"},
        {"every character Windows forbids", "/l/x.txt", "A:B*C?D\"E<F>G|H", "/l/a_b_c_d_e_f_g_h.cbr"},
        {"control characters", "/l/x.txt", "Q\x01Q\tQ\x1f\x7f", "/l/q_q_q_\x7f.cbr"},
        {"device names Windows keeps", "/l/x.txt", "CON", "/l/con_.cbr"},
        {"device names in any case", "/l/x.txt", "nUl", "/l/nul_.cbr"},
        {"numbered devices", "C:\\Logs\\x.txt", "COM1", "C:\\Logs\\com1_.cbr"},
        {"the ninth printer", "/l/x.txt", "lpt9", "/l/lpt9_.cbr"},
        {"a device name before a dot", "/l/x.txt", "AUX.P", "/l/aux_.p.cbr"},
        {"no tenth port", "/l/x.txt", "COM10", "/l/com10.cbr"},
        {"no port zero", "/l/x.txt", "LPT0", "/l/lpt0.cbr"},
        {"a device name inside a call", "/l/x.txt", "PRN/P", "/l/prn_p.cbr"},
        {"only A to Z lowered", "/l/x.txt",
         "QQ1\xa3\xd3"
         "Ab",
         "/l/qq1\xa3\xd3"
         "ab.cbr"},
        {"trailing separator ignored", "/l/logs/", "QQ1A", "/l/qq1a.cbr"},
        {"bare file name", "spdx.txt", "QQ1A", "qq1a.cbr"},
        {"separator only", "/", "QQ1A", "qq1a.cbr"},
        {"separator first", "/x", "QQ1A", "/qq1a.cbr"},
        {"empty source", "", "QQ1A", "qq1a.cbr"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(outputPathFor(c.source, c.callSign), c.expected);
    }
}

} // namespace
} // namespace quenlo
