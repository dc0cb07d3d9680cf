#include "line_reader.h"

#include "io_error.h"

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
const char* findStop(const char* from, const char* end) {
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

} // namespace

SourceLineReader::SourceLineReader(const std::string& path) : m_path(path), m_buffer(kBufferSize) {
    // Reads go straight into our buffer, not through a second one.
    if (const int code = platform::openForReading(path, m_file))
        throw ioErrorFor(code, m_path);
    try {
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
    if (m_end == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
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

std::string_view SourceLineReader::readLineView() {
    for (;;) {
        const char* const data = m_buffer.data();
        const std::size_t stop = static_cast<std::size_t>(findStop(data + m_pos, data + m_end) - data);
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

bool SourceLineReader::atEnd() {
    return atFileEnd() || m_buffer[m_pos] == kCtrlZ;
}

std::string_view SourceLineReader::readLineThroughCtrlZ() {
    // Rarely read, and never more than once a listing: a plain loop will do.
    std::size_t stop = m_pos;
    for (;;) {
        while (stop < m_end && m_buffer[stop] != kCr && m_buffer[stop] != kLf)
            ++stop;
        if (stop == m_end || (m_buffer[stop] == kCr && stop + 1 == m_end && !m_eof)) {
            // fillMore moves the unread bytes to the front, whether or not it reads more.
            const std::size_t scanned = stop - m_pos;
            const bool more = fillMore();
            stop = m_pos + scanned;
            if (more)
                continue;
        }
        break;
    }
    const std::string_view line(m_buffer.data() + m_pos, stop - m_pos);
    m_pos = stop;
    if (m_pos < m_end) {
        const char c = m_buffer[m_pos++];
        if (c == kCr && m_pos < m_end && m_buffer[m_pos] == kLf)
            ++m_pos;
    }
    return line;
}

bool SourceLineReader::atFileEnd() {
    while (m_pos == m_end) {
        if (!fillMore())
            return true;
    }
    return false;
}

} // namespace quenlo
