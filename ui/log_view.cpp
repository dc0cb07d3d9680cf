/*
 * Shows a read-only text and lays out its lines only as they are needed, keeping recent layouts in
 * a cache. The scroll bar counts lines of the text, not pixels, so painting, hit tests and cursor
 * positions start at the line the bar names and add up heights from there. Keys, mouse and callers
 * move the same pair, m_anchor and m_position, whose span is the selection, and then call
 * selectionChanged to repaint and inform assistive tools. Cached layouts are found by line number
 * alone, so a change of text, font, width or marks must go through layoutsChanged.
 */
#include "log_view.h"

#include "log_view_accessible.h"
#include "quenlo_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <utility>

namespace quenlo::gui {
namespace {

// Space around the text, as a text document leaves it.
constexpr qreal kMargin = 4;
// Laid-out lines kept: a few screens' worth.
constexpr int kCachedLayouts = 512;
// The marks' margin, as wide as a line is high, and its dot's diameter in it.
constexpr qreal kMarkMargin = 1.0;
// Both are shares of the font's height: at a height of 20 pixels the margin is 20 wide and the dot
// 8 across.
constexpr qreal kMarkDot = 0.4;

} // namespace

LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent), m_layouts(kCachedLayouts) {
    // The static's initialiser runs once, so the factory is installed with the first view and not
    // again for later ones.
    static const bool accessible = (QAccessible::installFactory(&LogViewAccessible::create), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    // Lines wrap to the viewport's width, which leaves nothing to scroll sideways to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(1);
    // While a drag holds the mouse above or below the text, the text keeps scrolling.
    m_autoScroll.setInterval(50);
    // A pointer held still sends no move events, so the timer repeats the drag with the last point
    // seen.
    connect(&m_autoScroll, &QTimer::timeout, this, [this] { dragTo(m_dragPoint); });
}

LogView::~LogView() = default;

void LogView::loadFile(const std::string& path) {
    // Comes before the read: if fromFile throws, the view is already empty and unmarked instead of
    // still showing the previous text.
    clear();
    replaceDocument(PreviewDocument::fromFile(path));
}

void LogView::setPlainText(const QString& plainText) {
    replaceDocument(PreviewDocument::fromText(plainText));
}

void LogView::clear() {
    replaceDocument(PreviewDocument());
}

void LogView::replaceDocument(PreviewDocument document) {
    // Assistive tools hear of the change as the text they knew removed and the new inserted.
    const bool announce = QAccessible::isActive();
    if (announce && !m_document.isEmpty()) {
        // The old text has to be read here, before m_document is replaced.
        QAccessibleTextRemoveEvent removed(this, 0, toPlainText());
        QAccessible::updateAccessibility(&removed);
    }
    m_document = std::move(document);
    // Marks belong to the text they were made for.
    m_marks = nullptr;
    m_anchor = m_position = 0;
    m_goalX = -1;
    // Must follow the reset of m_marks: the marks' margin narrows the text, so the new lines would
    // otherwise be wrapped to the wrong width.
    layoutsChanged();
    verticalScrollBar()->setValue(0);
    if (announce && !m_document.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, 0, toPlainText());
        QAccessible::updateAccessibility(&inserted);
    }
}

// Only the pointer is kept, so the marks must live until they are replaced or the text changes.
// Setting or removing them moves the text's left edge, hence the new layouts.
void LogView::setMarks(const LineMarks* marks) {
    m_marks = marks;
    layoutsChanged();
}

// Offsets outside the text are pulled to its ends. The cursor stands at `position`, which is the
// end scrolled into view; the anchor may stay out of sight. Either may be the larger, as
// selectionStart() and selectionEnd() put them in order.
void LogView::setSelection(qsizetype anchor, qsizetype position) {
    m_anchor = std::clamp<qsizetype>(anchor, 0, m_document.size());
    m_position = std::clamp<qsizetype>(position, 0, m_document.size());
    // A negative m_goalX means that no x is remembered; the next vertical move takes the cursor's
    // own.
    m_goalX = -1;
    ensureVisible(m_position);
    selectionChanged();
}

