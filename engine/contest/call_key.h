#pragma once

// A worked call as a number: the key of the score's table of calls and of the country file's
// tables, compared and hashed as one word instead of as text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quenlo {

// Calls of up to this many letters, digits and "/" pack into a key.
inline constexpr std::size_t kPackedCallLength = 12;

namespace detail {
inline constexpr std::array<std::uint8_t, 256> kCallDigits = [] {
    std::array<std::uint8_t, 256> digits{};
    for (int c = 'A'; c <= 'Z'; ++c) {
        digits[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 1);
        digits[static_cast<std::size_t>(c - 'A' + 'a')] = static_cast<std::uint8_t>(c - 'A' + 1);
    }
    for (int c = '0'; c <= '9'; ++c)
        digits[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0' + 27);
    digits['/'] = 37;
    return digits;
}();
} // namespace detail

// A character's digit in a packed call (1 to 37), or 0 for one that does not pack.
[[nodiscard]] inline unsigned callDigitOf(char c) noexcept {
    return detail::kCallDigits[static_cast<unsigned char>(c)];
}

// The call's letters (either case, so "sp5abc" packs as "SP5ABC"), digits and "/" as the
// digits 1 to 37 of a number in base 38. No digit is 0, so every call of up to
// kPackedCallLength of them packs into a number of its own (38^12 < 2^64), and none into 0.
// Any other call (empty, longer, or with another byte) packs into 0.
[[nodiscard]] inline std::uint64_t packCall(std::string_view call) noexcept {
    if (call.empty() || call.size() > kPackedCallLength)
        return 0;
    std::uint64_t key = 0;
    bool packs = true;
    for (char c : call) {
        const std::uint8_t digit = detail::kCallDigits[static_cast<unsigned char>(c)];
        packs = packs && digit != 0;
        key = key * 38 + digit;
    }
    return packs ? key : 0;
}

// Mixes every bit of a key into every bit of the hash (splitmix64's finaliser), so that the
// hash's top bits, or its bottom ones, spread calls that differ in one letter.
[[nodiscard]] inline std::uint64_t hashCallKey(std::uint64_t key) noexcept {
    key ^= key >> 30;
    key *= 0xBF58476D1CE4E5B9u;
    key ^= key >> 27;
    key *= 0x94D049BB133111EBu;
    return key ^ (key >> 31);
}

} // namespace quenlo
