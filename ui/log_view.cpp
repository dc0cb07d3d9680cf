#include "log_view.h"

#include "io_error.h"
#include "platform_files.h"
#include "quenlo_texts.h"
#include "windows1250.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace quenlo::gui {
namespace {

// Space around the text, as a text document leaves it.
constexpr qreal kMargin = 4;
// Laid-out lines kept: a few screens' worth.
constexpr int kCachedLayouts = 512;

// Each byte's character: Windows-1250 has one character per byte and no state, so a table
// decodes a line as fast as it can be copied.
const std::array<QChar, 256>& windows1250Characters() {
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> characters{};
        for (int byte = 0; byte < 256; ++byte) {
            const QString one = fromWindows1250(QByteArray(1, static_cast<char>(byte)));
            characters[static_cast<std::size_t>(byte)] =
                one.size() == 1 ? one[0] : QChar(QChar::ReplacementCharacter);
        }
        return characters;
    }();
    return table;
}

// Each Windows-1250 byte's lower-case byte, for searching without regard to case.
const std::array<unsigned char, 256>& windows1250Folding() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> folding{};
        const std::array<QChar, 256>& characters = windows1250Characters();
        for (int byte = 0; byte < 256; ++byte) {
            const std::string lower =
                toWindows1250(QString(characters[static_cast<std::size_t>(byte)].toLower()));
            folding[static_cast<std::size_t>(byte)] = lower.size() == 1 && lower[0] != '?'
                                                          ? static_cast<unsigned char>(lower[0])
                                                          : static_cast<unsigned char>(byte);
        }
        return folding;
    }();
    return table;
}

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

// What assistive tools see: an editable text area in the read-only state, with its text,
// selection and cursor.
class LogViewAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LogViewAccessible(LogView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return view().toPlainText();
        return QAccessibleWidget::text(kind);
    }

    void selection(int index, int* start, int* end) const override {
        const bool any = index == 0 && view().selectionStart() != view().selectionEnd();
        *start = any ? toInt(view().selectionStart()) : 0;
        *end = any ? toInt(view().selectionEnd()) : 0;
    }
    int selectionCount() const override { return view().selectionStart() != view().selectionEnd() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            view().setSelection(view().cursorPosition(), view().cursorPosition());
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            view().setSelection(start, end);
    }
    int cursorPosition() const override { return toInt(view().cursorPosition()); }
    void setCursorPosition(int position) override { view().setSelection(position, position); }
    QString text(int start, int end) const override { return view().text(start, end); }
    int characterCount() const override { return toInt(view().characterCount()); }
    QRect characterRect(int offset) const override {
        const QRect rect = view().cursorRect(offset);
        if (rect.isEmpty())
            return {};
        const QWidget* viewport = view().viewport();
        const qsizetype next = std::min<qsizetype>(offset + 1, view().characterCount());
        const QRect after = view().cursorRect(next);
        const int width = after.top() == rect.top() && after.left() > rect.left()
                              ? after.left() - rect.left()
                              : view().fontMetrics().averageCharWidth();
        return {viewport->mapToGlobal(rect.topLeft()), QSize(width, rect.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return toInt(view().offsetAt(view().viewport()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int start, int) override { view().ensureVisible(start); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    static int toInt(qsizetype value) { return static_cast<int>(std::min<qsizetype>(value, INT_MAX)); }
    LogView& view() const { return *static_cast<LogView*>(widget()); }
};

QAccessibleInterface* accessibleLogView(const QString& className, QObject* object) {
    if (className == QLatin1String(LogView::staticMetaObject.className()))
        if (auto* view = qobject_cast<LogView*>(object))
            return new LogViewAccessible(view);
    return nullptr;
}

} // namespace

LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent), m_lineStarts{0}, m_layouts(kCachedLayouts) {
    static const bool accessible = (QAccessible::installFactory(&accessibleLogView), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(1);
    // While a drag holds the mouse above or below the text, the text keeps scrolling.
    m_autoScroll.setInterval(50);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] { dragTo(m_dragPoint); });
}

LogView::~LogView() = default;

void LogView::loadFile(const std::string& path) {
    clear();
    const LogFile file(path);
    if (!file.opened())
        throw IoError(texts::kCannotOpenFile + path);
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
    replaceText(std::move(text), std::move(lineStarts));
}

void LogView::setPlainText(const QString& plainText) {
    std::string bytes = toWindows1250(plainText);
    std::vector<qsizetype> lineStarts{0};
    const qsizetype end =
        LineEndFolder(lineStarts).fold(bytes.data(), 0, static_cast<qsizetype>(bytes.size()));
    replaceText(QByteArray(bytes.data(), end), std::move(lineStarts));
}

void LogView::clear() {
    replaceText(QByteArray(), {0});
}

void LogView::replaceText(QByteArray text, std::vector<qsizetype> lineStarts) {
    // Assistive tools hear of the change as the text they knew removed and the new inserted.
    const bool announce = QAccessible::isActive();
    if (announce && !m_text.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, 0, toPlainText());
        QAccessible::updateAccessibility(&removed);
    }
    m_text = std::move(text);
    m_lineStarts = std::move(lineStarts);
    m_anchor = m_position = 0;
    m_goalX = -1;
    layoutsChanged();
    verticalScrollBar()->setValue(0);
    if (announce && !m_text.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, 0, toPlainText());
        QAccessible::updateAccessibility(&inserted);
    }
}

