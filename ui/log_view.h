#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QCache>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <string>
#include <vector>

class QMenu;
class QTextLayout;

namespace quenlo::gui {

// A read-only view of a Windows-1250 text, made for logs of a million lines. It keeps the
// text as its bytes, one byte a character, with "\n" alone between lines, beside the offset
// where each line starts, and lays out only the lines it paints. A file therefore shows in
// about the time it takes to read it, in little more memory than its size; a text document
// would hold every character twice over and lay out every line first.
//
// It behaves as a read-only QPlainTextEdit: lines wrap at its width, it scrolls vertically
// by whole lines, the operator selects with the mouse or with Shift and the movement keys,
// selects all with Ctrl+A and copies with Ctrl+C. Keys it has no use for pass on to its
// parent. Positions are offsets into the text: 0 to characterCount(), where the offset of
// a line's end is that of its "\n".
class LogView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // How many bytes loadFile reads at a time.
    static constexpr qsizetype kReadBlock = 64 * 1024;

    explicit LogView(QWidget* parent = nullptr);
    ~LogView() override;

    // Replaces the text with the file at `path`, read byte for byte as Windows-1250: CR LF,
    // LF or CR ends a line, and the break after the last line opens no empty one. The path
    // goes to the system unchanged. Throws quenlo::IoError "Cannot open file " + path when
    // the file cannot be opened, or the system's description when a read fails; the view is
    // empty then.
    void loadFile(const std::string& path);
    // Replaces the text, every line break kept; characters that Windows-1250 lacks become '?'.
    void setPlainText(const QString& text);
    void clear();

    // The whole text, lines joined by "\n".
    [[nodiscard]] QString toPlainText() const;
    [[nodiscard]] QString text(qsizetype start, qsizetype end) const;
    [[nodiscard]] qsizetype characterCount() const { return m_text.size(); }
    [[nodiscard]] qsizetype lineCount() const { return static_cast<qsizetype>(m_lineStarts.size()); }
    // The operator can select and copy, never change the text.
    [[nodiscard]] bool isReadOnly() const { return true; }

    [[nodiscard]] qsizetype cursorPosition() const { return m_position; }
    [[nodiscard]] qsizetype selectionStart() const { return std::min(m_anchor, m_position); }
    [[nodiscard]] qsizetype selectionEnd() const { return std::max(m_anchor, m_position); }
    [[nodiscard]] QString selectedText() const { return text(selectionStart(), selectionEnd()); }
    // Selects from `anchor` to `position` (both clamped to the text) and scrolls the
    // position into view.
    void setSelection(qsizetype anchor, qsizetype position);
    void selectAll();
    // Puts the selected text on the clipboard; leaves it alone when nothing is selected.
    void copy() const;
    // The right-click menu: Copy, enabled only with a selection, and Select All. The caller
    // owns it.
    [[nodiscard]] QMenu* createStandardContextMenu();

    // Where `text` next occurs, ignoring case, from `from` on (or, `backward`, the last
    // occurrence that starts before `from`), wrapping around the end (or the start) of the
    // text once; -1 when it occurs nowhere. Characters compare as Windows-1250 letters, so
    // "ą" finds "Ą". A million-line log (80 MB) is searched through in about 0.1 s.
    [[nodiscard]] qsizetype find(const QString& text, qsizetype from, bool backward = false) const;

    // Where the cursor stands before the character at `offset`, in viewport coordinates; an
    // empty rectangle when that line is scrolled out of view.
    [[nodiscard]] QRect cursorRect(qsizetype offset) const;
    // The offset nearest to a point of the viewport.
    [[nodiscard]] qsizetype offsetAt(QPoint point) const;
    // Scrolls the least that brings the line holding `offset` into view.
    void ensureVisible(qsizetype offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Move {
        NextChar,
        PreviousChar,
        NextWord,
        PreviousWord,
        NextRow,
        PreviousRow,
        StartOfRow,
        EndOfRow,
        NextPage,
        PreviousPage,
        StartOfText,
        EndOfText
    };

    // Takes the text (Windows-1250, "\n" between lines) and the start of each line.
    void replaceText(QByteArray text, std::vector<qsizetype> lineStarts);
    void moveCursor(Move move, bool keepAnchor);
    void selectionChanged();
    // Offers the selection where a middle click pastes it from, where the system has that.
    void offerPrimarySelection() const;
    void dragTo(QPoint point);
    void layoutsChanged();
    void updateScrollBar();

    [[nodiscard]] qsizetype topLine() const;
    [[nodiscard]] qsizetype lineOf(qsizetype offset) const;
    [[nodiscard]] qsizetype lineStart(qsizetype line) const {
        return m_lineStarts[static_cast<std::size_t>(line)];
    }
    [[nodiscard]] qsizetype lineEnd(qsizetype line) const;
    // The line laid out at the viewport's width. Kept in a cache: the reference stays valid
    // while fewer than a few hundred other lines are laid out, and never across a resize.
    [[nodiscard]] const QTextLayout& layoutOf(qsizetype line) const;
    [[nodiscard]] qreal heightOf(qsizetype line) const;
    [[nodiscard]] qreal textWidth() const;
    // The first line to show so that the top `height` pixels of `line` end at the
    // viewport's bottom edge.
    [[nodiscard]] qsizetype topShowingAtBottom(qsizetype line, qreal height) const;

    QByteArray m_text;
    // Where each line starts in m_text; never empty (an empty text is one empty line).
    std::vector<qsizetype> m_lineStarts;
    qsizetype m_anchor = 0;
    qsizetype m_position = 0;
    // Where Up and Down aim, so that a short line on the way does not pull the cursor left.
    qreal m_goalX = -1;
    bool m_dragging = false;
    QPoint m_dragPoint;
    QTimer m_autoScroll;
    // Since the last double click, and where it was: a press soon after, close by, is the
    // third click of a triple click.
    QElapsedTimer m_sinceDoubleClick;
    QPoint m_doubleClickPoint;
    mutable QCache<qsizetype, QTextLayout> m_layouts;
};

} // namespace quenlo::gui
