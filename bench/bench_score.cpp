// Times the score tally alone over QSOs held in memory, as the listing check's single pass
// feeds it, against the bar of the conversion: about 0.1 s for 1,000,000 lines. Three logs:
// a handful of calls worked again and again, a foreign station's log in which every QSO has
// a call of its own (the worst case for the table of calls), and the same for a home station,
// which asks a stand-in for the country file once per call. Each is run three times and the
// best time counts.
//
//   quenlo_bench_score [qsos]      (default: 1000000)

#include "bench_support.h"
#include "quenlo_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace quenlo::bench;
using quenlo::ContestBand;

struct Log {
    std::vector<std::string> calls;
    std::vector<std::string> exchanges;
};

Log usualLog(long qsos) {
    static const char* const kCalls[] = {"QQ1AAA", "SQ9ZZZ", "QQ2BB/P", "SP5XYZ", "QQ3CCC/MM", "HF0QQ"};
    Log log;
    for (long i = 0; i < qsos; ++i) {
        log.calls.emplace_back(kCalls[i % 6]);
        log.exchanges.emplace_back(i % 3 ? "R" : "057");
    }
    return log;
}

// Every call distinct; every other one a home call, which sends a province.
Log distinctLog(long qsos) {
    Log log;
    for (long i = 0; i < qsos; ++i) {
        log.calls.push_back((i % 2 ? "SP" : "QQ") + std::to_string(i % 10) + static_cast<char>('A' + i % 26) +
                            static_cast<char>('A' + i / 26 % 26) + std::to_string(i / 676));
        log.exchanges.emplace_back(i % 2 ? "K" : std::to_string(i % 1000));
    }
    return log;
}

// A stand-in for the country file that costs next to nothing, so the tally's own time shows.
std::optional<quenlo::CallCountry> anywhere(std::string_view call) {
    return quenlo::CallCountry{static_cast<int>(call.size() * 37 % 400), {'E', 'U'}};
}

double bestSeconds(const quenlo::ContestEntry& entry, const quenlo::CountryLookup& countries, const Log& log,
                   std::int64_t& score) {
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        quenlo::ContestScore tally(entry, countries);
        for (std::size_t i = 0; i < log.calls.size(); ++i) {
            const auto band = static_cast<ContestBand>(i % quenlo::kBandCount);
            (void)tally.add({band, i % 4 ? "CW" : "PH", log.calls[i], log.exchanges[i], 2004,
                             static_cast<std::int64_t>(i + 1)});
        }
        score = tally.score().value_or(-1);
        best = std::min(best, secondsSince(start));
    }
    return best;
}

void print(const char* log, long qsos, double seconds, std::int64_t score) {
    std::printf("%-24s %.3f s   %.0f ns a QSO   (score %lld)\n", log, seconds, seconds * 1e9 / double(qsos),
                static_cast<long long>(score));
}

} // namespace

int main(int argc, char** argv) {
    const long qsos = argc > 1 ? std::atol(argv[1]) : 1000000;
    quenlo::ContestEntry foreign;
    foreign.callSign = "QQ9BEN";
    quenlo::ContestEntry home;
    home.callSign = "SP9BEN";

    std::int64_t score = 0;
    std::printf("QSOs %ld, the bar: the conversion, about 0.1 s for 1,000,000 lines\n", qsos);
    const Log usual = usualLog(qsos);
    double seconds = bestSeconds(foreign, {}, usual, score);
    print("usual log", qsos, seconds, score);
    const Log distinct = distinctLog(qsos);
    seconds = bestSeconds(foreign, {}, distinct, score);
    print("distinct calls, foreign", qsos, seconds, score);
    seconds = bestSeconds(home, anywhere, distinct, score);
    print("distinct calls, home", qsos, seconds, score);
    std::printf("peak resident            %ld KiB\n", peakResidentKiB());
    return 0;
}