QString LogView::toPlainText() const {
    return text(0, m_text.size());
}

QString LogView::text(qsizetype start, qsizetype end) const {
    start = std::clamp<qsizetype>(start, 0, m_text.size());
    end = std::clamp<qsizetype>(end, start, m_text.size());
    QString decoded(end - start, Qt::Uninitialized);
    const std::array<QChar, 256>& characters = windows1250Characters();
    const auto* in = reinterpret_cast<const unsigned char*>(m_text.constData()) + start;
    QChar* out = decoded.data();
    for (qsizetype i = 0; i < end - start; ++i)
        out[i] = characters[in[i]];
    return decoded;
}

void LogView::setSelection(qsizetype anchor, qsizetype position) {
    m_anchor = std::clamp<qsizetype>(anchor, 0, m_text.size());
    m_position = std::clamp<qsizetype>(position, 0, m_text.size());
    m_goalX = -1;
    ensureVisible(m_position);
    selectionChanged();
}

void LogView::selectAll() {
    m_anchor = 0;
    m_position = m_text.size();
    selectionChanged();
}

void LogView::copy() const {
    if (selectionStart() != selectionEnd())
        QGuiApplication::clipboard()->setText(selectedText());
}

QMenu* LogView::createStandardContextMenu() {
    auto* menu = new QMenu(this);
    const auto withShortcut = [](const char* text, QKeySequence::StandardKey key) {
        return QString::fromUtf8(text) + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    };
    QAction* copyAction =
        menu->addAction(withShortcut(texts::kCopy, QKeySequence::Copy), this, &LogView::copy);
    copyAction->setEnabled(selectionStart() != selectionEnd());
    copyAction->setObjectName(QStringLiteral("copy"));
    menu->addSeparator();
    QAction* selectAllAction =
        menu->addAction(withShortcut(texts::kSelectAll, QKeySequence::SelectAll), this, &LogView::selectAll);
    selectAllAction->setEnabled(!m_text.isEmpty());
    selectAllAction->setObjectName(QStringLiteral("selectAll"));
    return menu;
}

void LogView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

qsizetype LogView::find(const QString& text, qsizetype from, bool backward) const {
    if (text.isEmpty())
        return -1;
    // A character that Windows-1250 lacks occurs nowhere in the text.
    const std::string bytes = toWindows1250(text);
    if (fromWindows1250(QByteArray::fromStdString(bytes)) != text)
        return -1;
    const std::array<unsigned char, 256>& fold = windows1250Folding();
    std::string needle(static_cast<std::size_t>(bytes.size()), '\0');
    std::transform(bytes.begin(), bytes.end(), needle.begin(),
                   [&](char c) { return static_cast<char>(fold[static_cast<unsigned char>(c)]); });
    const auto size = static_cast<qsizetype>(needle.size());
    const auto* const bytesOfText = reinterpret_cast<const unsigned char*>(m_text.constData());
    const auto* const folded = reinterpret_cast<const unsigned char*>(needle.data());
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype i = size - 1; i >= 0; --i)
            if (fold[bytesOfText[at + i]] != folded[i])
                return false;
        return true;
    };
    from = std::clamp<qsizetype>(from, 0, m_text.size());
    // A match that starts before `from` and runs on past it is found when the search wraps.
    const qsizetype wrapEnd = std::min(m_text.size(), from + size - 1);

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
        const qsizetype after = firstIn(from, m_text.size());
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
    return before >= 0 ? before : lastIn(from, m_text.size());
}

