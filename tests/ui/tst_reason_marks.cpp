// The preview's marks from Convert: the QSO lines that score nothing stand apart, with their
// reasons in a tip; a button for each reason counts them and moves to the next one.

#include "Unit1.h"
#include "Unit9.h"
#include "data_folder.h"
#include "fake_dialogs.h"
#include "log_view.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray qsoLine(const QByteArray& date, const QByteArray& kHz, const QByteArray& call,
                   const QByteArray& exchange) {
    return "   157  " + date.leftJustified(10) + " 0712 " + kHz.rightJustified(8) + " CW  " +
           call.leftJustified(14) + "599 599 " + exchange + "\r\n";
}

// A foreign station's log. Line 2 is blank, so listing line N is QSO line N - 1 from line 3
// on; from line 4 the date is carried.
const QByteArray kLog = qsoLine("2004-04-04", "7025", "SP5ABC", "R") + "   \r\n" +
                        qsoLine("2004-04-04", "7030", "SP5ABC", "R") + // duplicate of line 1
                        qsoLine("", "7035", "DL1ABC", "001") +         // by the rules
                        qsoLine("", "10100", "SP6AAA", "R") +          // on no band
                        qsoLine("", "7040", "SP7AAA", "9 K") +         // the exchange
                        qsoLine("", "7045", "SP8AAA", "K") +           // scores
                        qsoLine("", "7045", "sp5abc", "R");            // duplicate of line 1

} // namespace

class TestReasonMarks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void convert_marksTheQsoLinesThatScoreNothing();
    void buttons_countEachReasonAndMoveToItsNextLineWrapping();
    void keys_goByTheButtonsShownWhenACategoryReasonIsHidden();
    void logOfOtherQsoLines_isMarkedNowhere();

private:
    template <class Widget> Widget* child(const char* name) const {
        return control<Widget>(*m_preview, name);
    }
    quenlo::gui::LogView* memo() const { return child<quenlo::gui::LogView>("Memo1"); }
    void convert(const QByteArray& listing);
    // The log's first QSO line.
    qsizetype firstQso() const;
    QString lineText(qsizetype line) const;
    QList<qsizetype> markedLines() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm9> m_preview;
};

void TestReasonMarks::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    useDataFolderIn(m_dir->filePath("data"));
    m_dialogs = std::make_unique<FakeDialogs>();
    m_form = std::make_unique<TForm1>(*m_dialogs);
    m_preview = std::make_unique<TForm9>();
    m_form->setPreview(m_preview.get());
}

void TestReasonMarks::cleanup() {
    m_form.reset();
    m_preview.reset();
    m_dialogs.reset();
    m_dir.reset();
}

