// The preview window: reading the file back, caption, hiding by Esc and by the close box, and
// the claimed score's summary under the log.

#include "Unit9.h"
#include "log_view.h"
#include "platform/io_error.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Drives a real TForm9 through Qt Test: fixture files go into a temporary directory, showLog reads
// them back, and the checks look at the resulting text, caption, visibility and score panel. Every
// test function and data row gets a new directory and window from init, so nothing carries over
// between them. Child widgets are found by object name and driven with simulated keys. The score
// tests build a summary by hand, pass it as the third argument of showLog and read the table or
// the sentence it produces; the metatype declaration lets such a summary be a data column.
Q_DECLARE_METATYPE(quenlo::gui::ScoreSummary)

class TestForm9 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test recognises init and cleanup by name and runs them around each test function, and
    // around each row of a data-driven one. A slot whose name ends in _data supplies the rows for
    // the slot without that ending.
    void init();
    void cleanup();

    void startUp_hiddenWithDesignedText();
    void textArea_isReadOnlyWrappedFixedPitchWithVerticalBarOnly();
    void showLog_showsEveryLineAsWindows1250_data();
    void showLog_showsEveryLineAsWindows1250();
    void showLog_secondCallReplacesTextAndCaption();
    void showLog_unreadableFileThrowsAndShowsNothing();
    void escape_hidesAndOtherKeysChangeNothing();
    void closeBox_hidesWithoutDestroying();
    void findBar_searchesFromCursorBothWaysAndSaysNotFoundInBar();
    void escape_closesOpenFindBarFirst();
    void summary_showsUnderTheLogOnlyWithALogThatHasOne();
    void summary_saysHowTheScoreIsMadeOrWhyThereIsNone_data();
    void summary_saysHowTheScoreIsMadeOrWhyThereIsNone();

private:
    // Searches by object name on every call and gives null if no LogView called Memo1 exists. The
    // tests use the result unchecked, so renaming that widget crashes them instead of failing a
    // check.
    quenlo::gui::LogView* memo() const { return m_form->findChild<quenlo::gui::LogView*>("Memo1"); }
    // Gives back the path in the file system's encoding, the form in which the tests pass paths to
    // showLog.
    std::string writeLog(const QString& name, const QByteArray& bytes) const;

    // Declared before the form, so even without cleanup the form is destroyed first and the
    // directory after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TForm9> m_form;
};

void TestForm9::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed check here returns before the form is made, and Qt Test then skips the test
    // function.
    QVERIFY(m_dir->isValid());
    m_form = std::make_unique<TForm9>();
}

void TestForm9::cleanup() {
    // The window goes before the directory its files were read from; destroying the QTemporaryDir
    // deletes the directory and its contents.
    m_form.reset();
    m_dir.reset();
}

std::string TestForm9::writeLog(const QString& name, const QByteArray& bytes) const {
    QFile file(m_dir->filePath(name));
    // A short write counts as failure too. qFatal ends the whole run, because QFAIL relies by
    // default on a bare return, which a function returning a string cannot use.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write the fixture %s", qPrintable(file.fileName()));
    // The local QFile closes and flushes as the function returns, so the caller finds the complete
    // file.
    return QFile::encodeName(file.fileName()).toStdString();
}

void TestForm9::startUp_hiddenWithDesignedText() {
    QVERIFY(m_form->isHidden());
    QCOMPARE(m_form->windowTitle(), QString("Form9"));
    QCOMPARE(memo()->toPlainText(), QString("Memo1"));
    QCOMPARE(m_form->size(), QSize(611, 446));
    // Without this attribute the window does not count when Qt decides whether closing the last
    // window should end the application.
    QVERIFY(!m_form->testAttribute(Qt::WA_QuitOnClose));
}

