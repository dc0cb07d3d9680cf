#pragma once

// What both benchmarks share: a generated listing, the floor that a conversion is measured
// against, and the process's peak memory.

#include "contest/contest_entry.h"

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace quenlo::bench {

using Clock = std::chrono::steady_clock;

[[nodiscard]] double secondsSince(Clock::time_point start);

// A listing as the logger exports it: a new date every few hundred QSOs and eleven blanks
// on the lines between, a mode token on some lines, and now and then a short line.
void writeListing(const std::filesystem::path& path, long lines);

// A listing that the check finds nothing in: every call distinct, every value in its
// columns and in its range, as a careful operator's log is.
void writeCleanListing(const std::filesystem::path& path, long lines);

// The least any two-pass converter with a durable replace has to do: read the source
// twice, write `outputBytes` to `target` in large blocks and flush it to the disk once.
[[nodiscard]] double floorSeconds(const std::filesystem::path& source, std::uintmax_t outputBytes,
                                  const std::filesystem::path& target);

// The entry every benchmark converts with: a foreign CW station, so the selector is hidden.
[[nodiscard]] ContestEntry benchEntry(const std::filesystem::path& source);

// The process's peak resident memory so far, in KiB (VmHWM), or -1 when unknown.
[[nodiscard]] long peakResidentKiB();

} // namespace quenlo::bench
