// Times a check of a generated listing against converting it, the bar being that a check
// takes at most 1.5 times as long. Each is run three times, alternating, and the best time
// of each counts, so a slow first read from the disk does not tilt the ratio. Two listings:
// the benchmark's usual one, which works a handful of calls, and one in which every QSO
// has a call of its own, the worst case for the duplicate test.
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
    std::int64_t findings = 0;
};

Times measure(const quenlo::ContestEntry& entry) {
    Times best;
    for (int round = 0; round < 3; ++round) {
        SilentSink sink;
        auto start = Clock::now();
        (void)quenlo::ConversionRun().run(entry, sink);
        best.conversion = std::min(best.conversion, secondsSince(start));

        start = Clock::now();
        best.findings =
            quenlo::checkListing(entry.sourcePath, entry.mode, [](const quenlo::Finding&) {}).findings;
        best.check = std::min(best.check, secondsSince(start));
    }
    return best;
}

void print(const char* listing, const Times& times) {
    std::printf("%-15s conversion %.3f s   check %.3f s (%lld findings)   check/conversion %.2f\n", listing,
                times.conversion, times.check, static_cast<long long>(times.findings),
                times.check / times.conversion);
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

    std::printf("lines %ld, the bar: check/conversion at most 1.50\n", lines);
    print("usual listing", usual);
    print("distinct calls", worst);
    std::printf("peak resident   %ld KiB\n", peakResidentKiB());
    fs::remove_all(folder);
    return usual.check <= 1.5 * usual.conversion ? 0 : 1;
}
