#include "preview_document.h"

#include "platform/io_error.h"
#include "platform/platform_files.h"
#include "quenlo_texts.h"
#include "shown_path.h"
#include "windows1250.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quenlo::gui {
namespace {

// Turns the line ends of text arriving block by block into "\n" and notes where each line
// starts. Works in place: a block is read into the buffer right at the end of the text
// folded so far, and folding never makes it longer.
class LineEndFolder {
public:
    explicit LineEndFolder(std::vector<qsizetype>& lineStarts) : m_lineStarts(lineStarts) {}

    // Folds the `count` bytes at data[end], returns the new end of the folded text.
    qsizetype fold(char* data, qsizetype end, qsizetype count) {
        const char* in = data + end;
        const char* const stop = in + count;
        char* out = data + end;
        // The LF of a CR LF that the previous block ended in the middle of.
        if (m_afterCr && in < stop && *in == '\n')
            ++in;
        m_afterCr = false;
        while (in < stop) {
            char c = *in++;
            if (c == '\r') {
                c = '\n';
                if (in == stop)
                    m_afterCr = true;
                else if (*in == '\n')
                    ++in;
            }
            *out++ = c;
            if (c == '\n')
                m_lineStarts.push_back(out - data);
        }
        return out - data;
    }

private:
    std::vector<qsizetype>& m_lineStarts;
    bool m_afterCr = false;
};

// The log, read through the engine's file calls (on Windows its wide API), closed however
// the read ends.
class LogFile {
public:
    explicit LogFile(const std::string& path) : m_opened(platform::openForReading(path, m_file) == 0) {}
    ~LogFile() {
        if (m_file != platform::kNoFile)
            (void)platform::closeFile(m_file);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    [[nodiscard]] bool opened() const { return m_opened; }
    [[nodiscard]] platform::FileHandle handle() const { return m_file; }

private:
    platform::FileHandle m_file = platform::kNoFile;
    bool m_opened;
};

} // namespace

PreviewDocument::PreviewDocument(QByteArray bytes, std::vector<qsizetype> lineStarts)
    : m_bytes(std::move(bytes)), m_lineStarts(std::move(lineStarts)) {}

PreviewDocument PreviewDocument::fromFile(const std::string& path) {
    const LogFile file(path);
    if (!file.opened())
        // The general error box reads descriptions in the platform's own encoding.
        throw IoError(
            texts::shown(texts::kCannotOpenFile).arg(text::shownPath(path)).toLocal8Bit().toStdString());
    std::vector<qsizetype> lineStarts{0};
    LineEndFolder folder(lineStarts);
    QByteArray text;
    // One block more than the file's size: the read that finds the end needs room too.
    text.resize(static_cast<qsizetype>(platform::fileSizeOrZero(path)) + kReadBlock);
    // Every page of a large text is first touched by the read that fills it.
    platform::preferLargePages(text.data(), static_cast<std::size_t>(text.size()));
    qsizetype end = 0;
    for (;;) {
        if (text.size() - end < kReadBlock)
            text.resize(text.size() + text.size() / 2 + kReadBlock);
        std::size_t got = 0;
        if (const int code = platform::readSome(file.handle(), text.data() + end,
                                                static_cast<std::size_t>(kReadBlock), got))
            throw ioErrorFor(code, path);
        if (got == 0)
            break;
        end = folder.fold(text.data(), end, static_cast<qsizetype>(got));
    }
    if (end > 0 && text[end - 1] == '\n') {
        --end;
        lineStarts.pop_back();
    }
    text.resize(end);
    return {std::move(text), std::move(lineStarts)};
}

PreviewDocument PreviewDocument::fromText(const QString& text) {
    std::string bytes = quenlo::text::toWindows1250(text);
    std::vector<qsizetype> lineStarts{0};
    const qsizetype end =
        LineEndFolder(lineStarts).fold(bytes.data(), 0, static_cast<qsizetype>(bytes.size()));
    return {QByteArray(bytes.data(), end), std::move(lineStarts)};
}

qsizetype PreviewDocument::lineOf(qsizetype offset) const {
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return std::max<qsizetype>(0, (after - m_lineStarts.begin()) - 1);
}

QString PreviewDocument::text(qsizetype start, qsizetype end) const {
    start = std::clamp<qsizetype>(start, 0, m_bytes.size());
    end = std::clamp<qsizetype>(end, start, m_bytes.size());
    QString decoded(end - start, Qt::Uninitialized);
    const std::array<QChar, 256>& characters = quenlo::text::windows1250Characters();
    const auto* in = reinterpret_cast<const unsigned char*>(m_bytes.constData()) + start;
    QChar* out = decoded.data();
    for (qsizetype i = 0; i < end - start; ++i)
        out[i] = characters[in[i]];
    return decoded;
}

qsizetype PreviewDocument::find(const QString& text, qsizetype from, bool backward) const {
    if (text.isEmpty())
        return -1;
    // A character that Windows-1250 lacks occurs nowhere in the text.
    const std::string bytes = quenlo::text::toWindows1250(text);
    if (quenlo::text::fromWindows1250(QByteArray::fromStdString(bytes)) != text)
        return -1;
    const std::array<unsigned char, 256>& fold = quenlo::text::windows1250CaseFolding();
    std::string needle(static_cast<std::size_t>(bytes.size()), '\0');
    std::transform(bytes.begin(), bytes.end(), needle.begin(),
                   [&](char c) { return static_cast<char>(fold[static_cast<unsigned char>(c)]); });
    const auto size = static_cast<qsizetype>(needle.size());
    const auto* const bytesOfText = reinterpret_cast<const unsigned char*>(m_bytes.constData());
    const auto* const folded = reinterpret_cast<const unsigned char*>(needle.data());
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype i = size - 1; i >= 0; --i)
            if (fold[bytesOfText[at + i]] != folded[i])
                return false;
        return true;
    };
    from = std::clamp<qsizetype>(from, 0, m_bytes.size());
    // A match that starts before `from` and runs on past it is found when the search wraps.
    const qsizetype wrapEnd = std::min(m_bytes.size(), from + size - 1);

    // Horspool: each window's last byte (first, going back) tells how far the next window
    // can move, so a miss costs about one table look-up per `size` bytes.
    if (!backward) {
        std::array<qsizetype, 256> skip;
        skip.fill(size);
        for (qsizetype i = 0; i + 1 < size; ++i)
            skip[folded[i]] = size - 1 - i;
        const auto firstIn = [&](qsizetype first, qsizetype last) -> qsizetype {
            for (qsizetype at = first; at + size <= last; at += skip[fold[bytesOfText[at + size - 1]]])
                if (matchesAt(at))
                    return at;
            return -1;
        };
        const qsizetype after = firstIn(from, m_bytes.size());
        return after >= 0 ? after : firstIn(0, wrapEnd);
    }
    std::array<qsizetype, 256> skip;
    skip.fill(size);
    for (qsizetype i = size - 1; i > 0; --i)
        skip[folded[i]] = i;
    const auto lastIn = [&](qsizetype first, qsizetype last) -> qsizetype {
        for (qsizetype at = last - size; at >= first; at -= skip[fold[bytesOfText[at]]])
            if (matchesAt(at))
                return at;
        return -1;
    };
    const qsizetype before = lastIn(0, wrapEnd);
    return before >= 0 ? before : lastIn(from, m_bytes.size());
}

} // namespace quenlo::gui
