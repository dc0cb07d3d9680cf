#include "source/line_reader.h"

#include "platform/io_error.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quenlo {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kCtrlZ = '\x1a';
constexpr std::size_t kBufferSize = 64 * 1024;

bool isStop(char c) {
    return c == kCr || c == kLf || c == kCtrlZ;
}

// The first CR, LF or Ctrl-Z in [from, end), or end: the one loop that every byte of a
// listing passes through, twice. Sixteen bytes at a time where the processor has SSE2 (every
// x86-64 has), else eight at a time looking for any byte below 27, which all three are.
// Inlined into readLine, which alone calls it once a line; the loop for long lines calls it
// once a block.
[[gnu::always_inline]] inline const char* findStop(const char* from, const char* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8(kCr);
    const __m128i lf = _mm_set1_epi8(kLf);
    const __m128i ctrlZ = _mm_set1_epi8(kCtrlZ);
    for (; end - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)),
                                           _mm_cmpeq_epi8(bytes, ctrlZ));
        const int mask = _mm_movemask_epi8(stops);
        if (mask != 0)
            return from + std::countr_zero(static_cast<unsigned>(mask));
    }
#else
    constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    for (; end - from >= 8; from += 8) {
        std::uint64_t word;
        std::memcpy(&word, from, sizeof word);
        if (((word - kEachByte * (kCtrlZ + 1)) & ~word & kHighBits) == 0)
            continue;
        for (int i = 0; i < 8; ++i) {
            if (isStop(from[i]))
                return from + i;
        }
    }
#endif
    for (; from != end; ++from) {
        if (isStop(*from))
            return from;
    }
    return end;
}

// The first CR or LF in [from, end), or end: what ends a line once Ctrl-Z is ordinary data.
const char* findLineEnd(const char* from, const char* end) {
    while (from != end && *from != kCr && *from != kLf)
        ++from;
    return from;
}

// A line as it streams past: its first kKeptBytes bytes into `kept`, and what SourceLine
// tells of the rest.
class LongLine {
public:
    explicit LongLine(std::array<char, SourceLine::kKeptBytes>& kept) : m_kept(kept) {}

    void take(std::string_view piece) {
        m_length += piece.size();
        const std::size_t toKeep = std::min(piece.size(), m_kept.size() - m_keptSize);
        std::memcpy(m_kept.data() + m_keptSize, piece.data(), toKeep);
        m_keptSize += toKeep;
        seen(piece.substr(0, toKeep));
        const std::string_view rest = piece.substr(toKeep);
        if (rest.empty())
            return;
        if (m_blank)
            m_blank = rest.find_first_not_of(" \t\x1a") == std::string_view::npos;
        if (!m_holds599) {
            // A " 599 " across the seam of two pieces: the four bytes before the rest and its
            // first four.
            char seam[8];
            std::memcpy(seam, m_tail, m_tailSize);
            const std::size_t head = std::min<std::size_t>(rest.size(), 4);
            std::memcpy(seam + m_tailSize, rest.data(), head);
            m_holds599 = std::string_view(seam, m_tailSize + head).find(k599) != std::string_view::npos ||
                         rest.find(k599) != std::string_view::npos;
        }
        seen(rest);
    }

    [[nodiscard]] SourceLine line() const {
        return {std::string_view(m_kept.data(), m_keptSize), m_length, m_blank, m_holds599};
    }

private:
    static constexpr std::string_view k599 = " 599 ";

    // Keeps the last four bytes seen, the start of a " 599 " that the next piece may end.
    void seen(std::string_view piece) {
        if (piece.size() >= 4) {
            std::memcpy(m_tail, piece.data() + piece.size() - 4, 4);
            m_tailSize = 4;
            return;
        }
        const std::size_t keep = std::min<std::size_t>(m_tailSize, 4 - piece.size());
        std::memmove(m_tail, m_tail + m_tailSize - keep, keep);
        std::memcpy(m_tail + keep, piece.data(), piece.size());
        m_tailSize = keep + piece.size();
    }

    std::array<char, SourceLine::kKeptBytes>& m_kept;
    std::size_t m_keptSize = 0;
    std::uint64_t m_length = 0;
    bool m_blank = true;
    bool m_holds599 = false;
    char m_tail[4] = {};
    std::size_t m_tailSize = 0;
};

} // namespace

SourceLineReader::SourceLineReader(const std::string& path) : m_path(path), m_buffer(kBufferSize) {
    // Reads go straight into our buffer, not through a second one.
    if (const int code = platform::openForReading(path, m_file))
        throw ioErrorFor(code, m_path);
    try {
        if (const int code = platform::stampOf(m_file, m_stamp))
            throw ioErrorFor(code, m_path);
        skipByteOrderMark();
    } catch (...) { // no destructor runs for a constructor that throws
        (void)platform::closeFile(m_file);
        throw;
    }
}

void SourceLineReader::skipByteOrderMark() {
    // An editor that saves UTF-8 may put the mark first; taken as data it would shift every
    // column of the first line by three.
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    while (m_end < kMark.size() && fillMore()) {
    }
    if (std::string_view(m_buffer.data(), m_end).starts_with(kMark))
        m_pos = kMark.size();
}

