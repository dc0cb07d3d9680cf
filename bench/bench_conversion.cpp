// Converts a generated listing of N lines and prints throughput and peak memory beside the
// "floor": the time to read the same source twice and write a file of the output's size,
// which is the least any two-pass converter has to do.
//
//   quenlo_bench [lines] [work-folder]      (defaults: 1000000, the system's temp folder)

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
using Clock = std::chrono::steady_clock;

class CountingSink : public quenlo::ProgressSink {
public:
    void setRange(std::int64_t, std::int64_t maximum) override { m_maximum = maximum; }
    void show() override {}
    void setPosition(std::int64_t position) override { m_last = position; }
    void hide() override {}
    std::int64_t m_maximum = 0;
    std::int64_t m_last = 0;
};

// A listing as the logger exports it: a new date every few hundred QSOs and eleven blanks
// on the lines between, a mode token on some lines, and now and then a short line.
void writeListing(const fs::path& path, long lines) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror("listing");
        std::exit(1);
    }
    static const char* const kTokens[] = {"", "CW  ", "SSB ", "", "LSB ", "USB ", "FSK ", ""};
    static const char* const kCalls[] = {"QQ1AAA", "SQ9ZZZ", "QQ2BB/P", "SP5XYZ", "QQ3CCC/MM", "HF0QQ"};
    char line[160];
    for (long i = 0; i < lines; ++i) {
        if (i % 97 == 96) {
            std::fputs("   \r\n", f);
            continue;
        }
        const bool newDate = i % 400 == 0;
        char date[16];
        std::snprintf(date, sizeof date, "2004-04-%02ld", 3 + (i / 400) % 2);
        const int n =
            std::snprintf(line, sizeof line, "%6ld %11s %04ld    %5d %s%-14s%3s %3s %-6s\r\n", i % 1000000,
                          newDate ? date : "", (i / 3) % 2400, 3500 + (int)(i % 11000), kTokens[i % 8],
                          kCalls[i % 6], i % 2 ? "599" : " 59", i % 2 ? "599" : " 59", i % 3 ? "R" : "057");
        std::fwrite(line, 1, static_cast<std::size_t>(n), f);
    }
    std::fclose(f);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double floorSeconds(const fs::path& source, std::uintmax_t outputBytes, const fs::path& target) {
    std::vector<char> buffer(256 * 1024);
    const auto start = Clock::now();
    for (int pass = 0; pass < 2; ++pass) {
        std::FILE* in = std::fopen(source.c_str(), "rb");
        while (std::fread(buffer.data(), 1, buffer.size(), in) > 0) {
        }
        std::fclose(in);
    }
    std::FILE* out = std::fopen(target.c_str(), "wb");
    for (std::uintmax_t left = outputBytes; left > 0;) {
        const std::size_t chunk = left < buffer.size() ? static_cast<std::size_t>(left) : buffer.size();
        std::fwrite(buffer.data(), 1, chunk, out);
        left -= chunk;
    }
    std::fclose(out);
    return secondsSince(start);
}

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    const fs::path folder = (argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path()) / "quenlo-bench";
    fs::create_directories(folder);
    const fs::path source = folder / "listing.txt";
    writeListing(source, lines);

    quenlo::ContestEntry entry;
    entry.callSign = "QQ1AAA";
    entry.fullName = "Bench";
    entry.street = "Street";
    entry.mode = quenlo::ModeChoice::CW;
    entry.sourcePath = source.string();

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
    std::printf("floor            %.3f s   (read source twice, write output size)\n", floor);
    std::printf("ratio to floor   %.2f\n", ours / floor);
    std::printf("peak resident    %ld KiB\n", peak);
    fs::remove_all(folder);
    return 0;
}
