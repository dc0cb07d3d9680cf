// Every path the window shows is in the platform's own form, with "\" on Windows, however it
// came in: chosen with Browse, named on the command line, chosen with Country file..., or
// made by the conversion from the listing's. The conversion still finds the files.

#include "Unit1.h"
#include "Unit9.h"
#include "data_folder.h"
#include "fake_dialogs.h"
#include "platform_paths.h"
#include "startup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestShownPaths : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void browse_showsTheListingAsTheOperatorTypesIt_data();
    void browse_showsTheListingAsTheOperatorTypesIt();
    void commandLine_showsTheListingAsTheOperatorTypesIt_data();
    void commandLine_showsTheListingAsTheOperatorTypesIt();
    void countryFile_tipQuestionAndPreviewNameTheGoneFileAsTheOperatorTypesIt_data();
    void countryFile_tipQuestionAndPreviewNameTheGoneFileAsTheOperatorTypesIt();
    void savedBox_namesTheLogInTheFolderAsTheSourceFieldShowsIt();

private:
    template <class Widget> Widget* child(const char* name) const { return control<Widget>(*m_form, name); }
    void addPlatformPaths() const;
    // A home station's phone entry, the listing chosen with Browse.
    void fillHomeStation();
    void convert() { QTest::mouseClick(child<QPushButton>("Button3"), Qt::LeftButton); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm9> m_preview;
};

void TestShownPaths::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    useDataFolderIn(m_dir->filePath("data"));
    m_dialogs = std::make_unique<FakeDialogs>();
    m_form = std::make_unique<TForm1>(*m_dialogs);
    m_preview = std::make_unique<TForm9>();
    m_form->setPreview(m_preview.get());
}

void TestShownPaths::cleanup() {
    m_form.reset();
    m_preview.reset();
    m_dialogs.reset();
    m_dir.reset();
}

void TestShownPaths::addPlatformPaths() const {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    for (const PlatformPath& path : platformPaths())
        QTest::newRow(path.tag) << path.given << path.shown;
}

void TestShownPaths::fillHomeStation() {
    const QString listing = m_dir->filePath("spdx.txt");
    QVERIFY(QFile::copy(QUENLO_TEST_DATA "/home_phone.txt", listing));
    QTest::keyClicks(child<QLineEdit>("Edit1"), "SQ0QQQ");
    child<QLineEdit>("Edit2")->setText("Jan Kowalski");
    child<QLineEdit>("Edit4")->setText("ul. Prosta 1");
    child<QComboBox>("ComboBox4")->setCurrentText("R - Mazowieckie");
    QTest::mouseClick(child<QRadioButton>("RadioButton9"), Qt::LeftButton);
    m_dialogs->fileAnswers = {listing};
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
}

void TestShownPaths::browse_showsTheListingAsTheOperatorTypesIt_data() {
    addPlatformPaths();
}

void TestShownPaths::browse_showsTheListingAsTheOperatorTypesIt() {
    QFETCH(QString, given);
    QFETCH(QString, shown);
    m_dialogs->fileAnswers = {given};
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("Edit9")->text(), shown);
    // The file is not there: Convert names it as the field shows it.
    QTest::keyClicks(child<QLineEdit>("Edit1"), "DL5ABC");
    child<QLineEdit>("Edit2")->setText("Jan Kowalski");
    child<QLineEdit>("Edit4")->setText("Hauptstrasse 1");
    convert();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, "File \"" + shown + "\" not exist!");
    // The dialog opens again on the file as it was chosen.
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(m_dialogs->fileDialogCalls.last().lastFileName, given);
}

void TestShownPaths::commandLine_showsTheListingAsTheOperatorTypesIt_data() {
    addPlatformPaths();
}

void TestShownPaths::commandLine_showsTheListingAsTheOperatorTypesIt() {
    QFETCH(QString, given);
    QFETCH(QString, shown);
    // As "Open with" hands it over: the file's full path, however the desktop spells it.
    for (const QString& named : {given, shown}) {
        const quenlo::app::StartRequest request = quenlo::app::readCommandLine({"quenlo", named});
        QVERIFY(!request.exitCode);
        m_form->takeSourceFile(request.listing);
        QCOMPARE(child<QLineEdit>("Edit9")->text(), shown);
    }
}

void TestShownPaths::countryFile_tipQuestionAndPreviewNameTheGoneFileAsTheOperatorTypesIt_data() {
    addPlatformPaths();
}

void TestShownPaths::countryFile_tipQuestionAndPreviewNameTheGoneFileAsTheOperatorTypesIt() {
    QFETCH(QString, given);
    QFETCH(QString, shown);
    fillHomeStation();
    m_dialogs->fileAnswers = {given};
    auto* button = child<QPushButton>("CountryFileButton");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_form->countryFile(), given);
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(button, &tip);
    QCOMPARE(button->toolTip(),
             "The chosen country file " + shown + " is gone: Convert will use no country file");

    convert();
    // The question about the country file, beside the one about the listing's findings.
    QStringList asked;
    for (const FakeDialogs::Warning& warning : m_dialogs->warnings)
        asked << warning.text;
    QVERIFY2(asked.join('\n').contains("\nCould not read " + shown + ": "), qPrintable(asked.join('\n')));
    // Converted anyway, the preview says why its score is not computed.
    const QString summary = control<QLabel>(*m_preview, "ScoreSummary")->text();
    QVERIFY2(summary.contains(": Could not read " + shown + ": "), qPrintable(summary));
}

void TestShownPaths::savedBox_namesTheLogInTheFolderAsTheSourceFieldShowsIt() {
    fillHomeStation();
    const QString source = child<QLineEdit>("Edit9")->text();
    convert();
    QCOMPARE(m_dialogs->messages.size(), 1);
    const QString folder = source.left(source.lastIndexOf(QRegularExpression("[/\\\\]")) + 1);
    QCOMPARE(m_dialogs->messages[0].text, "Cabrillo file is saved as:\n" + folder + "sq0qqq.cbr");
    QVERIFY(QFile::exists(m_dir->filePath("sq0qqq.cbr")));
}

QTEST_MAIN(TestShownPaths)
#include "tst_shown_paths.moc"
