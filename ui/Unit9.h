#pragma once

#include "contest/qso_reasons.h"
#include "score_summary.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TForm9;
}
namespace quenlo::gui {
class FindBar;
class QsoMarks;
} // namespace quenlo::gui
class QKeyEvent;
class QPushButton;

// The preview window: the Cabrillo file just written, read back from disk, read-only.
// Created hidden; closing it only hides it.
class TForm9 : public QWidget {
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);
    ~TForm9() override;

    // Empties the text area, reads the file at `path` (the platform's own bytes, as the run
    // returned them) as Windows-1250 text, one line of the area per line of the file, takes
    // `callSign` as the caption, then shows the window and brings it to the front.
    // With `summary`, the claimed score's line and its table by band show under the text
    // area; without one, neither does. `unscored`, from the check's pass over the listing
    // that the file was written from, marks the QSO lines that score nothing, and a button
    // beside the table for each reason with QSO lines moves to the next of them; a file whose
    // QSO lines are not the listing's is marked nowhere.
    // Throws quenlo::IoError when the file cannot be read; the area is then left empty,
    // without marks or their buttons, and the caption, summary and visibility are as they were.
    void showLog(const std::string& path, const QString& callSign,
                 const std::optional<quenlo::gui::ScoreSummary>& summary = std::nullopt,
                 quenlo::UnscoredQsos unscored = {}, std::int64_t firstQsoLogLine = -1);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // True when the key was handled here and must go no further.
    bool Memo1KeyPress(const QKeyEvent& key);
    void showSummary(const quenlo::gui::ScoreSummary& summary);
    // Shows the button of each reason with QSO lines, with its count, and gives Alt+1 to the
    // first of them, Alt+2 to the second and so on, each named in its button's tip.
    void showReasonButtons();
    // What Alt+N (`key` N - 1) does: the next QSO line of the key's button's reason.
    void reasonKeyPressed(std::size_t key);
    // Selects the whole of the next QSO line after the cursor's that scores nothing for
    // `reason`, wrapping at the end.
    void selectNext(quenlo::Reason reason);

    std::unique_ptr<Ui::TForm9> m_ui;
    // Under the text area, hidden until Ctrl+F.
    quenlo::gui::FindBar* m_findBar;
    // In the order of quenlo::Reason.
    std::array<QPushButton*, quenlo::kReasonCount> m_reasonButtons;
    // The reason of each of Alt+1 to Alt+6, in the order of the buttons shown; nothing for a
    // key beyond the last of them.
    std::array<std::optional<quenlo::Reason>, quenlo::kReasonCount> m_keyReasons;
    std::unique_ptr<quenlo::gui::QsoMarks> m_marks;
    // Moved onto its screen at its first show (quenlo::gui::fitOnScreen).
    bool m_placed = false;
};
