// An ADIF file or another logger's Cabrillo log holding the same QSOs as a listing gives the
// same log, byte for byte, the same tally and the same reasons, through the same two reads.

#include "test_support.h"

#include "checked_conversion.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::TempDir;

// A foreign station's QSOs: a duplicate (the mode from the report's form), phone, a new date,
// an exchange that does not fit, a QSO abroad.
const std::string kListing = "     1  2004-04-04 0712     7025 CW  SP5ABC        599 599 R    \r\n"
                             "     2             0713     7030 SP5ABC        599 599 R    \r\n"
                             "     3             0714    14250 SSB SP6AAA         59  57 K    \r\n"
                             "     4  2004-04-05 0001    14030 CW  SP7AAA        599 599 9    \r\n"
                             "     5             0002    21025 CW  DL1ABC        579 599 001  \r\n";

// The same five QSOs as kListing, with names in both cases, with and without type letters, and one
// record broken over lines. Where a record leaves a report out, the reader has to supply the
// listing's 599; 7.03 must come out as 7030 and 071300 as 0713. The EA1AAA record belongs to
// another contest, so it must leave a finding and no QSO line.
const std::string kAdif =
    "Exported by a general logger <ADIF_VER:5>3.1.4 <PROGRAMID:4>TEST\r\n<EOH>\r\n"
    "<CALL:6>SP5ABC<QSO_DATE:8>20040404<TIME_ON:4>0712<FREQ:5>7.025<MODE:2>CW<STX:1>1<SRX_STRING:1>R"
    "<CONTEST_ID:11>SPDXContest<EOR>\r\n"
    "<call:6:S>SP5ABC<qso_date:8:D>20040404<time_on:6:T>071300<freq:4:N>7.03<mode:2>CW<stx:1>2<srx_string:1>R"
    "<contest_id:4>SPDX<eor>\r\n"
    "<CALL:6>SP6AAA\r\n<QSO_DATE:8>20040404\r\n<TIME_ON:4>0714\r\n<BAND:3>20m<FREQ:6>14.250\r\n<MODE:3>SSB"
    "<SUBMODE:3>USB<RST_SENT:2>59<RST_RCVD:2>57<STX_STRING:1>3<STATE:1>K<APP_X_NOTE:5>hello"
    "<CONTEST_ID:11>SPDXContest<EOR>\r\n"
    "<CALL:6>EA1AAA<QSO_DATE:8>20040404<TIME_ON:4>0720<BAND:3>40m<MODE:2>CW<CONTEST_ID:6>CQ-WPX<EOR>\r\n"
    "<CALL:6>SP7AAA<QSO_DATE:8>20040405<TIME_ON:4>0001<FREQ:6>14.030<MODE:2>CW<STX:1>4<SRX:1>9"
    "<CONTEST_ID:11>SPDXContest<EOR>\r\n"
    "<CALL:6>DL1ABC<QSO_DATE:8>20040405<TIME_ON:4>0002<FREQ:6>21.025<MODE:2>CW<RST_SENT:3>579<STX:1>5"
    "<SRX:3>001<CONTEST_ID:11>SPDXContest<EOR>\r\n";

// The sent call matches the DL5ABC that convert() puts in the entry. Single blanks and wide
// columns are mixed, and the first QSO ends in a transmitter number that must not reach the
// exchange.
const std::string kCabrillo = "START-OF-LOG: 3.0\r\nCONTEST: SPDX\r\nCALLSIGN: DL5ABC\r\n"
                              "QSO:  7025 CW 2004-04-04 0712 DL5ABC 599 1 SP5ABC 599 R 0\r\n"
                              "QSO:  7030 CW 2004-04-04 0713 DL5ABC        599      2 SP5ABC        599 R\r\n"
                              "QSO: 14250 PH 2004-04-04 0714 DL5ABC 59 3 SP6AAA 57 K\r\n"
                              "QSO: 14030 CW 2004-04-05 0001 DL5ABC 599 4 SP7AAA 599 9\r\n"
                              "QSO: 21025 CW 2004-04-05 0002 DL5ABC 579 5 DL1ABC 599 001\r\n"
                              "END-OF-LOG:\r\n";