// Does not scroll, unlike setSelection: the cursor goes to the text's end, but the view stays
// where the reader was.
void LogView::selectAll() {
    m_anchor = 0;
    m_position = m_document.size();
    selectionChanged();
}

void LogView::copy() const {
    // Without a selection the clipboard keeps what it holds.
    if (selectionStart() != selectionEnd())
        QGuiApplication::clipboard()->setText(selectedText());
}

QMenu* LogView::createStandardContextMenu() {
    auto* menu = new QMenu(this);
    // The part after the tab is only shown as the shortcut; the keys themselves are handled in
    // keyPressEvent.
    const auto withShortcut = [](const char* text, QKeySequence::StandardKey key) {
        return texts::shown(text) + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    };
    QAction* copyAction =
        menu->addAction(withShortcut(texts::kCopy, QKeySequence::Copy), this, &LogView::copy);
    copyAction->setEnabled(selectionStart() != selectionEnd());
    copyAction->setObjectName(QStringLiteral("copy"));
    menu->addSeparator();
    QAction* selectAllAction =
        menu->addAction(withShortcut(texts::kSelectAll, QKeySequence::SelectAll), this, &LogView::selectAll);
    selectAllAction->setEnabled(!m_document.isEmpty());
    selectAllAction->setObjectName(QStringLiteral("selectAll"));
    return menu;
}

void LogView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes, or each one would
    // stay until the view is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The bar's value is the number of the first line shown. The clamp needs lineCount() to be at
// least 1, for an empty text too.
qsizetype LogView::topLine() const {
    return std::clamp<qsizetype>(verticalScrollBar()->value(), 0, lineCount() - 1);
}

// With a font height of 16 the text starts at 4 without marks and at 4 + 16 = 20 with them.
qreal LogView::textLeft() const {
    return kMargin + (m_marks ? kMarkMargin * fontMetrics().height() : 0);
}

// A viewport 400 wide with the text starting at 20 leaves 400 - 20 - 4 = 376. The minimum of 1
// keeps the width positive in a viewport narrower than its margins.
qreal LogView::textWidth() const {
    return std::max<qreal>(1, viewport()->width() - textLeft() - kMargin);
}

// Finds the line under a height in the viewport, or -1 in the top margin and below the last line.
// `rows` is filled only on a hit, with the line's rows across the whole viewport.
qsizetype LogView::lineAtY(qreal y, QRectF* rows) const {
    qreal top = kMargin;
    for (qsizetype line = topLine(); line < lineCount() && top < viewport()->height(); ++line) {
        const qreal height = heightOf(line);
        if (y >= top && y < top + height) {
            if (rows)
                *rows = QRectF(0, top, viewport()->width(), height);
            return line;
        }
        top += height;
    }
    return -1;
}

// The layout belongs to the cache. The reference holds until later insertions push it out or
// layoutsChanged clears the cache, so don't store it.
const QTextLayout& LogView::layoutOf(qsizetype line) const {
    if (const QTextLayout* cached = m_layouts.object(line))
        return *cached;
    auto* layout = new QTextLayout(text(lineStart(line), lineEnd(line)), font());
    QTextOption option;
    // Breaks between words where it can, and inside a word that is wider than the view.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLineWidth(textWidth());
        // Rows are placed relative to the line's own top, so a layout stays usable wherever the
        // line is scrolled to.
        row.setPosition(QPointF(0, y));
        y += row.height();
    }
    layout->endLayout();
    m_layouts.insert(line, layout);
    return *layout;
}

// The bottom of the last row is the height of the whole line. An empty line has a row too, so the
// index is not negative.
qreal LogView::heightOf(qsizetype line) const {
    const QTextLayout& layout = layoutOf(line);
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + last.height();
}

void LogView::layoutsChanged() {
    m_layouts.clear();
    updateScrollBar();
    viewport()->update();
}

qsizetype LogView::topShowingAtBottom(qsizetype line, qreal height) const {
    const qreal room = viewport()->height() - 2 * kMargin;
    qsizetype top = line;
    while (top > 0 && height + heightOf(top - 1) <= room)
        height += heightOf(--top);
    return top;
}

