// The preview's text view on its own: selecting with the keys and the mouse, copying,
// keeping the cursor in view, and what assistive tools see.

#include "log_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <memory>

using quenlo::gui::LogView;

namespace {

// Marks every third line, and notes each line it is asked about.
class EveryThirdLine final : public quenlo::gui::LineMarks {
public:
    // Counts as a question even when the answer is no, so a test learns which lines the view
    // looked at.
    bool isMarked(qsizetype line) const override {
        asked.append(line);
        return line % 3 == 0;
    }
    QString tipOf(qsizetype line) const override { return QStringLiteral("tip %1").arg(line); }
    // Mutable because isMarked() is const. Line numbers stand in the order they were asked,
    // repeats included, until a test clears the list.
    mutable QList<qsizetype> asked;
};

} // namespace

// Each private slot is a test, run once per row where a slot of the same name with _data exists.
// Every run gets its own folder and view from init(), so no selection, scroll position or set of
// marks carries over.
class TestLogView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keys_moveAndSelect_data();
    void keys_moveAndSelect();
    void selectAllCopy_givesFileTextWithLfLineEnds();
    void mouseDrag_selectsAndShiftClickExtends();
    void mouseClicks_doubleSelectsWordTripleSelectsLine_data();
    void mouseClicks_doubleSelectsWordTripleSelectsLine();
    void contextMenu_copyOnlyWithSelectionAndSelectAll();
    void cursorKeys_keepCursorInView();
    void accessible_readOnlyTextWithSelection();
    void marks_askedForThePaintedLinesOnly();
    void marks_drawTheLineApartAndLeaveTheTextAsItIs();

private:
    void load(const QByteArray& bytes);

    // Declared before the view, so that the view is destroyed first even without cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LogView> m_view;
};

// QtTest calls this before each test and each data row, and skips the test when a check here
// fails. The fixed size bounds how many lines fit on screen, which the scrolling and painting
// tests rely on.
void TestLogView::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_view = std::make_unique<LogView>();
    m_view->resize(611, 446);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// The view goes before the folder that holds the file it was given.
void TestLogView::cleanup() {
    m_view.reset();
    m_dir.reset();
}

// Puts the bytes through a real file, so that the tests cover the view's own reading and decoding.
// A write failure ends the run with qFatal, as a failed QVERIFY would only leave this helper and
// let the test go on with an empty view.
void TestLogView::load(const QByteArray& bytes) {
    QFile file(m_dir->filePath("log.cbr"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write the fixture %s", qPrintable(file.fileName()));
    // Closing flushes the buffered bytes to disk before the view opens the file by its name.
    file.close();
    m_view->loadFile(QFile::encodeName(file.fileName()).toStdString());
}

void TestLogView::keys_moveAndSelect_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("selected");
    // Rows must supply exactly this type, hence the qsizetype(...) around each number: QtTest does
    // not convert a plain int. A QKeySequence holds at most four key presses, which limits how
    // long a row can be.
    QTest::addColumn<qsizetype>("cursor");

    // The text is "abc def\nghij\nkl"; the cursor starts at its beginning.
    QTest::newRow("Shift+Right twice") << QKeySequence("Shift+Right, Shift+Right") << "ab" << qsizetype(2);
    // The line break at offset 7 counts as one character, so the cursor lands at 8, the start of
    // "ghij".
    QTest::newRow("Shift+Down takes the line break") << QKeySequence("Shift+Down") << "abc def\n"
                                                     << qsizetype(8);
    QTest::newRow("Shift+End stops at the line's end")
        << QKeySequence("Shift+End") << "abc def" << qsizetype(7);
    // End puts the cursor at 7; "ghij" is shorter, so Down stops at its end, 12. The selection
    // then runs from 12 to 15 and begins with the line break.
    QTest::newRow("Down keeps the column where it can")
        << QKeySequence("End, Down, Shift+Down") << "\nkl" << qsizetype(15);
    // Two Downs reach 13 and Right 14. With no row below, the extending move goes on to the end of
    // the text, 15, and takes the "l".
    QTest::newRow("Shift+Down on the last row runs to the end")
        << QKeySequence("Down, Down, Right, Shift+Down") << "l" << qsizetype(15);
    QTest::newRow("Down on the last row stays")
        << QKeySequence("Down, Down, Right, Down") << "" << qsizetype(14);
    // The cursor goes to 8, then 9, which becomes the anchor. Shift+Up keeps column 1 and
    // Shift+Left ends at 0, so the selection is 0 to 9 with the cursor at its front.
    QTest::newRow("Shift+Up back over a selection")
        << QKeySequence("Down, Right, Shift+Up, Shift+Left") << "abc def\ng" << qsizetype(0);
    QTest::newRow("Ctrl+Shift+End to the end")
        << QKeySequence("Right, Ctrl+Shift+End") << "bc def\nghij\nkl" << qsizetype(15);
    // Right moves on from the cursor at 1 to 2; it does not stop at the edge of the dropped
    // selection.
    QTest::newRow("a plain move drops the selection")
        << QKeySequence("Shift+Right, Right") << "" << qsizetype(2);
}

void TestLogView::keys_moveAndSelect() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, selected);
    QFETCH(qsizetype, cursor);
    load("abc def\r\nghij\r\nkl\r\n");
    QTest::keySequence(m_view.get(), keys);
    QCOMPARE(m_view->selectedText(), selected);
    QCOMPARE(m_view->cursorPosition(), cursor);
}

