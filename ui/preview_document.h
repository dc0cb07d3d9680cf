#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace quenlo::gui {

// The text the preview shows, apart from how it is shown: made for logs of a million lines.
// It keeps a Windows-1250 text as its bytes, one byte a character, with "\n" alone between
// lines, beside the offset where each line starts. A file therefore loads in about the time
// it takes to read it, in little more memory than its size; a text document would hold every
// character twice over.
//
// Offsets run from 0 to size(); the offset of a line's end is that of its "\n". Lines are
// numbered from 0, and there is always at least one: an empty text is one empty line.
class PreviewDocument {
public:
    // How many bytes fromFile reads at a time.
    static constexpr qsizetype kReadBlock = 64 * 1024;

    PreviewDocument() = default;

    // The file at `path`, read byte for byte as Windows-1250: CR LF, LF or CR ends a line,
    // and the break after the last line opens no empty one. The path goes to the system
    // unchanged. Throws quenlo::IoError "Cannot open file " + path when the file cannot be
    // opened, or the system's description when a read fails.
    [[nodiscard]] static PreviewDocument fromFile(const std::string& path);
    // `text` with every line break kept; characters that Windows-1250 lacks become '?'.
    [[nodiscard]] static PreviewDocument fromText(const QString& text);

    [[nodiscard]] qsizetype size() const { return m_bytes.size(); }
    [[nodiscard]] bool isEmpty() const { return m_bytes.isEmpty(); }
    [[nodiscard]] qsizetype lineCount() const { return static_cast<qsizetype>(m_lineStarts.size()); }
    [[nodiscard]] qsizetype lineStart(qsizetype line) const {
        return m_lineStarts[static_cast<std::size_t>(line)];
    }
    // Where `line` ends: the offset of its "\n", or size() for the last line.
    [[nodiscard]] qsizetype lineEnd(qsizetype line) const {
        return line + 1 < lineCount() ? lineStart(line + 1) - 1 : size();
    }
    // The line that holds `offset`; a line's "\n" belongs to it.
    [[nodiscard]] qsizetype lineOf(qsizetype offset) const;

    // The characters from `start` to `end`, both clamped to the text.
    [[nodiscard]] QString text(qsizetype start, qsizetype end) const;
    // The whole text, lines joined by "\n".
    [[nodiscard]] QString toPlainText() const { return text(0, size()); }

    // Where `text` next occurs, ignoring case, from `from` on (or, `backward`, the last
    // occurrence that starts before `from`), wrapping around the end (or the start) of the
    // text once; -1 when it occurs nowhere. Characters compare as Windows-1250 letters, so
    // "ą" finds "Ą". A million-line log (80 MB) is searched through in about 0.1 s.
    [[nodiscard]] qsizetype find(const QString& text, qsizetype from, bool backward = false) const;

private:
    PreviewDocument(QByteArray bytes, std::vector<qsizetype> lineStarts);

    QByteArray m_bytes;
    // Where each line starts in m_bytes; never empty.
    std::vector<qsizetype> m_lineStarts{0};
};

} // namespace quenlo::gui
