/*
 * Answers the questions assistive tools ask about a LogView by passing each one to the view, and
 * keeps no text, selection or cursor of its own. A tool gets the adapter through create and
 * reaches the text calls through interface_cast. Offsets going out are narrowed by toInt; those
 * coming in go to the view as they are, which clamps a selection to its text. Points and
 * rectangles are converted between screen and viewport coordinates on the way.
 */
#include "log_view_accessible.h"

#include "log_view.h"

#include <algorithm>
#include <climits>

namespace quenlo::gui {
namespace {

// An offset of 3,000,000,000 becomes 2,147,483,647; a bare cast would turn it negative.
int toInt(qsizetype value) {
    return static_cast<int>(std::min<qsizetype>(value, INT_MAX));
}

} // namespace

LogViewAccessible::LogViewAccessible(LogView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

QAccessibleInterface* LogViewAccessible::create(const QString& className, QObject* object) {
    if (className == QLatin1String(LogView::staticMetaObject.className()))
        if (auto* view = qobject_cast<LogView*>(object))
            return new LogViewAccessible(view);
    return nullptr;
}

LogView& LogViewAccessible::view() const {
    return *static_cast<LogView*>(widget());
}

void* LogViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The text interface is the second base class, so the cast must come before the conversion to
    // void*: it moves the pointer to that base's part of the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LogViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString LogViewAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return view().toPlainText();
    return QAccessibleWidget::text(kind);
}

void LogViewAccessible::selection(int index, int* start, int* end) const {
    const bool any = index == 0 && view().selectionStart() != view().selectionEnd();
    *start = any ? toInt(view().selectionStart()) : 0;
    *end = any ? toInt(view().selectionEnd()) : 0;
}

int LogViewAccessible::selectionCount() const {
    return view().selectionStart() != view().selectionEnd() ? 1 : 0;
}

// Collapses the selection onto the cursor, which therefore stays where it is.
void LogViewAccessible::removeSelection(int index) {
    if (index == 0)
        view().setSelection(view().cursorPosition(), view().cursorPosition());
}

void LogViewAccessible::setSelection(int index, int start, int end) {
    if (index == 0)
        view().setSelection(start, end);
}

int LogViewAccessible::cursorPosition() const {
    return toInt(view().cursorPosition());
}

void LogViewAccessible::setCursorPosition(int position) {
    view().setSelection(position, position);
}

QString LogViewAccessible::text(int start, int end) const {
    return view().text(start, end);
}

int LogViewAccessible::characterCount() const {
    return toInt(view().characterCount());
}

QRect LogViewAccessible::characterRect(int offset) const {
    const QRect rect = view().cursorRect(offset);
    if (rect.isEmpty())
        return {};
    const QWidget* viewport = view().viewport();
    // With cursors at x 40 and 48 on one row, the width is 8. At the end of a row the next cursor
    // is on another row, and at the end of the text it is the same one, so the average width
    // stands in.
    const qsizetype next = std::min<qsizetype>(offset + 1, view().characterCount());
    const QRect after = view().cursorRect(next);
    const int width = after.top() == rect.top() && after.left() > rect.left()
                          ? after.left() - rect.left()
                          : view().fontMetrics().averageCharWidth();
    return {viewport->mapToGlobal(rect.topLeft()), QSize(width, rect.height())};
}

int LogViewAccessible::offsetAtPoint(const QPoint& point) const {
    return toInt(view().offsetAt(view().viewport()->mapFromGlobal(point)));
}

void LogViewAccessible::scrollToSubstring(int start, int) {
    view().ensureVisible(start);
}

// The whole text is one run without attributes, whatever the offset asked about.
QString LogViewAccessible::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

} // namespace quenlo::gui
