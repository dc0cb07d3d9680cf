#pragma once

#include "platform/io_error.h"
#include "platform/platform_files.h"
#include "source/source_line.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenlo {

// Opens the file at `path` for reading and closes it again, reading nothing: throws the
// IoError that SourceLineReader would (a file that is missing, no regular file, or one this
// user may not open).
void requireOpenable(const std::string& path);

// Throws IoError kListingChanged unless the file at `path` is the one `checked` stamped, as
// SourceLineReader::requireUnchanged does, opening it without reading a byte of it.
void requireUnchangedAt(const std::string& path, const platform::FileStamp& checked);

// Reads a source listing as lines, byte for byte, one buffer at a time, so that neither a
// listing of any size nor a line of any length sits in memory. CR LF, CR alone and LF
// alone each end a line. Ctrl-Z (26) ends the data and is never consumed. A UTF-8
// byte-order mark at the very start of the file is no data and is skipped. Use it
// read-then-test:
//     do { line = reader.readLine(); ... } while (!reader.atEnd());
// so an empty source still gives one (empty) line.
class SourceLineReader {
public:
    // Opens `path` for reading; throws IoError when it cannot (a path that is no regular
    // file among them).
    explicit SourceLineReader(const std::string& path);
    ~SourceLineReader();
    SourceLineReader(const SourceLineReader&) = delete;
    SourceLineReader& operator=(const SourceLineReader&) = delete;

    // The next line, without its line end. Its text views the reader's buffer, with nothing
    // copied, and stays valid until the next call of any member of the reader. Throws
    // IoError when the read fails.
    SourceLine readLine() {
        const std::string_view text = readText();
        // Only a line longer than its kept bytes has its text in m_kept.
        if (text.data() != m_kept.data()) [[likely]]
            return SourceLine::whole(text);
        return m_longLine;
    }

    // True when nothing is left or the next character is Ctrl-Z. Throws IoError when the
    // read fails.
    bool atEnd();

    // Before the first line is read: the file's first bytes, as far as the first read took
    // them (a byte-order mark included), for telling which kind of source it is.
    [[nodiscard]] std::string_view firstBytes() const { return {m_buffer.data(), m_end}; }

    // After atEnd() has answered true: whether a Ctrl-Z stopped the data, rather than the
    // end of the file.
    [[nodiscard]] bool stoppedAtCtrlZ() const { return m_pos < m_end; }
    // Whether the Ctrl-Z that stopped the data cut the last line that readLineView returned
    // short, so that it stands on that line rather than at the start of the next one.
    [[nodiscard]] bool ctrlZOnLastLine() const { return m_lastLineCutByCtrlZ; }

    // What follows a Ctrl-Z, for telling the operator what it drops: the next line with
    // every Ctrl-Z in it taken as an ordinary character, and whether the file holds more.
    // Throws IoError when the read fails.
    SourceLine readLineThroughCtrlZ();
    bool atFileEnd();

    // The listing as it was on the disk when the reader opened it: what a later reading
    // must find again to read the same bytes.
    [[nodiscard]] const platform::FileStamp& stamp() const { return m_stamp; }

    // Throws IoError kListingChanged unless the listing is as `checked` (the stamp of an
    // earlier reading of it), both as this reader opened it and as it is now: its bytes
    // would not be the ones that reading read. Throws IoError when the stamp cannot be taken.
    void requireUnchanged(const platform::FileStamp& checked) const;

    // Closes the file; throws IoError when closing fails. The destructor closes quietly.
    void close();

private:
    void skipByteOrderMark();

    // Reads more data behind the unread bytes, which move to the front of the buffer first.
    // False at end of data. There is always room: no more than a line's kept bytes and a CR
    // are ever left unread when it is called.
    bool fillMore();

    // The next line's text, as a view into the buffer; a long line's is its kept bytes in
    // m_kept, and what its rest holds is in m_longLine. Defined apart from readLine so that
    // the text comes back in registers, once a line.
    std::string_view readText();

    // readText's way for a line longer than its kept bytes, kept out of its loop.
    std::string_view readLongText();

    // The next line of any length, its kept bytes copied out of the buffer and the rest
    // read past; a Ctrl-Z ends it when `ctrlZEnds`.
    SourceLine readLongLine(bool ctrlZEnds);

    std::string m_path;
    platform::FileHandle m_file = platform::kNoFile;
    platform::FileStamp m_stamp;
    std::vector<char> m_buffer;
    std::array<char, SourceLine::kKeptBytes> m_kept{}; // a long line's text
    SourceLine m_longLine;                             // the last long line readText read
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    bool m_lastLineCutByCtrlZ = false;
};

} // namespace quenlo