void LogView::updateScrollBar() {
    const qsizetype last = lineCount() - 1;
    // The bar ends where the last line just fits at the bottom. Only the last screen's lines are
    // laid out for this, so a long text costs no more than a short one.
    const qsizetype maximum = topShowingAtBottom(last, heightOf(last));
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, static_cast<int>(std::min<qsizetype>(maximum, INT_MAX)));
    const int lineSpacing = std::max(1, fontMetrics().lineSpacing());
    // A viewport 408 high with a line spacing of 16 gives 400 / 16 = 25. moveCursor uses the same
    // number as the rows of a page.
    bar->setPageStep(std::max(1, static_cast<int>(viewport()->height() - 2 * kMargin) / lineSpacing));
}

// The cursor's place in viewport coordinates, or an empty rectangle when its line starts above the
// top line or below the viewport.
QRect LogView::cursorRect(qsizetype offset) const {
    offset = std::clamp<qsizetype>(offset, 0, m_document.size());
    const qsizetype line = lineOf(offset);
    if (line < topLine())
        return {};
    qreal y = kMargin;
    for (qsizetype shown = topLine(); shown < line; ++shown) {
        y += heightOf(shown);
        // Stopping here spares laying out the lines between the view and a far offset.
        if (y >= viewport()->height())
            return {};
    }
    const QTextLayout& layout = layoutOf(line);
    const int column = static_cast<int>(offset - lineStart(line));
    const QTextLine row = layout.lineForTextPosition(column);
    const qreal x = textLeft() + row.cursorToX(column);
    return QRectF(x, y + row.y(), 1, row.height()).toAlignedRect();
}

// The reverse of cursorRect, but it always gives an offset: above the text the start of the top
// line, below it the text's end.
qsizetype LogView::offsetAt(QPoint point) const {
    qsizetype line = topLine();
    qreal y = point.y() - kMargin;
    if (y < 0)
        return lineStart(line);
    for (;;) {
        const qreal height = heightOf(line);
        // Stops at the last line even if the point lies lower; the height left in y then tells
        // that case apart further down.
        if (y < height || line + 1 == lineCount())
            break;
        y -= height;
        ++line;
    }
    const QTextLayout& layout = layoutOf(line);
    int rowIndex = 0;
    // Picks the last row whose top is not below the point.
    while (rowIndex + 1 < layout.lineCount() && y >= layout.lineAt(rowIndex + 1).y())
        ++rowIndex;
    const qreal x = point.x() - textLeft();
    // Only on the last line can y still reach past the line's height; such a point means the end
    // of the text, whatever its x.
    const int column = y >= heightOf(line) ? layout.text().size() : layout.lineAt(rowIndex).xToCursor(x);
    return lineStart(line) + column;
}

// Scrolls as little as needed: a line above the view becomes the top line, one below is brought up
// to the bottom edge, one in view stays.
void LogView::ensureVisible(qsizetype offset) {
    const qsizetype line = lineOf(std::clamp<qsizetype>(offset, 0, m_document.size()));
    if (line < topLine()) {
        verticalScrollBar()->setValue(static_cast<int>(line));
        return;
    }
    const QTextLayout& layout = layoutOf(line);
    const QTextLine row = layout.lineForTextPosition(static_cast<int>(offset - lineStart(line)));
    // Only the part of the line down to the cursor's row has to fit: in a line of three rows of 20
    // pixels, a cursor in the second needs 40.
    const qreal bottomInLine = row.y() + row.height();
    // Walks no further than a screen below the top: a line beyond that is out of view.
    const qreal room = viewport()->height() - 2 * kMargin;
    qreal y = 0;
    for (qsizetype shown = topLine(); shown < line && y <= room; ++shown)
        y += heightOf(shown);
    if (y + bottomInLine > room)
        verticalScrollBar()->setValue(static_cast<int>(topShowingAtBottom(line, bottomInLine)));
}

