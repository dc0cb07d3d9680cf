#pragma once

#include "contest/qso_reasons.h"
#include "log_view.h"
#include "preview_document.h"

#include <QString>

#include <cstdint>

namespace quenlo::gui {

// The preview's marks: the QSO lines of a written log that score nothing, and why, as the
// conversion's pass that scored the listing and wrote the log handed them over: the log's line
// of its first QSO line, and after it one line for each QSO line of the listing, in order. A
// log whose lines do not fit that (one the window did not just write) is marked nowhere.
class QsoMarks final : public LineMarks {
public:
    // The marks of `document`, the log written from the listing whose QSO lines `unscored`
    // holds, the first of them on the log's line `firstQsoLine` (from 0; -1: none is known).
    // Looks at the log's last lines only.
    QsoMarks(const PreviewDocument& document, UnscoredQsos unscored, std::int64_t firstQsoLine);

    // Whether the log is the one the reasons are for: else nothing is marked or counted.
    [[nodiscard]] bool fitsTheLog() const { return m_firstQsoLine >= 0; }
    [[nodiscard]] bool isMarked(qsizetype line) const override;
    // "Line 57 of the listing scores nothing:" and each reason's words on a line of its own.
    [[nodiscard]] QString tipOf(qsizetype line) const override;
    // The QSO lines that score nothing for `reason`.
    [[nodiscard]] std::int64_t count(Reason reason) const;
    // The line of the log of the first QSO line after line `line` that scores nothing for
    // `reason`, wrapping past the last to the first; -1 when none does.
    [[nodiscard]] qsizetype nextLine(Reason reason, qsizetype line) const;

private:
    [[nodiscard]] std::int64_t qsoLineOf(qsizetype line) const;

    UnscoredQsos m_unscored;
    qsizetype m_firstQsoLine = -1; // the log's line of the first QSO line; -1 when it does not fit
};

} // namespace quenlo::gui
