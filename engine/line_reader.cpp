#include "line_reader.h"

#include "io_error.h"

#include <cerrno>

namespace quenlo {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kCtrlZ = '\x1a';
constexpr std::size_t kBufferSize = 64 * 1024;

} // namespace

SourceLineReader::SourceLineReader(const std::string& path) : m_path(path), m_buffer(kBufferSize) {
    errno = 0;
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file)
        throw ioErrorFor(errno, m_path);
}

SourceLineReader::~SourceLineReader() {
    if (m_file)
        std::fclose(m_file);
}

void SourceLineReader::close() {
    if (!m_file)
        return;
    std::FILE* file = m_file;
    m_file = nullptr;
    errno = 0;
    if (std::fclose(file) != 0)
        throw ioErrorFor(errno, m_path);
}

bool SourceLineReader::fill() {
    if (m_eof || !m_file)
        return false;
    errno = 0;
    m_end = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
    m_pos = 0;
    if (m_end == 0) {
        if (std::ferror(m_file))
            throw ioErrorFor(errno, m_path);
        m_eof = true;
        return false;
    }
    return true;
}

int SourceLineReader::peek() {
    if (m_pos == m_end && !fill())
        return EOF;
    return static_cast<unsigned char>(m_buffer[m_pos]);
}

std::string SourceLineReader::readLine() {
    std::string line;
    for (;;) {
        if (m_pos == m_end && !fill())
            return line;
        // Scan the buffered bytes for the first line end or Ctrl-Z, then copy the run at once.
        const char* begin = m_buffer.data() + m_pos;
        const char* end = m_buffer.data() + m_end;
        const char* stop = begin;
        // One comparison for nearly every byte: all three stop characters are below 27.
        while (stop != end && (static_cast<unsigned char>(*stop) > kCtrlZ ||
                               (*stop != kCr && *stop != kLf && *stop != kCtrlZ)))
            ++stop;
        line.append(begin, stop);
        m_pos += static_cast<std::size_t>(stop - begin);
        if (stop == end)
            continue;
        if (*stop == kCtrlZ) // ends the data; left in place so atEnd sees it
            return line;
        ++m_pos;
        // LF alone ends a line too: listings exported on other systems use it, and
        // reading it as an ordinary character would merge the whole listing into one QSO.
        if (*stop == kCr && peek() == kLf)
            ++m_pos;
        return line;
    }
}

bool SourceLineReader::atEnd() {
    const int next = peek();
    return next == EOF || next == kCtrlZ;
}

} // namespace quenlo
