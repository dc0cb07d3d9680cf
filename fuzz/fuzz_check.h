#pragma once

// What the fuzz targets share: a check that stops the run with the failed property named,
// so that libFuzzer keeps the input as a crash artifact, the category options taken from
// the input, and models of the line, call-sign, file-name and province rules.

#include "contest/contest_entry.h"

#include <fuzzer/FuzzedDataProvider.h>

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

// The category options from the end of the input: operator class, check log, mode, band
// scope, power, then one byte whose low six bits mark the bands, 160m first. Any value of
// each, including combinations the window's panel cannot hold.
inline void takeCategoryOptions(FuzzedDataProvider& input, ContestEntry& entry) {
    entry.operatorClass = input.ConsumeBool() ? OperatorClass::Multi : OperatorClass::Single;
    entry.checkLog = input.ConsumeBool();
    entry.mode = static_cast<ModeChoice>(input.ConsumeIntegralInRange<int>(0, 3));
    entry.bandScope = static_cast<BandScope>(input.ConsumeIntegralInRange<int>(0, 2));
    entry.power = static_cast<PowerClass>(input.ConsumeIntegralInRange<int>(0, 2));
    const auto bandBits = input.ConsumeIntegral<std::uint8_t>();
    for (const ContestBandInfo& info : kContestBands) {
        if (bandBits & (1u << static_cast<unsigned>(info.band)))
            entry.bands.insert(info.band);
    }
}

// The lines by the rules alone: a UTF-8 byte-order mark first is skipped; the data ends at
// the first Ctrl-Z; CR LF, CR and LF each end a line; read-then-test, so a line end right at
// the end adds no line and empty data is one empty line.
inline std::vector<std::string> linesByTheRules(std::string_view data) {
    if (data.starts_with("\xEF\xBB\xBF")) // a UTF-8 byte-order mark is no data
        data.remove_prefix(3);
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

// A text without the blanks (spaces) around it: a call sign is always taken so, and a text
// of blanks alone is as good as none.
inline std::string_view withoutBlanksAround(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Whether a call sign may stand in the log: 3 to 13 characters once the blanks around it are
// off, each one of A-Z, a-z, 0-9 and "/", with a letter and a digit among them.
inline bool isCallSignByTheRules(std::string_view callSign) {
    callSign = withoutBlanksAround(callSign);
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return callSign.size() >= 3 && callSign.size() <= 13 &&
           std::all_of(callSign.begin(), callSign.end(),
                       [&](char c) { return letter(c) || digit(c) || c == '/'; }) &&
           std::any_of(callSign.begin(), callSign.end(), letter) &&
           std::any_of(callSign.begin(), callSign.end(), digit);
}

// The log's file name for a call sign (blanks around it already taken off): every
// character Windows forbids, control characters among them, becomes "_", A-Z go to lower
// case, a name that Windows keeps for a device (up to its first dot) gets a "_" after it,
// and ".cbr" follows.
inline std::string outputNameByTheRules(std::string_view callSign) {
    std::string name;
    for (char c : callSign) {
        if ((c > 0 && c < 32) || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        name += c;
    }
    const std::string stem = name.substr(0, name.find('.'));
    const bool numbered = stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) &&
                          stem[3] >= '1' && stem[3] <= '9';
    if (numbered || stem == "con" || stem == "prn" || stem == "aux" || stem == "nul")
        name.insert(stem.size(), "_");
    return name + ".cbr";
}

// The upper-case letter of the province that a selector text names, or 0: an item ("R -
// Mazowieckie"), its letter or its name, in either case, blanks around it aside.
inline char provinceLetterByTheRules(std::string_view text) {
    // Lower case of ASCII and of the Windows-1250 capitals in the provinces' names.
    const auto lower = [](std::string_view s) {
        std::string out;
        for (const char c : s) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 'A' && b <= 'Z')
                out += static_cast<char>(b + 32);
            else if (b == 0xA3) // Ł
                out += '\xB3';
            else if (b == 0x8C) // Ś
                out += '\x9C';
            else if (b == 0xA5) // Ą
                out += '\xB9';
            else if (b == 0xD3 || b == 0xCA) // Ó Ę
                out += static_cast<char>(b + 32);
            else
                out += c;
        }
        return out;
    };
    struct Province {
        char letter;
        std::string_view name; // in lower case
    };
    static constexpr Province kProvinces[] = {
        {'B', "lubuskie"},
        {'C', "\xb3\xf3"
              "dzkie"},
        {'D', "dolno\x9cl\xb9skie"},
        {'F', "pomorskie"},
        {'G', "\x9cl\xb9skie"},
        {'J', "warm.-mazurskie"},
        {'K', "podkarpackie"},
        {'L', "lubelskie"},
        {'M', "ma\xb3opolskie"},
        {'O', "podlaskie"},
        {'P', "kujaw.-pomorskie"},
        {'R', "mazowieckie"},
        {'S', "\x9cwi\xeatokrzyskie"},
        {'U', "opolskie"},
        {'W', "wielkopolskie"},
        {'Z', "zach.-pomorskie"},
    };
    const std::string named = lower(withoutBlanksAround(text));
    for (const Province& province : kProvinces) {
        const std::string letter(1, static_cast<char>(province.letter + 32));
        if (named == letter || named == province.name || named == letter + " - " + std::string(province.name))
            return province.letter;
    }
    return 0;
}

} // namespace quenlo::fuzz