SourceLineReader::~SourceLineReader() {
    if (m_file != platform::kNoFile)
        (void)platform::closeFile(m_file);
}

void requireOpenable(const std::string& path) {
    platform::FileHandle file = platform::kNoFile;
    if (const int code = platform::openForReading(path, file))
        throw ioErrorFor(code, path);
    if (const int code = platform::closeFile(file))
        throw ioErrorFor(code, path);
}

void requireUnchangedAt(const std::string& path, const platform::FileStamp& checked) {
    platform::FileHandle file = platform::kNoFile;
    if (const int code = platform::openForReading(path, file))
        throw ioErrorFor(code, path);
    platform::FileStamp now;
    const int stamped = platform::stampOf(file, now);
    const int closed = platform::closeFile(file);
    if (stamped != 0 || closed != 0)
        throw ioErrorFor(stamped != 0 ? stamped : closed, path);
    if (now != checked)
        throw IoError(IoFailure::ListingChanged, FileAction::Read, path, IoCause::None);
}

void SourceLineReader::requireUnchanged(const platform::FileStamp& checked) const {
    platform::FileStamp now;
    if (const int code = platform::stampOf(m_file, now))
        throw ioErrorFor(code, m_path);
    // Another program may have saved the listing again, written to it, or put another file
    // in its place.
    if (m_stamp != checked || now != checked)
        throw IoError(IoFailure::ListingChanged, FileAction::Read, m_path, IoCause::None);
}

void SourceLineReader::close() {
    if (m_file == platform::kNoFile)
        return;
    if (const int code = platform::closeFile(m_file))
        throw ioErrorFor(code, m_path);
}

bool SourceLineReader::fillMore() {
    if (m_eof || m_file == platform::kNoFile)
        return false;
    if (m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    std::size_t got = 0;
    if (const int code = platform::readSome(m_file, m_buffer.data() + m_end, m_buffer.size() - m_end, got))
        throw ioErrorFor(code, m_path);
    if (got == 0) {
        m_eof = true;
        return false;
    }
    m_end += got;
    return true;
}

std::string_view SourceLineReader::readText() {
    for (;;) {
        const char* const data = m_buffer.data();
        const std::size_t stop = static_cast<std::size_t>(findStop(data + m_pos, data + m_end) - data);
        // Rare: a line longer than its kept bytes is read in a loop of its own.
        if (stop - m_pos > SourceLine::kKeptBytes) [[unlikely]]
            return readLongText();
        if (stop == m_end) {
            if (fillMore())
                continue;
            // The rest of the data is the last line; fillMore may have moved it.
            const std::string_view line(m_buffer.data() + m_pos, m_end - m_pos);
            m_pos = m_end;
            m_lastLineCutByCtrlZ = false;
            return line;
        }
        const char c = m_buffer[stop];
        // Whether an LF follows a CR at the buffer's end is only known after the next read.
        if (c == kCr && stop + 1 == m_end && !m_eof) {
            fillMore();
            continue;
        }
        const std::string_view line(m_buffer.data() + m_pos, stop - m_pos);
        m_lastLineCutByCtrlZ = c == kCtrlZ;
        if (c == kCtrlZ) { // ends the data; left in place so atEnd sees it
            m_pos = stop;
            return line;
        }
        m_pos = stop + 1;
        // LF alone ends a line too: listings exported on other systems use it, and
        // reading it as an ordinary character would merge the whole listing into one QSO.
        if (c == kCr && m_pos < m_end && m_buffer[m_pos] == kLf)
            ++m_pos;
        return line;
    }
}

std::string_view SourceLineReader::readLongText() {
    m_longLine = readLongLine(true);
    return m_longLine.text;
}

SourceLine SourceLineReader::readLongLine(bool ctrlZEnds) {
    LongLine line(m_kept);
    for (;;) {
        const char* const data = m_buffer.data();
        const char* const found =
            ctrlZEnds ? findStop(data + m_pos, data + m_end) : findLineEnd(data + m_pos, data + m_end);
        const auto stop = static_cast<std::size_t>(found - data);
        line.take({data + m_pos, stop - m_pos});
        // What is taken is let go: the buffer holds a few bytes of the line at most.
        m_pos = stop;
        if (stop == m_end) {
            if (fillMore())
                continue;
            if (ctrlZEnds)
                m_lastLineCutByCtrlZ = false;
            return line.line();
        }
        const char c = m_buffer[stop];
        if (c == kCr && stop + 1 == m_end && !m_eof) {
            fillMore();
            continue;
        }
        if (ctrlZEnds)
            m_lastLineCutByCtrlZ = c == kCtrlZ;
        if (c != kCtrlZ) {
            ++m_pos;
            if (c == kCr && m_pos < m_end && m_buffer[m_pos] == kLf)
                ++m_pos;
        }
        return line.line();
    }
}

bool SourceLineReader::atEnd() {
    return atFileEnd() || m_buffer[m_pos] == kCtrlZ;
}

SourceLine SourceLineReader::readLineThroughCtrlZ() {
    // Rarely read, and never more than once a listing: the loop for long lines will do.
    return readLongLine(false);
}

bool SourceLineReader::atFileEnd() {
    while (m_pos == m_end) {
        if (!fillMore())
            return true;
    }
    return false;
}

} // namespace quenlo
