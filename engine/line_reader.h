#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace quenlo {

// Reads a source listing as lines, byte for byte, one buffer at a time, so a listing of
// any size never sits in memory. CR LF, CR alone and LF alone each end a line. Ctrl-Z
// (26) ends the data and is never consumed. Use it read-then-test:
//     do { line = reader.readLine(); ... } while (!reader.atEnd());
// so an empty source still gives one (empty) line.
class SourceLineReader {
public:
    // Opens `path` for reading; throws IoError when it cannot.
    explicit SourceLineReader(const std::string& path);
    ~SourceLineReader();
    SourceLineReader(const SourceLineReader&) = delete;
    SourceLineReader& operator=(const SourceLineReader&) = delete;

    // The next line without its line end; a line of any length comes back whole.
    // Throws IoError when the read fails.
    std::string readLine();

    // True when nothing is left or the next character is Ctrl-Z. Throws IoError when the
    // read fails.
    bool atEnd();

    // Closes the file; throws IoError when closing fails. The destructor closes quietly.
    void close();

private:
    bool fill(); // false at end of data
    int peek();  // next byte or EOF

    std::string m_path;
    std::FILE* m_file = nullptr;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
};

} // namespace quenlo