void LogView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Text));
    QTextCharFormat selected;
    selected.setBackground(colours.brush(QPalette::Highlight));
    selected.setForeground(colours.brush(QPalette::HighlightedText));
    const qsizetype from = selectionStart();
    const qsizetype to = selectionEnd();
    const bool caret = hasFocus();
    const QColor markedText = colours.color(QPalette::Disabled, QPalette::Text);
    const qreal dot = kMarkDot * fontMetrics().height();
    qreal y = kMargin;
    for (qsizetype line = topLine(); line < lineCount() && y < viewport()->height(); ++line) {
        const qsizetype start = lineStart(line);
        const qsizetype end = lineEnd(line);
        QList<QTextLayout::FormatRange> selections;
        // Cuts the selection to this line and makes it relative to the line's start: with a line
        // from 100 to 140 and a selection from 120 to 200, the range starts at 20 and is 20 long.
        if (from < to && from <= end && to > start) {
            const qsizetype first = std::max(from, start);
            const qsizetype last = std::min(to, end);
            selections.append({static_cast<int>(first - start), static_cast<int>(last - first), selected});
        }
        const QTextLayout& layout = layoutOf(line);
        const QPointF origin(textLeft(), y);
        const bool marked = m_marks && m_marks->isMarked(line);
        if (marked) {
            // Beside the line's first row.
            const qreal middle = y + layout.lineAt(0).height() / 2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(markedText);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawEllipse(QPointF((kMargin + textLeft()) / 2, middle), dot / 2, dot / 2);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setBrush(Qt::NoBrush);
        }
        // Set anew for each line, since the dot or a marked line before this one has changed the
        // pen.
        painter.setPen(marked ? markedText : colours.color(QPalette::Text));
        layout.draw(&painter, origin, selections);
        // The line's end counts as well, because the cursor can stand behind the last character.
        if (caret && m_position >= start && m_position <= end)
            layout.drawCursor(&painter, origin, static_cast<int>(m_position - start));
        y += heightOf(line);
    }
}

// A new width wraps the lines differently and a new height moves the scroll bar's end, so the
// cached layouts go in both cases.
void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layoutsChanged();
}

void LogView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutsChanged();
}

// The bar moves by lines of differing heights, so its deltas can't be used to shift what is
// already painted; the whole viewport is painted again.
void LogView::scrollContentsBy(int, int) {
    viewport()->update();
}

bool LogView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QRectF rows;
    // Without marks the line is -1, which keeps the next test from using a null m_marks.
    const qsizetype line = m_marks ? lineAtY(help->pos().y(), &rows) : -1;
    if (line < 0 || !m_marks->isMarked(line)) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tip stays while the pointer is on the line.
    QToolTip::showText(help->globalPos(), m_marks->tipOf(line), viewport(), rows.toAlignedRect());
    return true;
}

void LogView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    // Each row pairs the key that moves the cursor with the one that also selects, and both run
    // the same move.
    static const struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Move how;
    } kMoves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::NextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::PreviousChar},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Move::NextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Move::PreviousWord},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::NextRow},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::PreviousRow},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::StartOfRow},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::EndOfRow},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::NextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::PreviousPage},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::StartOfText},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::EndOfText},
    };
    for (const auto& entry : kMoves) {
        if (event->matches(entry.move) || event->matches(entry.select)) {
            // The selecting key leaves the anchor in place; the plain one lets it follow the
            // cursor, which ends the selection.
            moveCursor(entry.how, event->matches(entry.select));
            return;
        }
    }
    // Nothing to type into: the key goes on to the window.
    event->ignore();
}

