// Times a check of a generated listing against converting it, the bar being that a check
// takes at most 1.5 times as long. Each is run three times, alternating, and the best time
// of each counts, so a slow first read from the disk does not tilt the ratio.
//
//   quenlo_bench_check [lines] [work-folder]      (defaults: 1000000, the system's temp folder)

#include "bench_support.h"
#include "quenlo_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

} // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    const fs::path folder = (argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path()) / "quenlo-bench-check";
    fs::create_directories(folder);
    const fs::path source = folder / "listing.txt";
    writeListing(source, lines);

    quenlo::ContestEntry entry;
    entry.callSign = "QQ1AAA";
    entry.fullName = "Bench";
    entry.street = "Street";
    entry.mode = quenlo::ModeChoice::CW;
    entry.sourcePath = source.string();

    double convertBest = 1e9;
    double checkBest = 1e9;
    std::int64_t findings = 0;
    try {
        for (int round = 0; round < 3; ++round) {
            SilentSink sink;
            auto start = Clock::now();
            (void)quenlo::ConversionRun().run(entry, sink);
            convertBest = std::min(convertBest, secondsSince(start));

            start = Clock::now();
            findings = quenlo::checkListing(entry.sourcePath, entry.mode, [](const quenlo::Finding&) {});
            checkBest = std::min(checkBest, secondsSince(start));
        }
    } catch (const quenlo::IoError& e) {
        std::fprintf(stderr, "bench failed: %s\n", e.what());
        return 1;
    }

    std::printf("lines            %ld (%lld findings)\n", lines, static_cast<long long>(findings));
    std::printf("conversion       %.3f s\n", convertBest);
    std::printf("check            %.3f s\n", checkBest);
    std::printf("check/conversion %.2f (at most 1.50)\n", checkBest / convertBest);
    std::printf("peak resident    %ld KiB\n", peakResidentKiB());
    fs::remove_all(folder);
    return checkBest <= 1.5 * convertBest ? 0 : 1;
}
