/*
 * Generates listings that depend only on the line count, so runs can be compared, and supplies the
 * timing and memory readings set against them. A benchmark writes a listing first, since both the
 * entry and the floor refer to that file by its path. A listing that cannot be created ends the
 * whole process with code 1, so callers have no result to check.
 */
#include "bench_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace quenlo::bench {

// The clock is steady, so a change of the system time cannot distort a measurement.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void writeListing(const std::filesystem::path& path, long lines) {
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
        // An empty token is not padded, so the call starts four columns further right on lines
        // that carry one. The fields add up to 67 characters at most, well within the buffer, so n
        // is the full length.
        const int n =
            std::snprintf(line, sizeof line, "%6ld %11s %04ld    %5d %s%-14s%3s %3s %-6s\r\n", i % 1000000,
                          newDate ? date : "", (i / 3) % 2400, 3500 + (int)(i % 11000), kTokens[i % 8],
                          kCalls[i % 6], i % 2 ? "599" : " 59", i % 2 ? "599" : " 59", i % 3 ? "R" : "057");
        std::fwrite(line, 1, static_cast<std::size_t>(n), f);
    }
    std::fclose(f);
}

void writeCleanListing(const std::filesystem::path& path, long lines) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror("listing");
        std::exit(1);
    }
    static const int kFrequencies[] = {1830, 3550, 7050, 14050, 21050, 28050};
    for (long i = 0; i < lines; ++i) {
        // The two letters and the last number together determine i, which keeps calls distinct: 27
        // gives QQ7BB0 and 700 gives QQ0YA1.
        const std::string call = "QQ" + std::to_string(i % 10) + static_cast<char>('A' + i % 26) +
                                 static_cast<char>('A' + i / 26 % 26) + std::to_string(i / 676);
        std::fprintf(f, "%6ld %11s %02ld%02ld    %5d %-14s599 599 %03ld   \r\n", i % 1000000,
                     i % 400 == 0 ? "2004-04-04" : "", i / 60 % 24, i % 60, kFrequencies[i % 6], call.c_str(),
                     i % 1000);
    }
    std::fclose(f);
}

double floorSeconds(const std::filesystem::path& source, std::uintmax_t outputBytes,
                    const std::filesystem::path& target) {
    // Allocated before the clock starts, so only the file work is timed.
    std::vector<char> buffer(1024 * 1024);
    const auto start = Clock::now();
    for (int pass = 0; pass < 2; ++pass) {
        std::FILE* in = std::fopen(source.c_str(), "rb");
        while (std::fread(buffer.data(), 1, buffer.size(), in) > 0) {
        }
        std::fclose(in);
    }
    std::FILE* out = std::fopen(target.c_str(), "wb");
    // Without a stdio buffer, nothing written is still waiting in the process when fsync runs.
    std::setvbuf(out, nullptr, _IONBF, 0);
    for (std::uintmax_t left = outputBytes; left > 0;) {
        // 2.5 MiB goes out as 1, 1 and 0.5 MiB. The content is whatever the buffer holds, as only
        // the size matters.
        const std::size_t chunk = left < buffer.size() ? static_cast<std::size_t>(left) : buffer.size();
        std::fwrite(buffer.data(), 1, chunk, out);
        left -= chunk;
    }
    ::fsync(fileno(out));
    std::fclose(out);
    return secondsSince(start);
}

ContestEntry benchEntry(const std::filesystem::path& source) {
    ContestEntry entry;
    entry.callSign = "QQ1AAA";
    entry.fullName = "Bench";
    entry.street = "Street";
    entry.mode = ModeChoice::CW;
    entry.sourcePath = source.string();
    return entry;
}

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        // Extraction stops at white space, so the key includes its colon. Other lines are skipped
        // whole, and a file that cannot be opened falls through to -1.
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

} // namespace quenlo::bench
