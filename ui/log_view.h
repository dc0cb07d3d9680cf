#pragma once

#include "preview_document.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <string>

class QMenu;
class QTextLayout;

namespace quenlo::gui {

// Marks beside a LogView's lines, kept apart from its document: the view asks only about the
// lines it paints, and about the one under the pointer for its tip.
class LineMarks {
public:
    virtual ~LineMarks() = default;
    // Whether line `line` of the view's document stands apart.
    [[nodiscard]] virtual bool isMarked(qsizetype line) const = 0;
    // What the tip over a marked line says.
    [[nodiscard]] virtual QString tipOf(qsizetype line) const = 0;
};

// A read-only view of a PreviewDocument, made for logs of a million lines: it lays out only
// the lines it paints, so a file shows in about the time it takes to read it.
//
// It behaves as a read-only QPlainTextEdit: lines wrap at its width, it scrolls vertically
// by whole lines, the operator selects with the mouse or with Shift and the movement keys,
// selects all with Ctrl+A and copies with Ctrl+C. Keys it has no use for pass on to its
// parent. Positions are the document's offsets: 0 to characterCount(), where the offset of
// a line's end is that of its "\n".
class LogView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LogView(QWidget* parent = nullptr);
    ~LogView() override;

    // Replaces the text with the file at `path`, as PreviewDocument::fromFile reads it.
    // Throws what that throws; the view is empty then.
    void loadFile(const std::string& path);
    // Replaces the text, every line break kept; characters that Windows-1250 lacks become '?'.
    void setPlainText(const QString& text);
    void clear();

    // Draws the lines that `marks` marks in the palette's disabled text colour, with a dot in
    // a margin on their left, and shows their tip when the pointer rests on one; nullptr for
    // none. The caller keeps `marks` alive while it is set; a new text drops it. Selecting,
    // copying, find and the accessible text are the same with marks or without.
    void setMarks(const LineMarks* marks);
    [[nodiscard]] const LineMarks* marks() const { return m_marks; }

    [[nodiscard]] const PreviewDocument& document() const { return m_document; }
    // The whole text, lines joined by "\n".
    [[nodiscard]] QString toPlainText() const { return m_document.toPlainText(); }
    [[nodiscard]] QString text(qsizetype start, qsizetype end) const { return m_document.text(start, end); }
    [[nodiscard]] qsizetype characterCount() const { return m_document.size(); }
    [[nodiscard]] qsizetype lineCount() const { return m_document.lineCount(); }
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
    bool viewportEvent(QEvent* event) override;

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

    // Shows `document` from its start, and tells assistive tools that the text changed.
    void replaceDocument(PreviewDocument document);
    void moveCursor(Move move, bool keepAnchor);
    void selectionChanged();
    // Offers the selection where a middle click pastes it from, where the system has that.
    void offerPrimarySelection() const;
    void dragTo(QPoint point);
    void layoutsChanged();
    void updateScrollBar();

    [[nodiscard]] qsizetype topLine() const;
    [[nodiscard]] qsizetype lineOf(qsizetype offset) const { return m_document.lineOf(offset); }
    [[nodiscard]] qsizetype lineStart(qsizetype line) const { return m_document.lineStart(line); }
    [[nodiscard]] qsizetype lineEnd(qsizetype line) const { return m_document.lineEnd(line); }
    // The line laid out at the viewport's width. Kept in a cache: the reference stays valid
    // while fewer than a few hundred other lines are laid out, and never across a resize.
    [[nodiscard]] const QTextLayout& layoutOf(qsizetype line) const;
    [[nodiscard]] qreal heightOf(qsizetype line) const;
    [[nodiscard]] qreal textWidth() const;
    // Where the text starts: after the margin, and after the marks' margin while there are marks.
    [[nodiscard]] qreal textLeft() const;
    // The line whose rows are at `y` in the viewport, and where they are in `rows`; -1 above
    // the first line shown or below the last.
    [[nodiscard]] qsizetype lineAtY(qreal y, QRectF* rows = nullptr) const;
    // The first line to show so that the top `height` pixels of `line` end at the
    // viewport's bottom edge.
    [[nodiscard]] qsizetype topShowingAtBottom(qsizetype line, qreal height) const;

    PreviewDocument m_document;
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
    const LineMarks* m_marks = nullptr;
};

} // namespace quenlo::gui