qsizetype LogView::topLine() const {
    return std::clamp<qsizetype>(verticalScrollBar()->value(), 0, lineCount() - 1);
}

qsizetype LogView::lineOf(qsizetype offset) const {
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return std::max<qsizetype>(0, (after - m_lineStarts.begin()) - 1);
}

qsizetype LogView::lineEnd(qsizetype line) const {
    return line + 1 < lineCount() ? lineStart(line + 1) - 1 : m_text.size();
}

qreal LogView::textWidth() const {
    return std::max<qreal>(1, viewport()->width() - 2 * kMargin);
}

const QTextLayout& LogView::layoutOf(qsizetype line) const {
    if (const QTextLayout* cached = m_layouts.object(line))
        return *cached;
    auto* layout = new QTextLayout(text(lineStart(line), lineEnd(line)), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLineWidth(textWidth());
        row.setPosition(QPointF(0, y));
        y += row.height();
    }
    layout->endLayout();
    m_layouts.insert(line, layout);
    return *layout;
}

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
    const qsizetype maximum = topShowingAtBottom(last, heightOf(last));
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, static_cast<int>(std::min<qsizetype>(maximum, INT_MAX)));
    const int lineSpacing = std::max(1, fontMetrics().lineSpacing());
    bar->setPageStep(std::max(1, static_cast<int>(viewport()->height() - 2 * kMargin) / lineSpacing));
}

QRect LogView::cursorRect(qsizetype offset) const {
    offset = std::clamp<qsizetype>(offset, 0, m_text.size());
    const qsizetype line = lineOf(offset);
    if (line < topLine())
        return {};
    qreal y = kMargin;
    for (qsizetype shown = topLine(); shown < line; ++shown) {
        y += heightOf(shown);
        if (y >= viewport()->height())
            return {};
    }
    const QTextLayout& layout = layoutOf(line);
    const int column = static_cast<int>(offset - lineStart(line));
    const QTextLine row = layout.lineForTextPosition(column);
    const qreal x = kMargin + row.cursorToX(column);
    return QRectF(x, y + row.y(), 1, row.height()).toAlignedRect();
}

qsizetype LogView::offsetAt(QPoint point) const {
    qsizetype line = topLine();
    qreal y = point.y() - kMargin;
    if (y < 0)
        return lineStart(line);
    for (;;) {
        const qreal height = heightOf(line);
        if (y < height || line + 1 == lineCount())
            break;
        y -= height;
        ++line;
    }
    const QTextLayout& layout = layoutOf(line);
    int rowIndex = 0;
    while (rowIndex + 1 < layout.lineCount() && y >= layout.lineAt(rowIndex + 1).y())
        ++rowIndex;
    const qreal x = point.x() - kMargin;
    const int column = y >= heightOf(line) ? layout.text().size() : layout.lineAt(rowIndex).xToCursor(x);
    return lineStart(line) + column;
}

void LogView::ensureVisible(qsizetype offset) {
    const qsizetype line = lineOf(std::clamp<qsizetype>(offset, 0, m_text.size()));
    if (line < topLine()) {
        verticalScrollBar()->setValue(static_cast<int>(line));
        return;
    }
    const QTextLayout& layout = layoutOf(line);
    const QTextLine row = layout.lineForTextPosition(static_cast<int>(offset - lineStart(line)));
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
    qreal y = kMargin;
    for (qsizetype line = topLine(); line < lineCount() && y < viewport()->height(); ++line) {
        const qsizetype start = lineStart(line);
        const qsizetype end = lineEnd(line);
        QList<QTextLayout::FormatRange> selections;
        if (from < to && from <= end && to > start) {
            const qsizetype first = std::max(from, start);
            const qsizetype last = std::min(to, end);
            selections.append({static_cast<int>(first - start), static_cast<int>(last - first), selected});
        }
        const QTextLayout& layout = layoutOf(line);
        const QPointF origin(kMargin, y);
        layout.draw(&painter, origin, selections);
        if (caret && m_position >= start && m_position <= end)
            layout.drawCursor(&painter, origin, static_cast<int>(m_position - start));
        y += heightOf(line);
    }
}

