#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace quenlo::gui {

class LogView;

// The preview's one-line find bar, under its log view. It searches the view's text from the
// cursor without regard to case and wraps at the end: Enter or F3 finds the next match,
// Shift+Enter or Shift+F3 the previous one, Escape closes the bar. The match is selected and
// scrolled into view; "Not found" shows in the bar itself, never in a box.
class FindBar : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(LogView& view, QWidget* parent = nullptr);

    // Shows the bar with the focus in its field and the field's text selected.
    void open();
    // Hides the bar and gives the focus back to the view.
    void dismiss();
    void findNext() { find(false); }
    void findPrevious() { find(true); }

    // For the keys the view receives: Ctrl+F opens the bar, F3 and Shift+F3 search again
    // (opening the bar when nothing has been searched for yet), Escape closes an open bar.
    // True when the key was for the bar and must go no further.
    bool takeViewKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find(bool backward);

    LogView& m_view;
    QLineEdit* m_text;
    QLabel* m_status;
};

} // namespace quenlo::gui