// Works out the target offset first, then sets cursor and anchor together and scrolls to the
// cursor.
void LogView::moveCursor(Move move, bool keepAnchor) {
    const qsizetype line = lineOf(m_position);
    const qsizetype start = lineStart(line);
    const QTextLayout& layout = layoutOf(line);
    const int column = static_cast<int>(m_position - start);
    const QTextLine row = layout.lineForTextPosition(column);
    // Repeated vertical moves keep the x they began with: from x 300 through a line only 50 wide,
    // the cursor returns to 300 on the next long line.
    const qreal x = m_goalX >= 0 ? m_goalX : row.cursorToX(column);
    const bool vertical = move == Move::NextRow || move == Move::PreviousRow || move == Move::NextPage ||
                          move == Move::PreviousPage;
    // The row `rows` screen rows away from the cursor's, at the goal x.
    const auto rowsAway = [&](qsizetype rows) -> qsizetype {
        // Steps row by row, crossing into the next or previous line when the rows of this one run
        // out. Beyond the last row it gives the text's end, beyond the first row 0.
        qsizetype target = line;
        int rowIndex = row.lineNumber();
        for (; rows > 0; --rows) {
            if (rowIndex + 1 < layoutOf(target).lineCount())
                ++rowIndex;
            else if (target + 1 < lineCount())
                ++target, rowIndex = 0;
            else
                return m_document.size();
        }
        for (; rows < 0; ++rows) {
            if (rowIndex > 0)
                --rowIndex;
            else if (target > 0)
                --target, rowIndex = layoutOf(target).lineCount() - 1;
            else
                return 0;
        }
        return lineStart(target) + layoutOf(target).lineAt(rowIndex).xToCursor(x);
    };
    const qsizetype pageRows = verticalScrollBar()->pageStep();
    qsizetype target = m_position;
    switch (move) {
    case Move::NextChar:
        target = std::min(m_position + 1, m_document.size());
        break;
    case Move::PreviousChar:
        target = std::max<qsizetype>(m_position - 1, 0);
        break;
    case Move::NextWord:
        // The layout knows only this line's text, so at its end the step into the next line is
        // made by offset.
        target = column == layout.text().size()
                     ? std::min(m_position + 1, m_document.size())
                     : start + layout.nextCursorPosition(column, QTextLayout::SkipWords);
        break;
    case Move::PreviousWord:
        target = column == 0 ? std::max<qsizetype>(m_position - 1, 0)
                             : start + layout.previousCursorPosition(column, QTextLayout::SkipWords);
        break;
    case Move::NextRow:
        // Only a selection runs on to the end when there is no row below.
        target = rowsAway(1);
        // The target alone doesn't tell whether there was no row below, as a move into the last
        // row can also land on the text's end; the tests on line and row settle it.
        if (!keepAnchor && target == m_document.size() && line + 1 == lineCount() &&
            row.lineNumber() + 1 == layout.lineCount())
            target = m_position;
        break;
    case Move::PreviousRow:
        target = rowsAway(-1);
        if (!keepAnchor && target == 0 && line == 0 && row.lineNumber() == 0)
            target = m_position;
        break;
    case Move::StartOfRow:
        target = start + row.textStart();
        break;
    case Move::EndOfRow: {
        // In "SP5ABC 599" broken after the space, the first row ends at 7, which already counts as
        // the second row's start; going back over the space gives 6 and keeps the cursor on its
        // row.
        int end = row.textStart() + row.textLength();
        // A wrapped row ends before the space it broke at, as in a text edit.
        if (row.lineNumber() + 1 < layout.lineCount() && end > row.textStart() &&
            layout.text()[end - 1].isSpace())
            --end;
        target = start + end;
        break;
    }
    case Move::NextPage:
        target = rowsAway(pageRows);
        // The bar counts lines while the cursor went by rows, so with wrapped lines the two can
        // drift apart; ensureVisible below brings the cursor back into view.
        verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>(pageRows));
        break;
    case Move::PreviousPage:
        target = rowsAway(-pageRows);
        verticalScrollBar()->setValue(verticalScrollBar()->value() - static_cast<int>(pageRows));
        break;
    case Move::StartOfText:
        target = 0;
        break;
    case Move::EndOfText:
        target = m_document.size();
        break;
    }
    m_position = target;
    if (!keepAnchor)
        m_anchor = m_position;
    // A horizontal move forgets the goal x, so the next vertical one starts from the new place.
    m_goalX = vertical ? x : -1;
    ensureVisible(m_position);
    selectionChanged();
}