void TestForm9::textArea_isReadOnlyWrappedFixedPitchWithVerticalBarOnly() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Geometry is in the parent's coordinates, so equality with the form's own rectangle means the
    // text area starts at 0,0 and fills the form with no margin.
    QCOMPARE(memo()->geometry(), m_form->rect());
    QVERIFY(memo()->isReadOnly());
    // Wraps at the widget's width: the end of a long line stands below its start, in view.
    memo()->setPlainText(QString(400, 'x'));
    // The 400 characters hold no space, so this passes only if a line may break inside a word.
    // Position 400 is the one after the last character.
    QVERIFY(memo()->cursorRect(400).top() > memo()->cursorRect(0).top());
    QVERIFY(memo()->viewport()->rect().contains(memo()->cursorRect(400)));
    QCOMPARE(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // QFontInfo describes the font actually matched on this machine, whereas QFont would only
    // repeat what was requested.
    QVERIFY(QFontInfo(memo()->font()).fixedPitch());
    QCOMPARE(memo()->font().pixelSize(), 11);
    m_form->resize(800, 300);
    QCOMPARE(memo()->geometry(), m_form->rect());
}

void TestForm9::showLog_showsEveryLineAsWindows1250_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    // The expected text has no final newline: a line break at the end of the file closes the last
    // line and does not open an empty one. That is why the rows with and without a final break
    // share this value.
    const QString lines = "START-OF-LOG: 2.0\nNAME: Łukasz Żółć\nOPERATORS: \nEND-OF-LOG:";
    // In Windows-1250 the bytes A3, AF, F3, B3 and E6 are Ł, Ż, ó, ł and ć. Read as Latin-1, A3
    // would come out as a pound sign.
    QTest::newRow("CR LF") << QByteArray(
                                  "START-OF-LOG: 2.0\r\nNAME: \xA3ukasz \xAF\xF3\xB3\xE6\r\nOPERATORS: \r\n"
                                  "END-OF-LOG:\r\n")
                           << lines;
    QTest::newRow("LF alone") << QByteArray(
                                     "START-OF-LOG: 2.0\nNAME: \xA3ukasz \xAF\xF3\xB3\xE6\nOPERATORS: \n"
                                     "END-OF-LOG:\n")
                              << lines;
    QTest::newRow("CR alone") << QByteArray(
                                     "START-OF-LOG: 2.0\rNAME: \xA3ukasz \xAF\xF3\xB3\xE6\rOPERATORS: \r"
                                     "END-OF-LOG:\r")
                              << lines;
    QTest::newRow("no final break") << QByteArray("START-OF-LOG: 2.0\r\nNAME: \xA3ukasz \xAF\xF3\xB3\xE6\r\n"
                                                  "OPERATORS: \r\nEND-OF-LOG:")
                                    << lines;
    // Four lines, A, empty, B and empty, joined by three newlines. Only the very last break is
    // dropped, so the text still ends in one.
    QTest::newRow("empty lines kept") << QByteArray("A\r\n\r\nB\r\n\r\n") << QString("A\n\nB\n");
    QTest::newRow("empty file") << QByteArray() << QString();
}

void TestForm9::showLog_showsEveryLineAsWindows1250() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // The caption differs from the file name, so the title check proves that it comes from the
    // second argument.
    m_form->showLog(writeLog("sq0qqq.cbr", bytes), "SQ0QQQ/P");
    QCOMPARE(memo()->toPlainText(), shown);
    QCOMPARE(m_form->windowTitle(), QString("SQ0QQQ/P"));
    QVERIFY(m_form->isVisible());
}

void TestForm9::showLog_secondCallReplacesTextAndCaption() {
    m_form->showLog(writeLog("a.cbr", "CALLSIGN: QQ1AAA\r\nEND-OF-LOG:\r\n"), "QQ1AAA");
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->showLog(writeLog("b.cbr", "CALLSIGN: QQ2BBB\r\nEND-OF-LOG:\r\n"), "QQ2BBB");
    QCOMPARE(memo()->toPlainText(), QString("CALLSIGN: QQ2BBB\nEND-OF-LOG:"));
    QCOMPARE(m_form->windowTitle(), QString("QQ2BBB"));
    QVERIFY(m_form->isVisible());
}

void TestForm9::showLog_unreadableFileThrowsAndShowsNothing() {
    // The directory exists but the file was never written, so opening it is what fails.
    const std::string missing = QFile::encodeName(m_dir->filePath("gone.cbr")).toStdString();
    try {
        m_form->showLog(missing, "QQ1AAA");
        QFAIL("showLog did not throw");
    } catch (const quenlo::IoError& failure) {
        QCOMPARE(QString::fromStdString(failure.what()),
                 "Cannot open file " + QDir::toNativeSeparators(m_dir->filePath("gone.cbr")));
    }
    // Not the designed "Memo1": a failed read leaves the text area empty, while the caption and
    // the hidden state stay as they were.
    QCOMPARE(memo()->toPlainText(), QString());
    QCOMPARE(m_form->windowTitle(), QString("Form9"));
    QVERIFY(m_form->isHidden());
}

