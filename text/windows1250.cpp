/*
 * Runs each of the 256 byte values through the platform's conversion once, on first use, and keeps
 * the results as lookup tables; the case folding is derived from the character table.
 */
#include "windows1250.h"

#include <cstddef>

namespace quenlo::text {

const std::array<QChar, 256>& windows1250Characters() {
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> characters{};
        // The counter is an int because an unsigned char would wrap from 255 to 0 and never end
        // the loop.
        for (int byte = 0; byte < 256; ++byte) {
            const QString one = fromWindows1250(QByteArray(1, static_cast<char>(byte)));
            characters[static_cast<std::size_t>(byte)] =
                one.size() == 1 ? one[0] : QChar(QChar::ReplacementCharacter);
        }
        return characters;
    }();
    return table;
}

const std::array<unsigned char, 256>& windows1250CaseFolding() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> folding{};
        const std::array<QChar, 256>& characters = windows1250Characters();
        for (int byte = 0; byte < 256; ++byte) {
            const std::string lower =
                toWindows1250(QString(characters[static_cast<std::size_t>(byte)].toLower()));
            // A '?' means the lower case has no byte, so the byte stays itself; 0x3F and 0x1A,
            // which also come back as '?', keep their values this way.
            folding[static_cast<std::size_t>(byte)] = lower.size() == 1 && lower[0] != '?'
                                                          ? static_cast<unsigned char>(lower[0])
                                                          : static_cast<unsigned char>(byte);
        }
        return folding;
    }();
    return table;
}

} // namespace quenlo::text