void LogView::selectionChanged() {
    viewport()->update();
    if (QAccessible::isActive()) {
        // Accessibility events carry int offsets, so larger ones are held at INT_MAX.
        QAccessibleTextCursorEvent cursor(this, static_cast<int>(std::min<qsizetype>(m_position, INT_MAX)));
        QAccessible::updateAccessibility(&cursor);
        QAccessibleTextSelectionEvent selection(
            this, static_cast<int>(std::min<qsizetype>(selectionStart(), INT_MAX)),
            static_cast<int>(std::min<qsizetype>(selectionEnd(), INT_MAX)));
        QAccessible::updateAccessibility(&selection);
    }
}

void LogView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    // Qt sends the third click as an ordinary press, so it is known by its closeness in time and
    // place to the double click.
    if (m_sinceDoubleClick.isValid() && m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval() &&
        (point - m_doubleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
        // The third click: the whole line with its line break, as a text edit selects it.
        m_sinceDoubleClick.invalidate();
        const qsizetype line = lineOf(offsetAt(point));
        m_anchor = lineStart(line);
        // The last line has no next start, so its selection ends with the text.
        m_position = line + 1 < lineCount() ? lineStart(line + 1) : m_document.size();
        m_goalX = -1;
        m_dragging = false;
        selectionChanged();
        // Offered here because m_dragging is false, which makes the release handler return early.
        offerPrimarySelection();
        return;
    }
    const qsizetype offset = offsetAt(point);
    m_position = offset;
    // With Shift the old anchor stays and the selection stretches to the click.
    if (!(event->modifiers() & Qt::ShiftModifier))
        m_anchor = offset;
    m_goalX = -1;
    m_dragging = true;
    selectionChanged();
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    m_dragPoint = event->position().toPoint();
    dragTo(m_dragPoint);
    // Outside the viewport the timer takes over and scrolls a line every 50 milliseconds; coming
    // back inside stops it.
    const bool outside = m_dragPoint.y() < 0 || m_dragPoint.y() >= viewport()->height();
    if (outside && !m_autoScroll.isActive())
        m_autoScroll.start();
    else if (!outside)
        m_autoScroll.stop();
}

// Called for mouse moves and by the timer alike: scrolls one line when the point is above or below
// the viewport, then puts the cursor at the nearest point inside it.
void LogView::dragTo(QPoint point) {
    QScrollBar* bar = verticalScrollBar();
    if (point.y() < 0)
        bar->setValue(bar->value() - 1);
    else if (point.y() >= viewport()->height())
        bar->setValue(bar->value() + 1);
    // The inner max keeps the clamp's bounds in order when the viewport has no height.
    const QPoint inside(point.x(), std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1)));
    m_position = offsetAt(inside);
    selectionChanged();
}

void LogView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    // Without this the text would go on scrolling after a release outside the viewport.
    m_autoScroll.stop();
    offerPrimarySelection();
}

void LogView::offerPrimarySelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only some platforms, such as X11, have this second clipboard, which a middle click pastes.
    if (clipboard->supportsSelection() && selectionStart() != selectionEnd())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void LogView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Selects the word under the pointer. A call sign with its suffix, SP5ABC/P, is one word.
    const qsizetype offset = offsetAt(event->position().toPoint());
    const qsizetype line = lineOf(offset);
    const qsizetype start = lineStart(line);
    const QString& text = layoutOf(line).text();
    const auto isWordCharacter = [&](qsizetype column) {
        return column >= 0 && column < text.size() &&
               (text[column].isLetterOrNumber() || text[column] == u'/');
    };
    // Grows both ways from the click: at column 3 of "SP5ABC/P 599" first goes back to 0 and last
    // on to 8. Away from a word both stay put and the selection is empty.
    qsizetype first = offset - start;
    qsizetype last = first;
    while (isWordCharacter(first - 1))
        --first;
    while (isWordCharacter(last))
        ++last;
    m_anchor = start + first;
    m_position = start + last;
    m_dragging = false;
    // Starts the clock that mousePressEvent reads to recognise a third click.
    m_sinceDoubleClick.start();
    m_doubleClickPoint = event->position().toPoint();
    selectionChanged();
    offerPrimarySelection();
}

// The cursor is drawn only with the focus, so gaining or losing it needs a repaint.
void LogView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void LogView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace quenlo::gui
