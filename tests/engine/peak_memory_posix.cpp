#include "peak_memory.h"

#include <sys/resource.h>

namespace quenlo::test {

std::uint64_t peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts it in KiB.
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

} // namespace quenlo::test
