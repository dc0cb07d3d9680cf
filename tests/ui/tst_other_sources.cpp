// Another logger's file as the source: an ADIF file chosen with Browse and a Cabrillo log
// dropped on the window convert as the listing of the same QSOs would, and the preview marks
// the QSO lines that score nothing at the lines of the file they come from.

#include "Unit1.h"
#include "Unit9.h"
#include "data_folder.h"
#include "fake_dialogs.h"
#include "log_view.h"

#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Two header lines, then a record a line: record N starts on line N + 2. The second record
// is a duplicate of the first; a record of another contest is left out.
const QByteArray kAdif =
    "Exported by a general logger <ADIF_VER:5>3.1.4\r\n<EOH>\r\n"
    "<CALL:6>SP5ABC<QSO_DATE:8>20040404<TIME_ON:4>0712<FREQ:5>7.025<MODE:2>CW<STX:1>1<SRX_STRING:1>R"
    "<CONTEST_ID:11>SPDXContest<EOR>\r\n"
    "<call:6>SP5ABC<qso_date:8:D>20040404<time_on:6>071300<freq:4>7.03<mode:2>CW<stx:1>2<srx:1>R"
    "<contest_id:4>SPDX<eor>\r\n"
    "<CALL:6>EA1AAA<QSO_DATE:8>20040404<TIME_ON:4>0720<BAND:3>40m<MODE:2>CW<CONTEST_ID:6>CQ-WPX<EOR>\r\n"
    "<CALL:6>SP6AAA<QSO_DATE:8>20040404<TIME_ON:4>0714<BAND:3>20m<MODE:3>SSB<RST_SENT:2>59<STX:1>3"
    "<STATE:1>K<CONTEST_ID:11>SPDXContest<EOR>\r\n";

// The same QSOs but the one of another contest, as a contest logger writes them.
const QByteArray kCabrillo = "START-OF-LOG: 3.0\r\nCONTEST: SPDX\r\nCALLSIGN: DL5ABC\r\n"
                             "QSO:  7025 CW 2004-04-04 0712 DL5ABC 599 1 SP5ABC 599 R 0\r\n"
                             "QSO:  7030 CW 2004-04-04 0713 DL5ABC 599 2 SP5ABC 599 R 0\r\n"
                             "QSO: 14000 PH 2004-04-04 0714 DL5ABC 59 3 SP6AAA 59 K 0\r\n"
                             "END-OF-LOG:\r\n";

} // namespace

class TestOtherSources : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void adifThroughBrowse_convertsAndMarksAtTheRecordsLines();
    void cabrilloDropped_convertsToTheSameQsoLines();

private:
    QString write(const QString& name, const QByteArray& bytes) const;
    void fillStation();
    void convert() { QTest::mouseClick(control<QPushButton>(*m_form, "Button3"), Qt::LeftButton); }
    [[nodiscard]] QStringList qsoLines() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm9> m_preview;
};

void TestOtherSources::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    useDataFolderIn(m_dir->filePath("data"));
    m_dialogs = std::make_unique<FakeDialogs>();
    m_form = std::make_unique<TForm1>(*m_dialogs);
    m_preview = std::make_unique<TForm9>();
    m_form->setPreview(m_preview.get());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestOtherSources::cleanup() {
    m_form.reset();
    m_preview.reset();
    m_dialogs.reset();
    m_dir.reset();
}

QString TestOtherSources::write(const QString& name, const QByteArray& bytes) const {
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

void TestOtherSources::fillStation() {
    QTest::keyClicks(control<QLineEdit>(*m_form, "Edit1"), "dl5abc");
    control<QLineEdit>(*m_form, "Edit2")->setText("Jan Kowalski");
    control<QLineEdit>(*m_form, "Edit4")->setText("Hauptstrasse 1");
}

QStringList TestOtherSources::qsoLines() const {
    QStringList lines;
    for (const QString& line : control<quenlo::gui::LogView>(*m_preview, "Memo1")->toPlainText().split('\n'))
        if (line.startsWith("QSO: "))
            lines << line;
    return lines;
}

void TestOtherSources::adifThroughBrowse_convertsAndMarksAtTheRecordsLines() {
    fillStation();
    const QString adif = write("spdx.adi", kAdif);
    m_dialogs->fileAnswers = {adif};
    control<QPushButton>(*m_form, "Button2")->click();
    QVERIFY(m_dialogs->fileDialogCalls.last().filters.first().contains("*.adi"));
    QCOMPARE(control<QLineEdit>(*m_form, "Edit9")->text(), QDir::toNativeSeparators(adif));

    convert();
    // The record of another contest is said before anything is written.
    QCOMPARE(m_dialogs->warnings.size(), 1);
    QVERIFY2(m_dialogs->warnings[0].text.contains("line 5: 1 record of another contest left out"),
             qPrintable(m_dialogs->warnings[0].text));
    QVERIFY(m_preview->isVisible());
    QCOMPARE(qsoLines().size(), 3);
    QVERIFY(qsoLines()[2].startsWith("QSO: 14000 PH 2004-04-04 0714 DL5ABC        59       3 SP6AAA"));
    const auto* memo = control<quenlo::gui::LogView>(*m_preview, "Memo1");
    QVERIFY(memo->marks());
    qsizetype first = 0;
    while (!memo->document()
                .text(memo->document().lineStart(first), memo->document().lineEnd(first))
                .startsWith("QSO: "))
        ++first;
    QVERIFY(!memo->marks()->isMarked(first));
    QVERIFY(memo->marks()->isMarked(first + 1));
    QCOMPARE(memo->marks()->tipOf(first + 1),
             QString("Line 4 of the listing scores nothing:\nduplicate of line 3"));
}

void TestOtherSources::cabrilloDropped_convertsToTheSameQsoLines() {
    fillStation();
    const QString cabrillo = write("other.log", kCabrillo);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(cabrillo)});
    QWidget* target = control<QLineEdit>(*m_form, "Edit9");
    const QPoint at = target->mapTo(m_form.get(), target->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_form->windowHandle(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_form->windowHandle(), &drop);
    QVERIFY(drop.isAccepted());

    convert();
    QVERIFY(m_dialogs->warnings.isEmpty());
    QVERIFY(m_preview->isVisible());
    const QStringList fromCabrillo = qsoLines();
    QCOMPARE(fromCabrillo.size(), 3);

    // The ADIF file's three SPDX records give the same QSO lines.
    m_preview->hide();
    control<QLineEdit>(*m_form, "Edit9")->setText(write("spdx.adi", kAdif));
    convert();
    QCOMPARE(qsoLines(), fromCabrillo);
}

QTEST_MAIN(TestOtherSources)
#include "tst_other_sources.moc"
