/*
 * Asks Windows for the process's peak working set in bytes, and gives 0 when the query fails.
 */
#include "peak_memory.h"

#include <windows.h>

#include <psapi.h>

namespace quenlo::test {

std::uint64_t peakResidentBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return counters.PeakWorkingSetSize;
}

} // namespace quenlo::test
