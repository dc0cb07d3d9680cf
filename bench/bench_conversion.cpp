// Converts a generated listing of N lines and prints throughput and peak memory beside the
// "floor": the time to read the same source twice, write a file of the output's size and
// flush it to the disk once, which is the least any two-pass converter has to do.
//
//   quenlo_bench [lines] [work-folder]      (defaults: 1000000, the system's temp folder)

#include "bench_support.h"
#include "quenlo_engine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quenlo::bench;

class CountingSink : public quenlo::ProgressSink {
public:
    void setRange(std::int64_t, std::int64_t maximum) override { m_maximum = maximum; }
    void show() override {}
    void setPosition(std::int64_t position) override { m_last = position; }
    void hide() override {}
    std::int64_t m_maximum = 0;
    std::int64_t m_last = 0;
};

} // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    const fs::path folder = (argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path()) / "quenlo-bench";
    fs::create_directories(folder);
    const fs::path source = folder / "listing.txt";
    writeListing(source, lines);

    const quenlo::ContestEntry entry = benchEntry(source);

    CountingSink sink;
    const auto start = Clock::now();
    std::string output;
    try {
        output = quenlo::ConversionRun().run(entry, sink);
    } catch (const quenlo::IoError& e) {
        std::fprintf(stderr, "conversion failed: %s\n", e.what());
        return 1;
    }
    const double ours = secondsSince(start);
    const long peak = peakResidentKiB();

    const std::uintmax_t sourceBytes = fs::file_size(source);
    const std::uintmax_t outputBytes = fs::file_size(output);
    const double floor = floorSeconds(source, outputBytes, folder / "floor.out");

    std::printf("lines            %ld (progress %lld of %lld)\n", lines, static_cast<long long>(sink.m_last),
                static_cast<long long>(sink.m_maximum));
    std::printf("source / output  %.1f MB / %.1f MB\n", sourceBytes / 1e6, outputBytes / 1e6);
    std::printf("conversion       %.3f s   %.0f lines/s   %.1f MB/s of source\n", ours, lines / ours,
                sourceBytes / 1e6 / ours);
    std::printf("floor            %.3f s   (read source twice, write output size, one fsync)\n", floor);
    std::printf("ratio to floor   %.2f\n", ours / floor);
    std::printf("peak resident    %ld KiB\n", peak);
    fs::remove_all(folder);
    return 0;
}
