// Times a check of a generated listing against converting it: the check alone (--check),
// and the check with the entry, whose one pass also tallies the score (--summary, and the
// window's Convert before it converts); the bars are that the pass with the score takes at
// most the conversion's time, and --summary at most 1.2 times it. Each is run three times,
// alternating, and the best time of each counts, so a slow first read from the disk does not
// tilt the ratio; the floor of a conversion is measured in the same run. Two listings: the
// benchmark's usual one, which works a handful of calls, and one in which every QSO has a
// call of its own, the worst case for the score's table of calls.
//
//   quenlo_bench_check [lines] [work-folder]      (defaults: 1000000, the system's temp folder)

#include "bench_support.h"
#include "quenlo_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace quenlo::bench;

class SilentSink : public quenlo::ProgressSink {
public:
    void setRange(std::int64_t, std::int64_t) override {}
    void show() override {}
    void setPosition(std::int64_t) override {}
    void hide() override {}
};

struct Times {
    double conversion = 1e9;
    double check = 1e9;
    double scored = 1e9;
    double floor = 1e9;
    std::int64_t findings = 0;
};

Times measure(const quenlo::ContestEntry& entry) {
    Times best;
    std::string log;
    for (int round = 0; round < 3; ++round) {
        SilentSink sink;
        auto start = Clock::now();
        log = quenlo::ConversionRun().run(entry, sink);
        best.conversion = std::min(best.conversion, secondsSince(start));

        start = Clock::now();
        quenlo::ContestScore score(entry);
        (void)quenlo::checkListing(entry.sourcePath, entry, score, [](const quenlo::Finding&) {});
        best.scored = std::min(best.scored, secondsSince(start));

        start = Clock::now();
        best.findings =
            quenlo::checkListing(entry.sourcePath, entry.mode, [](const quenlo::Finding&) {}).findings;
        best.check = std::min(best.check, secondsSince(start));
    }
    // Apart from the rounds: the floor's flush to the disk would slow the reads that follow it.
    for (int round = 0; round < 3; ++round)
        best.floor = std::min(best.floor, floorSeconds(entry.sourcePath, fs::file_size(log),
                                                       fs::path(log).replace_extension(".floor")));
    return best;
}

void print(const char* listing, const Times& times) {
    std::printf(
        "%-15s floor %.3f s   conversion %.3f s   check %.3f s (%lld findings)   check with score %.3f s\n"
        "%-15s check/conversion %.2f   check with score/conversion %.2f\n",
        listing, times.floor, times.conversion, times.check, static_cast<long long>(times.findings),
        times.scored, "", times.check / times.conversion, times.scored / times.conversion);
}

} // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    const fs::path folder = (argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path()) / "quenlo-bench-check";
    fs::create_directories(folder);
    const fs::path source = folder / "listing.txt";
    writeListing(source, lines);
    const fs::path distinct = folder / "distinct.txt";
    writeCleanListing(distinct, lines);

    quenlo::ContestEntry entry = benchEntry(source);
    Times usual;
    Times worst;
    try {
        entry.sourcePath = source.string();
        usual = measure(entry);
        entry.sourcePath = distinct.string();
        worst = measure(entry);
    } catch (const quenlo::IoError& e) {
        std::fprintf(stderr, "bench failed: %s\n", e.what());
        return 1;
    }

    std::printf(
        "lines %ld, the bars: check with score/conversion at most 1.00 (--summary, which is that pass, "
        "at most 1.20)\n",
        lines);
    print("usual listing", usual);
    print("distinct calls", worst);
    std::printf("peak resident   %ld KiB\n", peakResidentKiB());
    fs::remove_all(folder);
    return usual.scored <= 1.2 * usual.conversion ? 0 : 1;
}
