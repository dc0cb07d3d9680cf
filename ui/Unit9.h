#pragma once

#include "score_summary.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TForm9;
}
namespace quenlo::gui {
class FindBar;
}
class QKeyEvent;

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
    // area; without one, neither does.
    // Throws quenlo::IoError when the file cannot be read; the area is then left empty and
    // the caption, summary and visibility are as they were.
    void showLog(const std::string& path, const QString& callSign,
                 const std::optional<quenlo::gui::ScoreSummary>& summary = std::nullopt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // True when the key was handled here and must go no further.
    bool Memo1KeyPress(const QKeyEvent& key);
    void showSummary(const quenlo::gui::ScoreSummary& summary);

    std::unique_ptr<Ui::TForm9> m_ui;
    // Under the text area, hidden until Ctrl+F.
    quenlo::gui::FindBar* m_findBar;
};
