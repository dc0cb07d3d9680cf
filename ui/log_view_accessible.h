#pragma once

#include <QAccessibleWidget>

namespace quenlo::gui {

class LogView;

// What assistive tools see of a LogView: an editable text area in the read-only state, with
// its text, selection and cursor. Offsets are the view's; past INT_MAX they read as INT_MAX,
// the most that the accessibility interface can carry.
class LogViewAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LogViewAccessible(LogView* view);

    // For QAccessible::installFactory: the interface of a LogView, nullptr for any other
    // object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int* start, int* end) const override;

private:
    LogView& view() const;
};

} // namespace quenlo::gui
