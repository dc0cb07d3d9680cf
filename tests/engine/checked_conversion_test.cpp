// A conversion checked and scored on the way: the log waits in a temporary beside it until
// the caller commits it, and an earlier log survives every way of not committing.

#include "test_support.h"

#include "checked_conversion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace quenlo {
namespace {

using test::TempDir;

const std::string kEarlierLog = "the earlier log";

// CW QSO lines of a foreign station: a duplicate on line 3, a blank line 2, and two lines a
// Ctrl-Z drops.
const std::string kListing = "     1  2004-04-04 0712    14025 SP5ABC        599 599 R    \r\n"
                             "   \r\n"
                             "     2             0713    14026 SP5ABC        599 599 R    \r\n"
                             "     3             0714    14027 SP6ABC        599 599 K    \r\n"
                             "\x1a     4             0715    14028 SP7ABC        599 599 K    \r\n"
                             "     5             0716    14029 SP8ABC        599 599 K    \r\n";

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct Scene {
    Scene() {
        test::writeFile(source, kListing);
        test::writeFile(log, kEarlierLog);
        entry = test::sampleEntry(source);
        entry.callSign = "DL5ABC";
        entry.fileNameCallSign.clear();
        entry.provinceShown = false;
        entry.provinceText.clear();
    }
    TempDir dir;
    std::string source = dir.file("log.txt");
    std::string log = dir.file("dl5abc.cbr");
    ContestEntry entry;
};

TEST(CheckedConversion, WrittenButNotCommittedLeavesTheEarlierLog) {
    Scene scene;
    {
        ContestScore score(scene.entry);
        CheckedConversion conversion(scene.entry, {&score, nullptr});
        test::RecordingSink sink;
        std::vector<FindingKind> findings;
        const FindingHandler report = [&](const Finding& finding) { findings.push_back(finding.kind); };
        const ListingCheckCount count = conversion.writeLog("0", sink, &report);
        EXPECT_EQ(findings, std::vector<FindingKind>{FindingKind::DataAfterCtrlZ});
        EXPECT_EQ(count.lines, 4);
        EXPECT_EQ(sink.calls, test::successfulCalls(4));
        // The temporary beside the log is all there is of it so far.
        EXPECT_EQ(test::readFile(scene.log), kEarlierLog);
        EXPECT_EQ(scene.dir.names().size(), 3u);
    }
    EXPECT_EQ(test::readFile(scene.log), kEarlierLog);
    EXPECT_EQ(scene.dir.names(), (std::vector<std::string>{"dl5abc.cbr", "log.txt"}));
}

TEST(CheckedConversion, ListingChangedAfterThePassStopsTheCommit) {
    const auto saveAgain = [](const std::string& path) { test::writeFile(path, kListing + "\r\n"); };
    const auto touch = [](const std::string& path) {
        std::filesystem::last_write_time(path,
                                         std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    };
    for (const auto& change : {std::function<void(const std::string&)>(saveAgain),
                               std::function<void(const std::string&)>(touch)}) {
        Scene scene;
        ContestScore score(scene.entry);
        CheckedConversion conversion(scene.entry, {&score, nullptr});
        test::RecordingSink sink;
        conversion.writeLog("0", sink);
        change(scene.source);
        try {
            (void)conversion.commit();
            ADD_FAILURE() << "committed";
        } catch (const IoError& failure) {
            EXPECT_STREQ(failure.what(), kListingChanged);
        }
        EXPECT_EQ(test::readFile(scene.log), kEarlierLog);
    }
}

TEST(CheckedConversion, ListingChangedBetweenThePassesStopsTheSecond) {
    Scene scene;
    ContestScore score(scene.entry);
    CheckedConversion conversion(scene.entry, {&score, nullptr});
    test::writeFile(scene.source,
                    kListing + "     6             0717    14030 SP9ABC        599 599 K    \r\n");
    test::RecordingSink sink;
    EXPECT_THROW(conversion.writeLog("0", sink), IoError);
    EXPECT_EQ(sink.calls, std::vector<std::string>{"range 0 4"});
    EXPECT_EQ(test::readFile(scene.log), kEarlierLog);
    EXPECT_EQ(scene.dir.names(), (std::vector<std::string>{"dl5abc.cbr", "log.txt"}));
}

// The log's line of each QSO comes from the pass: the QSO lines follow the header, one for each
// listing line that is neither blank nor behind the Ctrl-Z, in the order of the reasons' store.
TEST(CheckedConversion, NamesTheLogLineOfEachQso) {
    Scene scene;
    ContestScore score(scene.entry);
    UnscoredQsos unscored = unscoredQsosFor(scene.entry);
    CheckedConversion conversion(scene.entry, {&score, &unscored});
    EXPECT_EQ(conversion.firstQsoLogLine(), -1);
    test::RecordingSink sink;
    conversion.writeLog(claimedScoreFor("0", score.score()), sink);
    const std::int64_t first = conversion.firstQsoLogLine();
    const std::string path = conversion.commit();
    const std::vector<std::string> lines = linesOf(test::readFile(path));
    ASSERT_EQ(unscored.qsoLines(), 3);
    ASSERT_EQ(static_cast<std::int64_t>(lines.size()), first + 3 + 1);
    EXPECT_EQ(lines[static_cast<std::size_t>(first - 1)].rfind("SOAPBOX: ", 0), 0u);
    const char* const kHz[] = {"14025", "14026", "14027"};
    for (std::int64_t qso = 0; qso < 3; ++qso)
        EXPECT_EQ(lines[static_cast<std::size_t>(first + qso)].substr(0, 10),
                  std::string("QSO: ") + kHz[qso]);
    EXPECT_EQ(unscored.listingLineOf(1), 3);
    EXPECT_NE(unscored.reasonsOf(1), 0); // the duplicate
    EXPECT_EQ(lines.back(), "END-OF-LOG:\r");
    // The claimed score came from the first read: 2 QSOs with home stations, 3 points each,
    // and two provinces.
    EXPECT_NE(test::readFile(path).find("CLAIMED-SCORE: 12\r\n"), std::string::npos);
}

// The check changes nothing of what is written.
TEST(CheckedConversion, LogIsTheSameWithTheCheckAsWithout) {
    std::string logs[2];
    for (int withCheck = 0; withCheck < 2; ++withCheck) {
        Scene scene;
        ContestScore score(scene.entry);
        CheckedConversion conversion(scene.entry, {&score, nullptr});
        test::RecordingSink sink;
        const FindingHandler ignore = [](const Finding&) {};
        conversion.writeLog("0", sink, withCheck ? &ignore : nullptr);
        logs[withCheck] = test::readFile(conversion.commit());
    }
    EXPECT_EQ(logs[0], logs[1]);
}

} // namespace
} // namespace quenlo
