#pragma once

// What the fuzz targets share: a check that stops the run with the failed property named,
// so that libFuzzer keeps the input as a crash artifact.

#include <cstdio>
#include <cstdlib>

namespace quenlo::fuzz {

inline void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace quenlo::fuzz