void TestLogView::selectAllCopy_givesFileTextWithLfLineEnds() {
    // Emptied first, so that the check after the first Ctrl+C shows that copying without a
    // selection puts nothing there.
    QGuiApplication::clipboard()->clear();
    // Has all three kinds of line end, CR LF, a lone CR and a lone LF, and Polish letters as
    // single bytes. The "d" is written as \x64 because a plain d after \xF3 would be read as a
    // further hex digit of that escape.
    load("NAME: \xA3ukasz\r\nCITY: \xA3\xF3\x64\x9F\rEND-OF-LOG:\n");
    QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
    // The break that closes the last line adds no empty line, so the text ends at the colon.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("NAME: Łukasz\nCITY: Łódź\nEND-OF-LOG:"));
    QCOMPARE(m_view->toPlainText(), QString("NAME: Łukasz\nCITY: Łódź\nEND-OF-LOG:"));
}

void TestLogView::mouseDrag_selectsAndShiftClickExtends() {
    load("first line\r\nsecond line\r\n");
    QWidget* viewport = m_view->viewport();
    const auto at = [&](qsizetype offset) { return m_view->cursorRect(offset).center(); };
    // The press at 2 sets the anchor. "second" begins at 11, after ten characters and the break,
    // so releasing at 17 ends the selection right behind it.
    QTest::mousePress(viewport, Qt::LeftButton, {}, at(2));
    QTest::mouseMove(viewport, at(17));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(17));
    QCOMPARE(m_view->selectedText(), QString("rst line\nsecond"));

    // The anchor stays at 2 after the drag, so a Shift+click at 5 shrinks the selection to 2 to 5
    // instead of starting a new one.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, at(5));
    QCOMPARE(m_view->selectedText(), QString("rst"));
}

void TestLogView::mouseClicks_doubleSelectsWordTripleSelectsLine_data() {
    // One offset serves both selections: the double click must give `word`, the click after it
    // `line`. A line comes with its break, except the last, which has none.
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("line");

    // Line 2 of the fixture below starts at offset 21.
    const QString qso = "QSO:  7085 PH 2004-04-04 0712 SP5ABC/P      59\n";
    QTest::newRow("call sign with its suffix") << qsizetype(21 + 33) << "SP5ABC/P" << qso;
    QTest::newRow("on the slash") << qsizetype(21 + 36) << "SP5ABC/P" << qso;
    QTest::newRow("a figure") << qsizetype(21 + 7) << "7085" << qso;
    QTest::newRow("dashes part the date") << qsizetype(21 + 15) << "2004" << qso;
    QTest::newRow("last line, no break after it") << qsizetype(68 + 2) << "END"
                                                  << "END-OF-LOG:";
}

void TestLogView::mouseClicks_doubleSelectsWordTripleSelectsLine() {
    QFETCH(qsizetype, offset);
    QFETCH(QString, word);
    QFETCH(QString, line);

    load("CALLSIGN: QQ1AAA/P\r\n\r\nQSO:  7085 PH 2004-04-04 0712 SP5ABC/P      59\r\nEND-OF-LOG:\r\n");
    QClipboard* clipboard = QGuiApplication::clipboard();
    QWidget* viewport = m_view->viewport();
    // The caret's rectangle stands on the border between two characters; one pixel to the right
    // puts the click on the character after it.
    const QPoint at = m_view->cursorRect(offset).center() + QPoint(1, 0);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(m_view->selectedText(), word);
    // Only some platforms, X11 among them, have a selection clipboard beside the ordinary one;
    // elsewhere there is nothing to compare.
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), word);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(m_view->selectedText(), line);
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), line);

    // A fourth click is a plain click again.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(m_view->selectedText(), QString());
}