void TestReasonMarks::convert(const QByteArray& listing) {
    const QString path = m_dir->filePath("spdx.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(listing) != listing.size())
        qFatal("Cannot write the listing");
    file.close();
    QTest::keyClicks(control<QLineEdit>(*m_form, "Edit1"), "dl5abc");
    control<QLineEdit>(*m_form, "Edit2")->setText("Jan Kowalski");
    control<QLineEdit>(*m_form, "Edit4")->setText("Hauptstrasse 1");
    control<QLineEdit>(*m_form, "Edit9")->setText(path);
    QTest::mouseClick(control<QPushButton>(*m_form, "Button3"), Qt::LeftButton);
    if (!m_preview->isVisible())
        qFatal("The preview did not show");
}

qsizetype TestReasonMarks::firstQso() const {
    for (qsizetype line = 0; line < memo()->lineCount(); ++line)
        if (lineText(line).startsWith("QSO: "))
            return line;
    return -1;
}

QString TestReasonMarks::lineText(qsizetype line) const {
    const quenlo::gui::PreviewDocument& document = memo()->document();
    return document.text(document.lineStart(line), document.lineEnd(line));
}

QList<qsizetype> TestReasonMarks::markedLines() const {
    QList<qsizetype> marked;
    for (qsizetype line = 0; memo()->marks() && line < memo()->lineCount(); ++line)
        if (memo()->marks()->isMarked(line))
            marked << line - firstQso();
    return marked;
}

void TestReasonMarks::convert_marksTheQsoLinesThatScoreNothing() {
    convert(kLog);
    // QSO lines, counted from 0: the blank line wrote none, and the carried date changes
    // nothing.
    QCOMPARE(markedLines(), QList<qsizetype>({1, 2, 3, 4, 6}));
    QVERIFY(lineText(firstQso() + 3).contains("10100"));
    const quenlo::gui::LineMarks& marks = *memo()->marks();
    QCOMPARE(marks.tipOf(firstQso() + 1),
             QString("Line 3 of the listing scores nothing:\nduplicate of line 1"));
    QCOMPARE(marks.tipOf(firstQso() + 2),
             QString("Line 4 of the listing scores nothing:\n"
                     "no points by the rules: a QSO between two foreign stations"));
    QCOMPARE(
        marks.tipOf(firstQso() + 4),
        QString("Line 6 of the listing scores nothing:\nexchange \"9 K\" from SP7AAA is no province letter"));
    QCOMPARE(marks.tipOf(firstQso() + 6),
             QString("Line 8 of the listing scores nothing:\nduplicate of line 1"));
    QCOMPARE(marks.tipOf(firstQso()), QString());
    // The text is the file's, marks or not.
    QVERIFY(memo()->toPlainText().contains("\nQSO:  7030 CW 2004-04-04 0712 DL5ABC        599 "));
}

void TestReasonMarks::buttons_countEachReasonAndMoveToItsNextLineWrapping() {
    convert(kLog);
    const auto shown = [this](const char* name) {
        QPushButton* button = child<QPushButton>(name);
        return button->isVisible() ? button->text() : QString();
    };
    QCOMPARE(shown("DuplicateReason"), QString("2 duplicates"));
    QCOMPARE(shown("ExchangeReason"), QString("1 exchange that does not fit"));
    QCOMPARE(shown("CategoryReason"), QString());
    QCOMPARE(shown("NoBandReason"), QString("1 QSO on no contest band"));
    QCOMPARE(shown("RulesReason"), QString("1 QSO with no points by the rules"));
    QCOMPARE(shown("UnplacedReason"), QString());

    // From the cursor at the top: the first duplicate, the next, then round to the first.
    const auto selectedLine = [this] {
        const quenlo::gui::PreviewDocument& document = memo()->document();
        const qsizetype line = document.lineOf(memo()->selectionStart());
        return memo()->selectedText() == lineText(line) ? line - firstQso() : -1;
    };
    QTest::mouseClick(child<QPushButton>("DuplicateReason"), Qt::LeftButton);
    QCOMPARE(selectedLine(), qsizetype(1));
    QCOMPARE(m_preview->focusWidget(), memo());
    QTest::mouseClick(child<QPushButton>("DuplicateReason"), Qt::LeftButton);
    QCOMPARE(selectedLine(), qsizetype(6));
    QTest::mouseClick(child<QPushButton>("DuplicateReason"), Qt::LeftButton);
    QCOMPARE(selectedLine(), qsizetype(1));
    // After the cursor, wherever the operator put it; Alt+2 is the second button's.
    m_preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_preview.get()));
    memo()->setSelection(memo()->document().lineStart(firstQso() + 5),
                         memo()->document().lineStart(firstQso() + 5));
    QTest::mouseClick(child<QPushButton>("NoBandReason"), Qt::LeftButton);
    QCOMPARE(selectedLine(), qsizetype(3));
    QTest::keyClick(m_preview.get(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(selectedLine(), qsizetype(4));
    QTest::keyClick(m_preview.get(), Qt::Key_1, Qt::AltModifier);
    QCOMPARE(selectedLine(), qsizetype(6));
}

// A Mixed entry covers every band and mode: its category's button is hidden, and the keys
// count the buttons that are shown, each naming its key in its tip.
void TestReasonMarks::keys_goByTheButtonsShownWhenACategoryReasonIsHidden() {
    convert(kLog);
    QVERIFY(!child<QPushButton>("CategoryReason")->isVisible());
    const QStringList shown = {"DuplicateReason", "ExchangeReason", "NoBandReason", "RulesReason"};
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const auto* button = child<QPushButton>(qPrintable(shown[i]));
        QVERIFY2(button->isVisible(), qPrintable(shown[i]));
        QCOMPARE(button->toolTip(),
                 QString("Select the next QSO line that scores nothing for this reason (Alt+%1)").arg(i + 1));
    }

    m_preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_preview.get()));
    const auto selectedLine = [this] {
        return memo()->document().lineOf(memo()->selectionStart()) - firstQso();
    };
    // The third button shown is the one for no band, the fourth the one for the rules.
    QTest::keyClick(m_preview.get(), Qt::Key_3, Qt::AltModifier);
    QCOMPARE(selectedLine(), qsizetype(3));
    QTest::keyClick(m_preview.get(), Qt::Key_4, Qt::AltModifier);
    QCOMPARE(selectedLine(), qsizetype(2));
    // No fifth or sixth button: the keys do nothing.
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_6}) {
        QTest::keyClick(m_preview.get(), key, Qt::AltModifier);
        QCOMPARE(selectedLine(), qsizetype(2));
        QCOMPARE(memo()->selectedText(), lineText(firstQso() + 2));
    }
}

void TestReasonMarks::logOfOtherQsoLines_isMarkedNowhere() {
    convert(kLog);
    const QString log = m_dir->filePath("dl5abc.cbr");
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // Every one of the listing's seven QSO lines a duplicate.
    const auto allDuplicates = [] {
        quenlo::UnscoredQsos unscored;
        for (std::int64_t line = 1; line <= 7; ++line) {
            quenlo::QsoReasons qso;
            qso.add(quenlo::Reason::Duplicate);
            unscored.add(line, qso);
        }
        return unscored;
    };
    m_preview->showLog(QFile::encodeName(log).toStdString(), "DL5ABC", std::nullopt, allDuplicates(),
                       firstQso());
    QCOMPARE(markedLines().size(), 7);
    QCOMPARE(child<QPushButton>("DuplicateReason")->text(), QString("7 duplicates"));

    // A log with one QSO line less is not the one the reasons are for.
    const qsizetype first = bytes.indexOf("QSO: ");
    bytes.remove(first, bytes.indexOf("\r\n", first) + 2 - first);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    file.close();
    m_preview->showLog(QFile::encodeName(log).toStdString(), "DL5ABC", std::nullopt, allDuplicates(),
                       firstQso());
    QCOMPARE(memo()->marks(), nullptr);
    QVERIFY(!child<QPushButton>("DuplicateReason")->isVisible());
}

QTEST_MAIN(TestReasonMarks)
#include "tst_reason_marks.moc"
