/*
 * Ties the lines of a written log to the listing's QSO lines, so that the preview can mark,
 * explain, count and step through those that score nothing. The constructor settles once whether
 * log and reasons belong together, and the public queries depend on that result. Both numberings
 * run in step, so one offset converts between them.
 */
#include "qso_marks.h"

#include "engine_texts.h"
#include "quenlo_texts.h"

#include <utility>

namespace quenlo::gui {
namespace {

// What a conversion writes at the start of every QSO line, and as the log's last line.
const QString kQsoTag = QStringLiteral("QSO: ");
const QString kEndOfLog = QStringLiteral("END-OF-LOG:");

QString lineText(const PreviewDocument& document, qsizetype line) {
    return document.text(document.lineStart(line), document.lineEnd(line));
}

} // namespace

QsoMarks::QsoMarks(const PreviewDocument& document, UnscoredQsos unscored, std::int64_t firstQsoLine)
    : m_unscored(std::move(unscored)) {
    const qsizetype qsoLines = m_unscored.qsoLines();
    // The QSO lines run on to the last line, END-OF-LOG:, which a final line break may follow.
    qsizetype end = document.lineCount() - 1;
    // A text made by fromText keeps an empty line after its final break, while fromFile has
    // already dropped it.
    if (end > 0 && document.lineStart(end) == document.lineEnd(end))
        --end;
    const auto first = static_cast<qsizetype>(firstQsoLine);
    const bool fits = first >= 0 && qsoLines > 0 && first + qsoLines == end &&
                      lineText(document, end) == kEndOfLog && lineText(document, end - 1).startsWith(kQsoTag);
    if (fits)
        m_firstQsoLine = first;
}

std::int64_t QsoMarks::qsoLineOf(qsizetype line) const {
    return static_cast<std::int64_t>(line - m_firstQsoLine);
}

bool QsoMarks::isMarked(qsizetype line) const {
    if (!fitsTheLog())
        return false;
    // Header lines give a negative number and END-OF-LOG: gives qsoLines(), so the range is
    // checked before the reasons are looked up.
    const std::int64_t qso = qsoLineOf(line);
    return qso >= 0 && qso < m_unscored.qsoLines() && m_unscored.reasonsOf(qso) != 0;
}

QString QsoMarks::tipOf(qsizetype line) const {
    if (!isMarked(line))
        return {};
    const std::int64_t qso = qsoLineOf(line);
    return texts::shown(texts::kUnscoredTip)
        .arg(QString::number(m_unscored.listingLineOf(qso)),
             text::reasonsMessage(m_unscored.reasonsAt(qso), m_unscored.words(), QStringLiteral("\n")));
}

std::int64_t QsoMarks::count(Reason reason) const {
    return fitsTheLog() ? m_unscored.count(reason) : 0;
}

qsizetype QsoMarks::nextLine(Reason reason, qsizetype line) const {
    if (!fitsTheLog())
        return -1;
    const std::int64_t qso = m_unscored.nextWith(reason, qsoLineOf(line));
    return qso < 0 ? -1 : m_firstQsoLine + static_cast<qsizetype>(qso);
}

} // namespace quenlo::gui
