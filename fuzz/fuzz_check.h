#pragma once

// What the fuzz targets share: a check that stops the run with the failed property named,
// so that libFuzzer keeps the input as a crash artifact, and a model of the line rules.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo::fuzz {

inline void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

// The lines by the rules alone: the data ends at the first Ctrl-Z; CR LF, CR and LF each
// end a line; read-then-test, so a line end right at the end adds no line and empty data
// is one empty line.
inline std::vector<std::string> linesByTheRules(std::string_view data) {
    data = data.substr(0, data.find('\x1a'));
    std::vector<std::string> lines;
    std::size_t pos = 0;
    do {
        const std::size_t stop = std::min(data.find_first_of("\r\n", pos), data.size());
        lines.emplace_back(data.substr(pos, stop - pos));
        pos = stop;
        if (pos < data.size())
            pos += data.substr(pos, 2) == "\r\n" ? 2 : 1;
    } while (pos < data.size());
    return lines;
}

} // namespace quenlo::fuzz
