#pragma once

// The most memory the test process has held at once, for the tests that a listing of any
// shape is read in bounded memory. One file per platform: peak_memory_posix.cpp and
// peak_memory_windows.cpp.

#include <cstdint>

namespace quenlo::test {

// The peak of the process's resident memory so far, in bytes: a mark that only ever rises.
[[nodiscard]] std::uint64_t peakResidentBytes();

} // namespace quenlo::test