void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layoutsChanged();
}

void LogView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutsChanged();
}

void LogView::scrollContentsBy(int, int) {
    viewport()->update();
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
            moveCursor(entry.how, event->matches(entry.select));
            return;
        }
    }
    // Nothing to type into: the key goes on to the window.
    event->ignore();
}

void LogView::moveCursor(Move move, bool keepAnchor) {
    const qsizetype line = lineOf(m_position);
    const qsizetype start = lineStart(line);
    const QTextLayout& layout = layoutOf(line);
    const int column = static_cast<int>(m_position - start);
    const QTextLine row = layout.lineForTextPosition(column);
    const qreal x = m_goalX >= 0 ? m_goalX : row.cursorToX(column);
    const bool vertical = move == Move::NextRow || move == Move::PreviousRow || move == Move::NextPage ||
                          move == Move::PreviousPage;
    // The row `rows` screen rows away from the cursor's, at the goal x.
    const auto rowsAway = [&](qsizetype rows) -> qsizetype {
        qsizetype target = line;
        int rowIndex = row.lineNumber();
        for (; rows > 0; --rows) {
            if (rowIndex + 1 < layoutOf(target).lineCount())
                ++rowIndex;
            else if (target + 1 < lineCount())
                ++target, rowIndex = 0;
            else
                return m_text.size();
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
        target = std::min(m_position + 1, m_text.size());
        break;
    case Move::PreviousChar:
        target = std::max<qsizetype>(m_position - 1, 0);
        break;
    case Move::NextWord:
        target = column == layout.text().size()
                     ? std::min(m_position + 1, m_text.size())
                     : start + layout.nextCursorPosition(column, QTextLayout::SkipWords);
        break;
    case Move::PreviousWord:
        target = column == 0 ? std::max<qsizetype>(m_position - 1, 0)
                             : start + layout.previousCursorPosition(column, QTextLayout::SkipWords);
        break;
    case Move::NextRow:
        // Only a selection runs on to the end when there is no row below.
        target = rowsAway(1);
        if (!keepAnchor && target == m_text.size() && line + 1 == lineCount() &&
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
        target = m_text.size();
        break;
    }
    m_position = target;
    if (!keepAnchor)
        m_anchor = m_position;
    m_goalX = vertical ? x : -1;
    ensureVisible(m_position);
    selectionChanged();
}

void LogView::selectionChanged() {
    viewport()->update();
    if (QAccessible::isActive()) {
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
    if (m_sinceDoubleClick.isValid() && m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval() &&
        (point - m_doubleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
        // The third click: the whole line with its line break, as a text edit selects it.
        m_sinceDoubleClick.invalidate();
        const qsizetype line = lineOf(offsetAt(point));
        m_anchor = lineStart(line);
        m_position = line + 1 < lineCount() ? lineStart(line + 1) : m_text.size();
        m_goalX = -1;
        m_dragging = false;
        selectionChanged();
        offerPrimarySelection();
        return;
    }
    const qsizetype offset = offsetAt(point);
    m_position = offset;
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
    const bool outside = m_dragPoint.y() < 0 || m_dragPoint.y() >= viewport()->height();
    if (outside && !m_autoScroll.isActive())
        m_autoScroll.start();
    else if (!outside)
        m_autoScroll.stop();
}

void LogView::dragTo(QPoint point) {
    QScrollBar* bar = verticalScrollBar();
    if (point.y() < 0)
        bar->setValue(bar->value() - 1);
    else if (point.y() >= viewport()->height())
        bar->setValue(bar->value() + 1);
    const QPoint inside(point.x(), std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1)));
    m_position = offsetAt(inside);
    selectionChanged();
}

void LogView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    m_autoScroll.stop();
    offerPrimarySelection();
}

void LogView::offerPrimarySelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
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
    qsizetype first = offset - start;
    qsizetype last = first;
    while (isWordCharacter(first - 1))
        --first;
    while (isWordCharacter(last))
        ++last;
    m_anchor = start + first;
    m_position = start + last;
    m_dragging = false;
    m_sinceDoubleClick.start();
    m_doubleClickPoint = event->position().toPoint();
    selectionChanged();
    offerPrimarySelection();
}

void LogView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void LogView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace quenlo::gui