void TestForm9::escape_hidesAndOtherKeysChangeNothing() {
    m_form->showLog(writeLog("a.cbr", "END-OF-LOG:\r\n"), "QQ1AAA");
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTest::keyClicks(memo(), "typed");
    QTest::keyClick(memo(), Qt::Key_Return);
    QTest::keyClick(memo(), Qt::Key_Backspace);
    // Letters, Return and Backspace all reached the text area, and the text is still the one line
    // of the log.
    QCOMPARE(memo()->toPlainText(), QString("END-OF-LOG:"));
    QVERIFY(m_form->isVisible());
    QTest::keyClick(memo(), Qt::Key_Escape);
    QVERIFY(m_form->isHidden());

    // The same form object must be usable again after Escape, with new text and caption.
    m_form->showLog(writeLog("b.cbr", "CALLSIGN: QQ2BBB\r\n"), "QQ2BBB");
    QVERIFY(m_form->isVisible());
    QCOMPARE(memo()->toPlainText(), QString("CALLSIGN: QQ2BBB"));
}

void TestForm9::closeBox_hidesWithoutDestroying() {
    m_form->showLog(writeLog("a.cbr", "END-OF-LOG:\r\n"), "QQ1AAA");
    // Turns null if the form object is destroyed, whereas m_form would keep a dangling pointer.
    // The guard is therefore checked before m_form is used again.
    QPointer<TForm9> guard(m_form.get());
    QVERIFY(m_form->close());
    QCoreApplication::processEvents();
    QVERIFY(guard);
    QVERIFY(m_form->isHidden());
    QCOMPARE(memo()->toPlainText(), QString("END-OF-LOG:"));
}

