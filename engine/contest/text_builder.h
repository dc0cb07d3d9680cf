#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quenlo {

// `size` bytes from `from` to `to` in copies of a fixed size that may overlap, and no call:
// for a piece of a line or a few words.
inline void copyShort(char* to, const char* from, std::size_t size) noexcept {
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8)
            std::memcpy(to + at, from + at, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else {
        for (std::size_t i = 0; i < size; ++i)
            to[i] = from[i];
    }
}

// Makes `field` the parts (none of them part of it) one after another, written straight into
// it: in place, with no call into the string, when it is as long already, as a finding's
// message or value mostly is when the same finding was made of the line before. Built
// elsewhere and copied in, the text would be read back while the copies that wrote it are
// still on their way, and the read would wait for them.
template <std::size_t N> void assignParts(std::string& field, const std::array<std::string_view, N>& parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts)
        size += part.size();
    if (field.size() != size)
        field.resize(size);
    char* to = field.data();
    for (const std::string_view part : parts) {
        copyShort(to, part.data(), part.size());
        to += part.size();
    }
}

inline void assignText(std::string& field, std::string_view text) {
    assignParts<1>(field, {text});
}

// Text put together from short pieces in a fixed array, then handed to a string in one piece:
// the check words a finding for nearly every line of a listing full of them, and an append to
// a std::string is a call for each piece. Text longer than the array goes on in a string of
// its own, so any text fits.
class TextBuilder {
public:
    TextBuilder() = default;
    TextBuilder(const TextBuilder&) = delete;
    TextBuilder& operator=(const TextBuilder&) = delete;

    void put(std::string_view piece) {
        if (piece.size() > kRoom - m_size) [[unlikely]] {
            putLong(piece);
            return;
        }
        copyShort(m_text + m_size, piece.data(), piece.size());
        m_size += piece.size();
    }
    void put(char c) { put(std::string_view(&c, 1)); }
    // The number in decimal, as std::to_string writes it.
    void putNumber(std::int64_t number) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        put(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    }

    // The text so far; it lives until the next put.
    [[nodiscard]] std::string_view text() const {
        return m_long.empty() ? std::string_view(m_text, m_size) : std::string_view(m_long);
    }

private:
    static constexpr std::size_t kRoom = 256;

    // Past the room: the whole text from here on in m_long, which the full array leaves every
    // later piece to.
    [[gnu::noinline]] void putLong(std::string_view piece) {
        if (m_long.empty())
            m_long.assign(m_text, m_size);
        m_long += piece;
        m_size = kRoom;
    }

    char m_text[kRoom];
    std::size_t m_size = 0;
    std::string m_long;
};

} // namespace quenlo