void TestLogView::contextMenu_copyOnlyWithSelectionAndSelectAll() {
    QGuiApplication::clipboard()->clear();
    load("START-OF-LOG: 2.0\r\nEND-OF-LOG:\r\n");
    QWidget* viewport = m_view->viewport();
    // Sends the event straight to the viewport and returns the menu while it is still open. This
    // works only as long as the view opens its menu without waiting for it to close; otherwise
    // sendEvent() would not return. qFatal replaces QVERIFY, whose bare return does not compile in
    // a lambda that returns a value.
    const auto rightClick = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 10),
                                viewport->mapToGlobal(QPoint(20, 10)));
        QCoreApplication::sendEvent(viewport, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            qFatal("No context menu");
        return menu;
    };
    // Finds actions by object name, so a changed caption does not break the lookup, but a changed
    // object name does.
    const auto action = [](QMenu* menu, const char* name) {
        auto* found = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (!found)
            qFatal("No action %s", name);
        return found;
    };

    QMenu* menu = rightClick();
    QVERIFY(!action(menu, "copy")->isEnabled());
    // The shortcut follows the tab and is worded differently by platform, so only the part before
    // it is compared.
    QVERIFY(action(menu, "copy")->text().startsWith("&Copy\t"));
    QVERIFY(action(menu, "selectAll")->isEnabled());
    action(menu, "selectAll")->trigger();
    // trigger() runs the action but leaves the menu open, and an open popup would get in the way
    // of the next right click.
    menu->close();
    QCOMPARE(m_view->selectedText(), QString("START-OF-LOG: 2.0\nEND-OF-LOG:"));

    // A new menu is needed to see the new state. Opening it must keep the selection, or copy would
    // be disabled again.
    menu = rightClick();
    QVERIFY(action(menu, "copy")->isEnabled());
    action(menu, "copy")->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("START-OF-LOG: 2.0\nEND-OF-LOG:"));
}