void TestForm9::findBar_searchesFromCursorBothWaysAndSaysNotFoundInBar() {
    QByteArray log = "CALLSIGN: SP5ABC\r\n";
    // Each of these lines is 79 characters, 80 with its newline once CR LF has become a single
    // break. The offsets expected below depend on that length, so changing the line means
    // recomputing them.
    for (int line = 0; line < 500; ++line)
        log += "QSO:  7085 PH 2004-04-04 0712 SP5ABC        59       R QQ1AAA        59     057\r\n";
    log += "SOAPBOX: last qq9zzz\r\nEND-OF-LOG:\r\n";
    m_form->showLog(writeLog("a.cbr", log), "SP5ABC");
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    auto* bar = m_form->findChild<QWidget*>("findBar");
    auto* field = m_form->findChild<QLineEdit*>("findText");
    auto* status = m_form->findChild<QLabel*>("findStatus");
    QVERIFY(bar && field && status);
    QVERIFY(bar->isHidden());

    QTest::keyClick(memo(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    // At the bottom, under the text area.
    QVERIFY(bar->geometry().top() >= memo()->geometry().bottom());

    // The last 18 characters are the 6 of the search word, a newline and the 11 of END-OF-LOG:, so
    // the match starts 18 before the end. The upper case here only supplies the length.
    const qsizetype last = memo()->characterCount() - QByteArray("QQ9ZZZ\nEND-OF-LOG:").size();
    QTest::keyClicks(field, "QQ9zzz");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(memo()->selectionStart(), last);
    // Typed as QQ9zzz but found as qq9zzz: the search ignores case, and the selection shows the
    // log's own spelling.
    QCOMPARE(memo()->selectedText(), QString("qq9zzz"));
    QVERIFY(!memo()->cursorRect(memo()->cursorPosition()).isEmpty());
    QCOMPARE(status->text(), QString());

    // From the cursor on, wrapping at the end; F3 as Enter, Shift as the way back.
    field->setText("sp5abc");
    QTest::keyClick(field, Qt::Key_F3);
    // The cursor stood near the end of the log, so the search wrapped to the first line, where the
    // call follows the 10 characters of "CALLSIGN: ".
    QCOMPARE(memo()->selectionStart(), qsizetype(10));
    QTest::keyClick(field, Qt::Key_Return);
    // The first line takes 17 characters with its newline, and the call starts 30 characters into
    // a QSO line, which gives 47.
    QCOMPARE(memo()->selectionStart(), qsizetype(17 + 30));
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(memo()->selectionStart(), qsizetype(10));
    QTest::keyClick(field, Qt::Key_F3, Qt::ShiftModifier);
    // Searching back from the first match wraps to the end. The second argument of text is an end
    // position, so this reads 40 characters from the match.
    QCOMPARE(memo()->text(memo()->selectionStart(), memo()->selectionStart() + 40),
             QString("SP5ABC        59       R QQ1AAA        5"));
    // The last QSO line starts at 17 + 80 * 499 = 39937 and its call at 39967, above the bound of
    // 39920. The call one line earlier, at 39887, would fail.
    QVERIFY(memo()->selectionStart() > 80 * 499);
    // F3 from the text area searches again.
    QTest::keyClick(memo(), Qt::Key_F3);
    QCOMPARE(memo()->selectionStart(), qsizetype(10));

    field->setText("SP6XYZ");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(status->text(), QString("Not found"));
    // A failed search leaves the previous selection in place.
    QCOMPARE(memo()->selectionStart(), qsizetype(10));
    // The message belongs in the bar; a modal box would show up here as the active modal widget.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Editing the search text clears the old message without a new search.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(status->text(), QString());
}

void TestForm9::escape_closesOpenFindBarFirst() {
    m_form->showLog(writeLog("a.cbr", "END-OF-LOG:\r\n"), "QQ1AAA");
    auto* bar = m_form->findChild<QWidget*>("findBar");
    auto* field = m_form->findChild<QLineEdit*>("findText");

    QTest::keyClick(memo(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(bar->isHidden());
    QVERIFY(m_form->isVisible());

    // With the bar open and the text area holding the keys, Escape closes the bar first.
    QTest::keyClick(memo(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(memo(), Qt::Key_Escape);
    QVERIFY(bar->isHidden());
    QVERIFY(m_form->isVisible());
    QTest::keyClick(memo(), Qt::Key_Escape);
    QVERIFY(m_form->isHidden());
}

namespace {

// Fills one band and the total with the same numbers and leaves the continents and the reason at
// their defaults. The computed score is points times multipliers, so a test with more continents
// has to overwrite it.
quenlo::gui::ScoreSummary scored(std::int64_t points, std::int64_t multipliers, const QString& claimed) {
    quenlo::gui::ScoreSummary summary;
    summary.bands[static_cast<std::size_t>(quenlo::ContestBand::Band20m)] = {7, 1, points, multipliers};
    summary.total = {7, 1, points, multipliers};
    summary.computed = points * multipliers;
    summary.claimed = claimed;
    return summary;
}

// Leaves the computed score unset; the reason, together with the problem text, selects the
// sentence shown.
quenlo::gui::ScoreSummary notScored(quenlo::ScoreNotComputed why, const QString& problem) {
    quenlo::gui::ScoreSummary summary;
    summary.claimed = "0";
    summary.whyNotComputed = why;
    summary.countryFileProblem = problem;
    return summary;
}

} // namespace

void TestForm9::summary_showsUnderTheLogOnlyWithALogThatHasOne() {
    auto* panel = m_form->findChild<QWidget*>("ScorePanel");
    auto* table = m_form->findChild<QTableWidget*>("ScoreTable");
    QVERIFY(panel && table);
    m_form->showLog(writeLog("a.cbr", "END-OF-LOG:\r\n"), "QQ1AAA", scored(360, 40, "14400"));
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(panel->isVisible());
    QVERIFY(panel->geometry().top() >= memo()->geometry().bottom());
    // Only the 20 m band and the total were given numbers, so rows 3 and 6 must be those two.
    // Column 0 shows the first number of the set, 7, and column 2 the points.
    QCOMPARE(table->item(3, 0)->text(), QString("7"));
    QCOMPARE(table->item(6, 2)->text(), QString("360"));
    // Read-only, and never in the way of the keys the log takes.
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(memo(), Qt::Key_Escape);
    QVERIFY(m_form->isHidden());

    // A log that cannot be read leaves the summary as it was; one shown without a summary
    // has the window to itself.
    const std::string missing = QFile::encodeName(m_dir->filePath("gone.cbr")).toStdString();
    // Escape has just hidden the form, and a child of a hidden window never reports itself
    // visible, so the form is shown again before the panel is checked.
    m_form->show();
    // The summary passed here has 1 point, so a table still showing 360 proves that the failed
    // call did not apply it.
    QVERIFY_THROWS_EXCEPTION(quenlo::IoError, m_form->showLog(missing, "QQ2BBB", scored(1, 1, "1")));
    QCOMPARE(table->item(6, 2)->text(), QString("360"));
    QVERIFY(panel->isVisible());
    m_form->showLog(writeLog("b.cbr", "END-OF-LOG:\r\n"), "QQ2BBB");
    QVERIFY(panel->isHidden());
    // Hiding the panel only posts a request for a new layout, so this check runs the event loop
    // until the text area has grown back to the full window.
    QTRY_COMPARE(memo()->geometry(), m_form->rect());
}

void TestForm9::summary_saysHowTheScoreIsMadeOrWhyThereIsNone_data() {
    QTest::addColumn<quenlo::gui::ScoreSummary>("summary");
    QTest::addColumn<QString>("shown");

    using quenlo::ScoreNotComputed;
    QTest::newRow("computed") << scored(360, 40, "14400")
                              << QString::fromUtf8("Claimed score: 14400 = 360 points × 40 multipliers");
    // A count of 1 takes the singular, while the next row shows that 0 takes the plural.
    QTest::newRow("one of each") << scored(1, 1, "1")
                                 << QString::fromUtf8("Claimed score: 1 = 1 point × 1 multiplier");
    QTest::newRow("nothing scored") << scored(0, 0, "0")
                                    << QString::fromUtf8("Claimed score: 0 = 0 points × 0 multipliers");
    // The headline keeps the computed 14400. The typed claim loses its surrounding spaces and,
    // because it differs, gets a second line of its own.
    QTest::newRow("another number typed")
        << scored(360, 40, " 12000 ")
        << QString::fromUtf8(
               "Claimed score: 14400 = 360 points × 40 multipliers\nThe log claims 12000, as typed.");
    quenlo::gui::ScoreSummary rtty = scored(120, 40, "9600");
    rtty.continents = 2;
    // The helper computed 120 * 40 = 4800; the two continents double it to 9600. The one-continent
    // row below needs no such change, since 10 * 1 * 1 is still 10.
    rtty.computed = 9600;
    QTest::newRow("rtty") << rtty
                          << QString::fromUtf8(
                                 "Claimed score: 9600 = 120 points × 40 multipliers × 2 continents");
    rtty = scored(10, 1, "10");
    rtty.continents = 1;
    QTest::newRow("rtty, one continent")
        << rtty << QString::fromUtf8("Claimed score: 10 = 10 points × 1 multiplier × 1 continent");
    QTest::newRow("rtty without a country file")
        << notScored(ScoreNotComputed::RttyNoCountryFile, "no country file (cty.csv): looked for /d/cty.csv")
        << "Claimed score not computed: the points and multipliers of the RTTY contest need the country "
           "file: "
           "no country file (cty.csv): looked for /d/cty.csv";
    // Here the sentence names the entry's own call, so the country file problem stays empty.
    quenlo::gui::ScoreSummary unplaced = notScored(ScoreNotComputed::OwnCallUnplaced, {});
    unplaced.ownCall = "QQ0OWN";
    QTest::newRow("rtty, own call unplaced")
        << unplaced << "Claimed score not computed: the country file does not place the entry's call QQ0OWN";
    QTest::newRow("no country file")
        << notScored(ScoreNotComputed::NoCountryFile, "no country file (cty.csv): looked for /d/cty.csv")
        << "Claimed score not computed: a home station's points and multipliers need the country file: no "
           "country file (cty.csv): looked for /d/cty.csv";
}

void TestForm9::summary_saysHowTheScoreIsMadeOrWhyThereIsNone() {
    QFETCH(quenlo::gui::ScoreSummary, summary);
    QFETCH(QString, shown);
    m_form->showLog(writeLog("a.cbr", "END-OF-LOG:\r\n"), "QQ1AAA", summary);
    QCOMPARE(m_form->findChild<QLabel*>("ScoreSummary")->text(), shown);
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestForm9)
#include "tst_form9.moc"
