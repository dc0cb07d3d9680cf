// The checked conversion's two reads of arbitrary listings, for entries of both contests, home
// and foreign, with a country file that places some calls and not others: the tally's tables
// of calls, the packed call keys and the reasons' store, all fed by the listing. Whatever the
// listing holds:
//   - every QSO line (neither blank nor behind a Ctrl-Z) is in the reasons' store once, in
//     order, with its listing line;
//   - the bands add up to the total, and no band counts more QSOs than there are QSO lines;
//   - every stored reason is worded;
//   - the findings come in line order (but for what a reader of another kind of source left
//     out, which it says last);
//   - the log is the same with the check as without, and its QSO lines start at the line the
//     pass names.
//
// An input that reads as an ADIF file or a Cabrillo log is read so, and its QSO lines must come
// in the order of its lines.
//
// Input: from the end, the category options, whether the station is at home, how the fake
// country file places calls; the rest is the listing. Works in a folder of this process's own
// under $TMPDIR (default /tmp).

#include "checked_conversion.h"
#include "contest/call_country.h"
#include "fuzz_check.h"
#include "platform/io_error.h"
#include "source/source_kind.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quenlo;
using quenlo::fuzz::check;

const fs::path& folder() {
    static const fs::path path = [] {
        const char* tmp = std::getenv("TMPDIR");
        fs::path made =
            fs::path(tmp && *tmp ? tmp : "/tmp") / ("quenlo-checked-pass-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return path;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A country file of the fuzzer's own: a call's first byte decides its entity and continent,
// and a byte the input picks places nothing. Poland, Russia and Belarus among the entities.
CountryLookup fakeCountries(std::uint8_t unplacedBelow) {
    return [unplacedBelow](std::string_view call) -> std::optional<CallCountry> {
        if (call.empty() || static_cast<std::uint8_t>(call[0]) < unplacedBelow)
            return std::nullopt;
        constexpr int kEntities[] = {269, 54, 15, 126, 27, 230, 291, 1, 999, 1500};
        constexpr const char* kContinents[] = {"EU", "AS", "AF", "NA", "SA", "OC", "AN"};
        const auto byte = static_cast<unsigned char>(call.back());
        CallCountry country;
        country.dxcc = kEntities[byte % std::size(kEntities)];
        const char* continent = kContinents[(byte / 10) % std::size(kContinents)];
        country.continent[0] = continent[0];
        country.continent[1] = continent[1];
        return country;
    };
}

// The listing lines a conversion makes QSO lines of: neither blank (blanks and TABs) nor at or
// after the first Ctrl-Z; a UTF-8 byte-order mark at the start is no data.
std::vector<std::int64_t> qsoLinesOf(std::string_view listing) {
    if (listing.substr(0, 3) == "\xEF\xBB\xBF")
        listing.remove_prefix(3);
    listing = listing.substr(0, listing.find('\x1a'));
    std::vector<std::int64_t> lines;
    std::int64_t number = 0;
    std::size_t at = 0;
    while (at <= listing.size()) {
        std::size_t end = listing.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = listing.size();
        ++number;
        const std::string_view line = listing.substr(at, end - at);
        if (line.find_first_not_of(" \t") != std::string_view::npos)
            lines.push_back(number);
        if (end == listing.size())
            break;
        at = end + (listing.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (at == listing.size())
            break;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ContestEntry entry;
    quenlo::fuzz::takeCategoryOptions(input, entry);
    const bool home = input.ConsumeBool();
    const auto unplacedBelow = input.ConsumeIntegral<std::uint8_t>();
    const std::string listing = input.ConsumeRemainingBytesAsString();

    entry.callSign = home ? "SP5ZZZ" : "DL5ZZZ";
    entry.fullName = "Jan Nowak";
    entry.street = "Prosta 1";
    entry.operators = "SP5ZZZ DL5ZZZ";
    entry.provinceShown = home;
    entry.provinceText = home ? "R - Mazowieckie" : "";
    entry.sourcePath = (folder() / "listing.txt").string();
    {
        std::ofstream out(entry.sourcePath, std::ios::binary | std::ios::trunc);
        out << listing;
    }

    if (sourceKindOfStart(listing) == SourceKind::Adx) {
        try {
            ContestScore score(entry);
            const CheckedConversion conversion(entry, {&score, nullptr});
            check(false, "ADIF's XML form is refused");
        } catch (const IoError&) {
        }
        return 0;
    }
    std::string logs[2];
    for (int withCheck = 0; withCheck < 2; ++withCheck) {
        ContestScore score(entry, fakeCountries(unplacedBelow));
        UnscoredQsos unscored = unscoredQsosFor(entry);
        CheckedConversion conversion(entry, {&score, &unscored});

        struct : ProgressSink {
            void setRange(std::int64_t, std::int64_t) override {}
            void show() override {}
            void setPosition(std::int64_t) override {}
            void hide() override {}
        } sink;
        std::int64_t lastFindingLine = 0;
        const FindingHandler report = [&](const Finding& finding) {
            check(!finding.message.empty(), "every finding is worded");
            // What a reader left out is said last, once, at the line of the first it left out.
            if (finding.kind == FindingKind::AdifRecordsLeftOut ||
                finding.kind == FindingKind::CabrilloQsosLeftOut)
                return;
            check(finding.line >= lastFindingLine, "the findings come in line order");
            lastFindingLine = finding.line;
        };
        conversion.writeLog(claimedScoreFor("0", score.score()), sink, withCheck ? &report : nullptr);
        const std::int64_t first = conversion.firstQsoLogLine();
        logs[withCheck] = readAll(conversion.commit());

        // A listing's QSO lines are known from its bytes; another kind of source's come in the
        // order of its lines.
        const bool isListing = sourceKindOfStart(listing) == SourceKind::Listing;
        const std::vector<std::int64_t> expected = qsoLinesOf(listing);
        check(!isListing || unscored.qsoLines() == static_cast<std::int64_t>(expected.size()),
              "every QSO line is in the reasons' store once");
        for (std::int64_t qso = 0; qso < unscored.qsoLines(); ++qso) {
            check(isListing ? unscored.listingLineOf(qso) == expected[static_cast<std::size_t>(qso)]
                            : qso == 0 || unscored.listingLineOf(qso) > unscored.listingLineOf(qso - 1),
                  "the reasons' store keeps the QSO lines in order, each with its listing line");
            const QsoReasons reasons = unscored.reasonsAt(qso);
            for (const Reason reason : kReasons) {
                if (!reasons.has(reason))
                    continue;
                std::string words;
                unscored.words().append(words, reason, reasons, {});
                check(!words.empty(), "every stored reason is worded");
            }
            check((unscored.reasonsOf(qso) == 0) == unscored.wordsOf(qso, "; ").empty(),
                  "a QSO line has words exactly when it has reasons");
        }

        BandTally sum;
        for (const ContestBandInfo& info : kContestBands) {
            const BandTally& row = score.band(info.band);
            check(row.qsos <= unscored.qsoLines() && row.duplicates <= row.qsos,
                  "a band counts no more than it has");
            sum.qsos += row.qsos;
            sum.duplicates += row.duplicates;
            sum.points += row.points;
            sum.multipliers += row.multipliers;
        }
        check(sum == score.total(), "the bands add up to the total");

        // The log's lines from the named one on are the QSO lines, then END-OF-LOG:.
        std::int64_t line = 0;
        std::size_t at = 0;
        while (line < first) {
            at = logs[withCheck].find("\r\n", at) + 2;
            ++line;
        }
        for (std::int64_t qso = 0; qso < unscored.qsoLines(); ++qso) {
            check(logs[withCheck].compare(at, 5, "QSO: ") == 0,
                  "the QSO lines start at the line the pass names");
            at = logs[withCheck].find("\r\n", at) + 2;
        }
        check(logs[withCheck].compare(at, std::string::npos, "END-OF-LOG:\r\n") == 0,
              "END-OF-LOG: follows the last QSO line");
    }
    check(logs[0] == logs[1], "the log is the same with the check as without");
    return 0;
}