void TestLogView::cursorKeys_keepCursorInView() {
    QByteArray bytes;
    for (int line = 0; line < 1000; ++line)
        bytes += "QSO: line " + QByteArray::number(line) + "\r\n";
    load(bytes);
    QScrollBar* bar = m_view->verticalScrollBar();
    // The whole caret rectangle has to lie in the viewport; a caret cut off at the edge fails.
    const auto cursorInView = [&] {
        return m_view->viewport()->rect().contains(m_view->cursorRect(m_view->cursorPosition()));
    };

    QTest::keyClick(m_view.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(cursorInView());
    QTest::keyClick(m_view.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    // Sixty lines are taller than the 446 pixel view from 8 pixels a line upwards, so the cursor
    // must pass the bottom edge and make the view scroll.
    for (int press = 0; press < 60; ++press)
        QTest::keyClick(m_view.get(), Qt::Key_Down);
    QVERIFY(bar->value() > 0);
    QVERIFY(cursorInView());
    QTest::keyClick(m_view.get(), Qt::Key_PageDown);
    QVERIFY(cursorInView());
    QTest::keyClick(m_view.get(), Qt::Key_PageUp, Qt::ShiftModifier);
    QVERIFY(cursorInView());
    // Since Ctrl+Home the cursor has stayed in column 0, so the selection made by Shift+PageUp
    // begins at the start of a line.
    QVERIFY(m_view->selectedText().startsWith("QSO: line "));
}

void TestLogView::accessible_readOnlyTextWithSelection() {
    load("CALLSIGN: QQ1AAA\r\nEND-OF-LOG:\r\n");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_view.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    // 16 characters, one line break and 11 characters make 28; the CR of the file is not counted.
    QCOMPARE(text->characterCount(), 28);
    QCOMPARE(text->text(0, text->characterCount()), QString("CALLSIGN: QQ1AAA\nEND-OF-LOG:"));
    QCOMPARE(accessible->text(QAccessible::Value), m_view->toPlainText());

    // The end is exclusive: 10 to 16 covers the six characters of the call.
    text->setSelection(0, 10, 16);
    QCOMPARE(m_view->selectedText(), QString("QQ1AAA"));
    // Start values that no selection can have, so that outputs left unset fail the comparison.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(10, 16));
    // Both calls use screen coordinates, so the character's centre must lead back to it. Offset 20
    // lies in the second line, which brings the line height into the check.
    QCOMPARE(text->offsetAtPoint(text->characterRect(20).center()), 20);
}

void TestLogView::marks_askedForThePaintedLinesOnly() {
    QByteArray bytes;
    for (int line = 0; line < 100000; ++line)
        bytes += "QSO: line " + QByteArray::number(line) + "\r\n";
    load(bytes);
    EveryThirdLine marks;
    m_view->setMarks(&marks);
    // A screen's lines, and some: a line is at least as high as the font.
    const qsizetype screen = 2 * (m_view->viewport()->height() / m_view->fontMetrics().height() + 1);
    // repaint() paints before it returns, whereas update() would only schedule it and leave the
    // list empty for the checks below.
    m_view->viewport()->repaint();
    QVERIFY(!marks.asked.isEmpty());
    QVERIFY(*std::max_element(marks.asked.begin(), marks.asked.end()) <= screen);

    // Without this the low line numbers of the first paint would stay in the list and fail the
    // minimum check below.
    marks.asked.clear();
    QTest::keyClick(m_view.get(), Qt::Key_End, Qt::ControlModifier);
    m_view->viewport()->repaint();
    QVERIFY(!marks.asked.isEmpty());
    QVERIFY(*std::min_element(marks.asked.begin(), marks.asked.end()) >= 100000 - screen);

    // A new text drops the marks that were made for the old one.
    load("QSO: another log\r\n");
    QCOMPARE(m_view->marks(), nullptr);
}

void TestLogView::marks_drawTheLineApartAndLeaveTheTextAsItIs() {
    load("QSO: marked XXXXXXXXXXXXXXXX\r\nQSO: plain XXXXXXXXXXXXXXXXX\r\nEND-OF-LOG:\r\n");
    EveryThirdLine marks;
    m_view->setMarks(&marks);
    // From after the caret, which stands at the start.
    const QRect marked = m_view->cursorRect(1).united(m_view->cursorRect(28));
    const QRect plain = m_view->cursorRect(30).united(m_view->cursorRect(57));
    QVERIFY(m_view->cursorRect(0).left() > 8); // the text moved right of the marks' margin

    // The marked line's text in the disabled colour, with a dot left of it; the other as before.
    const QImage image = m_view->viewport()->grab().toImage();
    // Gives the lowest lightness in the area, from 0 for black to 255 for white. The bounds are
    // inclusive because right() and bottom() of a QRect are its last pixels.
    const auto darkest = [&](QRect area) {
        int lightness = 255;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = std::max(0, area.left()); x <= area.right(); ++x)
                lightness = std::min(lightness, image.pixelColor(x, y).lightness());
        return lightness;
    };
    const int disabled = m_view->palette().color(QPalette::Disabled, QPalette::Text).lightness();
    // Measured against the palette rather than a fixed colour. With a disabled lightness of 120,
    // the marked line may go down to 118, while the plain one must have a pixel below 80.
    QVERIFY(darkest(marked) >= disabled - 2);
    QVERIFY(darkest(plain) < disabled - 40);
    // The strip left of the text in the marked line, ending short of the caret so that its dark
    // pixels do not count as the dot.
    const QRect margin(0, marked.top(), m_view->cursorRect(0).left() - 1, marked.height());
    QVERIFY(darkest(margin) < 200);
    // The same strip one line lower must be pure white: no dot, which also takes a white
    // background for granted.
    QCOMPARE(darkest(margin.translated(0, plain.top() - marked.top())), 255);

    // Clicks, copying and assistive tools see the file's text where it is drawn.
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, m_view->cursorRect(7).center());
    QCOMPARE(m_view->selectedText(), QString("marked"));
    QCOMPARE(m_view->toPlainText(),
             QString("QSO: marked XXXXXXXXXXXXXXXX\nQSO: plain XXXXXXXXXXXXXXXXX\nEND-OF-LOG:"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_view.get());
    // Offset 40 is the first X of the plain line, so the margin must be allowed for in lines
    // without a mark too.
    QCOMPARE(accessible->textInterface()->offsetAtPoint(
                 m_view->viewport()->mapToGlobal(m_view->cursorRect(40).center() + QPoint(1, 0))),
             40);

    // The tip of a marked line, and none over another.
    QHelpEvent overMarked(QEvent::ToolTip, marked.center(), m_view->viewport()->mapToGlobal(marked.center()));
    QCoreApplication::sendEvent(m_view->viewport(), &overMarked);
    QTRY_COMPARE(QToolTip::text(), QString("tip 0"));
    QHelpEvent overPlain(QEvent::ToolTip, plain.center(), m_view->viewport()->mapToGlobal(plain.center()));
    QCoreApplication::sendEvent(m_view->viewport(), &overPlain);
    // Polled because a tooltip hides after a short delay, not at once.
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestLogView)
#include "tst_log_view.moc"