// What the three sources are compared by. The findings are checked apart, since kAdif adds one for
// its record of another contest.
struct Converted {
    std::string log;
    std::vector<BandTally> rows;
    std::vector<std::uint8_t> reasons;
    std::vector<FindingKind> findings;
};

Converted convert(const std::string& name, const std::string& bytes) {
    TempDir dir;
    const std::string source = dir.file(name);
    test::writeFile(source, bytes);
    ContestEntry entry = test::sampleEntry(source);
    // Turns the sample entry into the foreign station of the data, with no province left over, so
    // what it sends is the QSO's number.
    entry.callSign = "DL5ABC";
    entry.fileNameCallSign.clear();
    entry.provinceShown = false;
    entry.provinceText.clear();
    ContestScore score(entry);
    UnscoredQsos unscored = unscoredQsosFor(entry);
    // The first read is done by the constructor: the score must be complete before its total goes
    // into the claimed score below, ahead of the second read in writeLog.
    CheckedConversion conversion(entry, {&score, &unscored});
    test::RecordingSink sink;
    Converted converted;
    const FindingHandler report = [&](const Finding& finding) { converted.findings.push_back(finding.kind); };
    conversion.writeLog(claimedScoreFor("0", score.score()), sink, &report);
    // commit() hands back the path of the finished log, which has to be read while dir still
    // exists.
    converted.log = test::readFile(conversion.commit());
    for (const ContestBandInfo& info : kContestBands)
        converted.rows.push_back(score.band(info.band));
    for (std::int64_t qso = 0; qso < unscored.qsoLines(); ++qso)
        converted.reasons.push_back(unscored.reasonsOf(qso));
    return converted;
}

TEST(OtherSources, GiveTheListingsLogTallyAndReasons) {
    const Converted listing = convert("spdx.txt", kListing);
    ASSERT_EQ(listing.reasons.size(), 5u);
    EXPECT_NE(listing.reasons[1], 0); // the duplicate
    // The 9 from SP7AAA, where a province letter is due, makes the one finding.
    EXPECT_EQ(listing.findings, std::vector<FindingKind>{FindingKind::NoProvinceLetter});
    // Findings stay out of this loop, because the ADIF file gives a second kind, which the next
    // test checks.
    for (const auto& [name, bytes] : {std::pair{"spdx.adi", kAdif}, std::pair{"other.cbr", kCabrillo}}) {
        SCOPED_TRACE(name);
        const Converted other = convert(name, bytes);
        EXPECT_EQ(other.log, listing.log);
        EXPECT_EQ(other.rows, listing.rows);
        EXPECT_EQ(other.reasons, listing.reasons);
    }
}

TEST(OtherSources, AdifRecordsOfOtherContestsAreSaidOnceAndAdxIsRefused) {
    const Converted adif = convert("spdx.adi", kAdif);
    EXPECT_EQ(adif.findings,
              (std::vector<FindingKind>{FindingKind::NoProvinceLetter, FindingKind::AdifRecordsLeftOut}));

    TempDir dir;
    const std::string source = dir.file("spdx.adx");
    test::writeFile(source, "<?xml version=\"1.0\"?>\r\n<ADX><HEADER></HEADER><RECORDS></RECORDS></ADX>\r\n");
    ContestEntry entry = test::sampleEntry(source);
    ContestScore score(entry);
    try {
        // The refusal has to come from the constructor, before there is anything to write or
        // commit; ADD_FAILURE is reached just when nothing was thrown.
        CheckedConversion conversion(entry, {&score, nullptr});
        ADD_FAILURE() << "ADX read";
    } catch (const IoError& failure) {
        EXPECT_NE(std::string(failure.what()).find("ADX"), std::string::npos) << failure.what();
    }
    // No log and no temporary file may remain beside the source.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"spdx.adx"});
}

} // namespace
} // namespace quenlo
