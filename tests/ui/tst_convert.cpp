// Convert from the button to the preview, through the real engine and real files: a
// problem with the entry, a written log, and a failure of the file system.

#include "Unit1.h"
#include "Unit9.h"
#include "country_file_search.h"
#include "data_folder.h"
#include "fake_dialogs.h"
#include "log_view.h"
#include "progress_bar_sink.h"
#include "special_files.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using quenlo::gui::MessageIcon;

// Drives the main window as an operator would: the tests fill the station fields, click Convert,
// then check the dialogs shown, the files left on disk and the preview's text. init builds a fresh
// temporary folder, fake dialogs, main window and preview and joins them; cleanup takes them down
// so that no window outlives what it borrows. The fake dialogs never block: they record messages
// and warnings, answer a warning by a flag, and can run a hook while the box would be open. A test
// usually calls fillStation with a listing, then convert, and reads the outcome at once, because
// the whole run happens inside the click. Two tests do without Convert: one checks how single-line
// fields take text, the other a progress bar of its own.
class TestConvert : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup by name around each test function, and around each row of a
    // table-driven one, so no test sees fields, files or recorded messages of another.
    void init();
    void cleanup();

    void success_reportsPathThenShowsFileInPreview();
    void success_secondConversionReplacesPreview();
    // Qt Test pairs a slot ending in _data with the test of the same name: it runs first and fills
    // the table, and the test then runs once for each row.
    void problem_showsRuleByItsPresentationAndChangesNothing_data();
    void problem_showsRuleByItsPresentationAndChangesNothing();
    void ioFailure_generalBoxReportsItAndWindowStaysUsable();
    void specialFileAsListing_isRefusedUnreadInTheErrorBox();
    void listingWithFindings_warnsFirstAndCancelWritesNothing();
    void listingSavedAgainWhileTheWarningIsOpen_isNotConverted();
    void listingWithManyFindings_showsTenAndDetailsAThousand();
    void cleanListing_convertsWithoutAWarning();
    void pastedLineBreaks_cannotForgeHeaderLines();
    void singleLineFields_takeEveryTextOnOneLine_data();
    void singleLineFields_takeEveryTextOnOneLine();
    void province_notChosenIsRefusedUntilTheOperatorChoosesOne();
    void callWithPolishLetters_isRefusedAndNamesNoFile();
    void listingInAFolderNamedInPolish_convertsAndShows();
    void progressSink_newRangeHoldsLastPosition_data();
    void progressSink_newRangeHoldsLastPosition();

private:
    // Looks only in the main window. The preview has a Memo1 of its own, of another type, which
    // previewText finds.
    template <class Widget> Widget* child(const char* name) const { return control<Widget>(*m_form, name); }
    QString copyListing(const QString& name) const;
    // A home call's province is chosen as well, unless `province` is empty.
    void fillStation(const QString& call, const QString& source, const QString& province = "R - Mazowieckie");
    // A real mouse click, so the button's own signal path is tested too. The tests look at dialogs
    // and files right after this returns, so the conversion has to be finished before the click
    // handler ends.
    void convert() { QTest::mouseClick(child<QPushButton>("Button3"), Qt::LeftButton); }
    QString previewText() const {
        return m_preview->findChild<quenlo::gui::LogView*>("Memo1")->toPlainText();
    }

    // These four are made anew in init. The main window works with m_dialogs by reference and with
    // m_preview by plain pointer and owns neither, so both have to live longer than m_form.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm9> m_preview;
};

void TestConvert::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set first: the country file's path is asked for, and the form is built, only after this.
    useDataFolderIn(m_dir->filePath("data"));
    // A home station's score needs the country file: the test's own, on every system, so that
    // no Convert here asks for one.
    const QString countryFile = quenlo::data::userCountryFile();
    QVERIFY(QDir().mkpath(QFileInfo(countryFile).path()));
    // QFile::copy refuses to overwrite, so a country file left by an earlier run that was cut
    // short would make the copy below fail.
    QFile::remove(countryFile);
    QVERIFY(QFile::copy(QUENLO_TEST_DATA "/cty_fixture.csv", countryFile));
    m_dialogs = std::make_unique<FakeDialogs>();
    m_form = std::make_unique<TForm1>(*m_dialogs);
    m_preview = std::make_unique<TForm9>();
    m_form->setPreview(m_preview.get());
    m_form->show();
    // A widget counts as visible only when its window is shown, and several tests check isVisible
    // on the progress bar or the province selector.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestConvert::cleanup() {
    // The main window goes first, while the preview and the dialogs it refers to still exist.
    // Resetting either of them earlier would leave it with a dangling pointer or reference during
    // its own destruction.
    m_form.reset();
    m_preview.reset();
    m_dialogs.reset();
    // The test mode's data folder outlives the test; the temporary one goes with it.
    QFile::remove(quenlo::data::userCountryFile());
    m_dir.reset();
}

// Copies the same sample listing under the given name and returns the full path. The name matters
// because the log is written beside the listing: a copy called after the call sign collides with
// the output, as ioFailure needs. A name can be used once in a test, since QFile::copy does not
// replace a file.
QString TestConvert::copyListing(const QString& name) const {
    const QString target = m_dir->filePath(name);
    // QVERIFY returns without a value, so it cannot be used in a function that returns a QString;
    // qFatal ends the run instead.
    if (!QFile::copy(QUENLO_TEST_DATA "/home_phone.txt", target))
        qFatal("Cannot copy the sample listing to %s", qPrintable(target));
    return target;
}

// Leaves the window ready to convert: with the default province and a good listing, Convert
// succeeds. Tests of a refusal start from this state and spoil one thing, so the message they get
// can come only from that.
void TestConvert::fillStation(const QString& call, const QString& source, const QString& province) {
    // The call is typed key by key, as an operator would, and the keys add to what the field
    // holds; a test that types a second call has to clear the field first.
    QTest::keyClicks(child<QLineEdit>("Edit1"), call);
    if (!province.isEmpty()) {
        auto* selector = child<QComboBox>("ComboBox4");
        // findText gives -1 for a text that is not in the list, and setCurrentIndex(-1) selects
        // nothing, so a misspelt province would show up as the "choose your province" refusal.
        selector->setCurrentIndex(selector->findText(province));
    }
    child<QLineEdit>("Edit2")->setText("Łukasz Żółć");
    child<QLineEdit>("Edit4")->setText("ul. Prosta 1");
    child<QLineEdit>("Edit5")->setText("Kraków");
    // Two lines on purpose: each becomes a SOAPBOX line of its own in the log.
    child<QPlainTextEdit>("Memo1")->setPlainText("Pierwszy start.\n73!");
    child<QLineEdit>("Edit9")->setText(source);
}

void TestConvert::success_reportsPathThenShowsFileInPreview() {
    fillStation("sq0qqq", copyListing("spdx.txt"));
    // Starts as true so that the test also fails if the hook is never run: only a call made while
    // the preview is still hidden turns it to false.
    bool previewShownDuringMessage = true;
    m_dialogs->onMessage = [&] { previewShownDuringMessage = m_preview->isVisible(); };

    convert();

    // The log lies in the listing's folder and takes its name from the call in lower case,
    // although the field and the header show SQ0QQQ.
    const QString output = m_dir->filePath("sq0qqq.cbr");
    QCOMPARE(m_dialogs->messages.size(), 1);
    const ShownMessage& shown = m_dialogs->messages[0];
    QCOMPARE(shown.kind, ShownMessage::Kind::MessageBox);
    QCOMPARE(shown.caption, QString("Information"));
    QCOMPARE(shown.icon, MessageIcon::Information);
    // In the platform's form, whatever the source field holds (tst_shown_paths).
    QCOMPARE(shown.text, "Cabrillo file is saved as:\n" + QDir::toNativeSeparators(output));
    QVERIFY2(!previewShownDuringMessage, "the preview comes after the message is closed");

    QVERIFY(m_preview->isVisible());
    QCOMPARE(m_preview->windowTitle(), QString("SQ0QQQ"));
    const QStringList lines = previewText().split('\n');
    QCOMPARE(lines.first(), QString("START-OF-LOG: 2.0"));
    QCOMPARE(lines.last(), QString("END-OF-LOG:"));
    QVERIFY(lines.contains("CALLSIGN: SQ0QQQ"));
    QVERIFY(lines.contains("NAME: Łukasz Żółć"));
    QVERIFY(lines.contains("SOAPBOX: Pierwszy start."));

    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file is Windows-1250 with CR LF line ends, one byte for each Polish letter: Ł is A3, Ż
    // is AF, ó is F3, ł is B3 and ć is E6. The preview, checked above, shows the same name decoded
    // again.
    QVERIFY(written.readAll().contains("NAME: \xA3ukasz \xAF\xF3\xB3\xE6\r\n"));
    QVERIFY(!child<QProgressBar>("ProgressBar1")->isVisible());
    QCOMPARE(child<QLineEdit>("Edit1")->text(), QString("SQ0QQQ"));
}

void TestConvert::success_secondConversionReplacesPreview() {
    const QString source = copyListing("spdx.txt");
    fillStation("qq1aaa/p", source);
    convert();
    QCOMPARE(m_preview->windowTitle(), QString("QQ1AAA/P"));
    // A slash cannot stand in a file name, so QQ1AAA/P is written to qq1aaa_p.cbr, while the title
    // and the header keep the slash.
    QVERIFY(QFile::exists(m_dir->filePath("qq1aaa_p.cbr")));

    child<QLineEdit>("Edit1")->clear();
    // Only the call changes. The listing and the other fields stay, so a trace of QQ1AAA/P in the
    // preview could come only from text left there by the first run.
    QTest::keyClicks(child<QLineEdit>("Edit1"), "qq2bbb");
    convert();
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_preview->windowTitle(), QString("QQ2BBB"));
    QVERIFY(previewText().contains("CALLSIGN: QQ2BBB"));
    QVERIFY(!previewText().contains("QQ1AAA/P"));
    QVERIFY(m_preview->isVisible());
}

// Each row names one change to a valid entry as a short command, which the test below turns into
// an action on a field. The other columns tell how the refusal is presented: an ErrorDialog, whose
// caption is empty, or a MessageBox captioned Error.
void TestConvert::problem_showsRuleByItsPresentationAndChangesNothing_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("errorDialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message"); // %1: the source path

    QTest::newRow("empty call sign") << "clear Edit1" << false << "Error"
                                     << "Please insert used call!\nAll marked fields must be completed!";
    QTest::newRow("Multi without operators") << "check Multi" << true << ""
                                             << "Calls of all operators are required!";
    QTest::newRow("no source file") << "clear Edit9" << true << ""
                                    << "No source file!";
    QTest::newRow("source missing") << "missing source" << true << ""
                                    << "File \"%1\" not exist!";
    // A folder exists on disk but is no file, so it gets the same message as a missing path.
    QTest::newRow("source is a folder") << "folder source" << true << ""
                                        << "File \"%1\" not exist!";
    QTest::newRow("call sign of blanks") << "blank Edit1" << false << "Error"
                                         << "Please insert used call!\nAll marked fields must be completed!";
    // Seven characters, well within the length limits, so the blank inside is the only reason to
    // refuse it.
    QTest::newRow("call sign with a blank inside")
        << "call DL1 ABC" << false << "Error"
        << "Please insert a valid call!\nA call sign has 3 to 13 letters, digits and \"/\".";
    // SP/DL1ABCDE/MM counts 14 characters with its slashes, one more than the 13 allowed, and
    // holds only permitted ones.
    QTest::newRow("call sign of 14 characters")
        << "call SP/DL1ABCDE/MM" << false << "Error"
        << "Please insert a valid call!\nA call sign has 3 to 13 letters, digits and \"/\".";
    QTest::newRow("name of blanks") << "blank Edit2" << false << "Error"
                                    << "Please insert your full name!\nAll marked fields must be completed!";
    QTest::newRow("province of no province") << "province Z - Nowhere" << false << "Error"
                                             << "Please choose your province!";
    // The blank after "province" belongs to the command: the test cuts off the first 9 characters
    // and is left with an empty text for the selector.
    QTest::newRow("province typed away") << "province " << false << "Error"
                                         << "Please choose your province!";
}

void TestConvert::problem_showsRuleByItsPresentationAndChangesNothing() {
    QFETCH(QString, change);
    QFETCH(bool, errorDialog);
    QFETCH(QString, caption);
    QFETCH(QString, message);

    fillStation("sp5abc", copyListing("spdx.txt"));
    auto* source = child<QLineEdit>("Edit9");
    // A command that matches no branch leaves the entry valid. Convert would then succeed and the
    // row would fail on the icon, so a misspelt command cannot pass unnoticed.
    if (change == "clear Edit1")
        child<QLineEdit>("Edit1")->clear();
    else if (change == "check Multi")
        child<QRadioButton>("RadioButton4")->setChecked(true);
    else if (change == "clear Edit9")
        source->clear();
    else if (change == "missing source")
        source->setText(m_dir->filePath("żaden.txt"));
    else if (change == "folder source")
        source->setText(m_dir->path());
    else if (change == "blank Edit1")
        child<QLineEdit>("Edit1")->setText("   ");
    else if (change.startsWith("call "))
        child<QLineEdit>("Edit1")->setText(change.mid(5));
    else if (change == "blank Edit2")
        child<QLineEdit>("Edit2")->setText(" ");
    else if (change.startsWith("province "))
        child<QComboBox>("ComboBox4")->setEditText(change.mid(9));
    // Taken after the change, so the comparison at the end asks whether Convert itself altered the
    // entry, not whether the row did.
    const quenlo::ContestEntry before = m_form->gatherEntry();
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);
    auto* bar = child<QProgressBar>("ProgressBar1");

    convert();

    QCOMPARE(m_dialogs->messages.size(), 1);
    const ShownMessage& shown = m_dialogs->messages[0];
    QCOMPARE(shown.kind, errorDialog ? ShownMessage::Kind::ErrorDialog : ShownMessage::Kind::MessageBox);
    QCOMPARE(shown.caption, caption);
    QCOMPARE(shown.icon, MessageIcon::Error);
    // The message shows the path with the platform's separators, while the field may hold forward
    // slashes, so the expected text is converted in the same way.
    QCOMPARE(shown.text,
             message.contains("%1") ? message.arg(QDir::toNativeSeparators(source->text())) : message);

    // The same list of names as before means that no log was written, not even an empty one.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);
    QVERIFY(m_preview->isHidden());
    // A refused entry leaves the bar in view at 0, unlike a finished conversion, which hides it.
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), 0);
    const quenlo::ContestEntry after = m_form->gatherEntry();
    QCOMPARE(after.callSign, before.callSign);
    QCOMPARE(after.sourcePath, before.sourcePath);
    QCOMPARE(after.soapboxLines, before.soapboxLines);
}

// One phone QSO line of the listing, with the worked call padded to its 14 columns.
static QByteArray qsoLine(const QByteArray& date, const QByteArray& time, const QByteArray& call) {
    // The columns are fixed and counted in bytes. An empty date still fills its 11 columns with
    // blanks, which means the line carries on the date of the line before. The call starts at
    // index 37, and QQ1AAA is followed by 8 blanks to fill its 14 columns.
    return "   157 " + date.rightJustified(11) + " " + time + "     7085 SSB " + call.leftJustified(14) +
           " 59  59 057  \r\n";
}

// A blank line (line 2), which is no finding; a date no calendar has (line 3), which the
// line after it carries on; and findings that quote a Windows-1250 letter, an ESC sequence
// and a NUL from the listing.
static QByteArray flawedListing() {
    // Seven lines: 1 is good, 2 blank, 3 has the impossible date and 4 inherits it, 5 and 6 have
    // bad calls, 7 a bad time. The time is written as two literals because "\0717" would be read
    // as the octal escape \071 and a 7, and its length of 4 is given because a C string would end
    // at the NUL.
    return qsoLine("2004-04-04", "0712", "QQ1AAA") + "\r\n" + qsoLine("2004-02-30", "0713", "QQ2AAA") +
           qsoLine("", "0714", "QQ3AAA") + qsoLine("2004-04-05", "0715", "QQ5\xA3W") +
           qsoLine("", "0716", "QQ5\x1b[2J") +
           qsoLine("",
                   QByteArray("\0"
                              "717",
                              4),
                   "QQ4AAA");
}

// A pipe or a device passes the rule that the listing is there, and the conversion refuses
// it before a byte is read (a folder is no file to that rule at all).
void TestConvert::specialFileAsListing_isRefusedUnreadInTheErrorBox() {
    const SpecialFiles special(m_dir->filePath("special"));
    fillStation("sp5abc", QString());
    for (const SpecialFile& file : special.files()) {
        // The folder is covered by the "source is a folder" row, where another rule refuses it
        // with another message.
        if (file.tag == "folder")
            continue;
        // Cleared for each file, so the count of one below belongs to this file alone; the tag
        // says which file failed.
        m_dialogs->messages.clear();
        child<QLineEdit>("Edit9")->setText(file.path);
        convert();
        QVERIFY2(m_dialogs->messages.size() == 1, qPrintable(file.tag));
        const ShownMessage& shown = m_dialogs->messages[0];
        QCOMPARE(shown.caption, QString("Quenlo"));
        QCOMPARE(shown.icon, MessageIcon::Error);
        QCOMPARE(shown.text, "File access denied.\nCould not read " + file.path + ": not a regular file");
        // No warning either: the refusal comes before the listing is checked for findings, which
        // would need its content.
        QVERIFY(m_dialogs->warnings.isEmpty());
    }
    QVERIFY(m_preview->isHidden());
    QCOMPARE(QDir(m_dir->path()).entryList({"*.cbr"}, QDir::Files), QStringList());
    // A log would be named beside its listing, so the folder of the special files has to be
    // searched as well as the one above it.
    QCOMPARE(QDir(m_dir->filePath("special")).entryList({"*.cbr"}, QDir::Files), QStringList());
}

void TestConvert::listingWithFindings_warnsFirstAndCancelWritesNothing() {
    QFile listing(m_dir->filePath("spdx.txt"));
    QVERIFY(listing.open(QIODevice::WriteOnly) && listing.write(flawedListing()) > 0);
    // Closing writes out the buffer; Convert would otherwise read a listing that is still partly
    // in memory.
    listing.close();
    fillStation("sq0qqq", listing.fileName());
    const quenlo::ContestEntry before = m_form->gatherEntry();

    m_dialogs->proceedOnWarning = false;
    convert();
    QCOMPARE(m_dialogs->warnings.size(), 1);
    const FakeDialogs::Warning& warning = m_dialogs->warnings[0];
    QCOMPARE(warning.caption, QString("Warning"));
    const QString findings =
        QString::fromUtf8("line 3: date \"2004-02-30\" is no day of the calendar: 2 QSO lines carry it\n"
                          "line 5: worked call \"QQ5ŁW\" holds characters no call sign has\n"
                          "line 6: worked call \"QQ5\\x1B[2J\" holds characters no call sign has\n"
                          "line 7: time \"\\x00717\" is not in hhmm form");
    QCOMPARE(warning.text,
             "5 lines of the listing will not read as good QSOs at the log check:\n" + findings);
    QCOMPARE(warning.details, findings);
    QCOMPARE(warning.proceed, QString("Convert anyway"));
    QCOMPARE(warning.cancel, QString("Cancel"));
    // Cancel: nothing written, nothing shown, every field and option as it was.
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath("sq0qqq.cbr")));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"spdx.txt"});
    QVERIFY(m_preview->isHidden());
    const quenlo::ContestEntry after = m_form->gatherEntry();
    QCOMPARE(after.callSign, before.callSign);
    QCOMPARE(after.sourcePath, before.sourcePath);
    QCOMPARE(after.soapboxLines, before.soapboxLines);
    QCOMPARE(after.provinceText, before.provinceText);

    // Convert anyway: on exactly as without the check.
    m_dialogs->proceedOnWarning = true;
    // The earlier Cancel is not remembered: the listing is checked again and a second warning is
    // recorded before the log is written.
    convert();
    QCOMPARE(m_dialogs->warnings.size(), 2);
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].caption, QString("Information"));
    QVERIFY(QFile::exists(m_dir->filePath("sq0qqq.cbr")));
    QVERIFY(m_preview->isVisible());
}

// The operator saves the listing again in the logger while the warning is open: the log
// would be written from other bytes than those checked and scored.
void TestConvert::listingSavedAgainWhileTheWarningIsOpen_isNotConverted() {
    const QString path = m_dir->filePath("spdx.txt");
    QFile listing(path);
    QVERIFY(listing.open(QIODevice::WriteOnly) && listing.write(flawedListing()) > 0);
    listing.close();
    // A log from an earlier run stands where the new one would go, so the test can tell whether
    // the refusal came before it was touched.
    QFile earlier(m_dir->filePath("sq0qqq.cbr"));
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("the earlier log\r\n") > 0);
    earlier.close();
    fillStation("sq0qqq", path);
    m_dialogs->onMessage = [&] {
        // The hook runs for warnings as well as messages. The condition limits the change to the
        // time when the warning is up and no message has been recorded, so the refusal box does
        // not add another line. The file is closed at the end of the block, which puts the line on
        // disk before the warning returns.
        if (!m_dialogs->warnings.isEmpty() && m_dialogs->messages.isEmpty()) {
            QFile saved(path);
            if (saved.open(QIODevice::Append))
                saved.write(qsoLine("2004-04-05", "0800", "QQ9ZZZ"));
        }
    };

    convert();

    QCOMPARE(m_dialogs->warnings.size(), 1);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const ShownMessage& shown = m_dialogs->messages[0];
    QCOMPARE(shown.caption, QString("Quenlo"));
    QCOMPARE(shown.icon, MessageIcon::Error);
    QCOMPARE(shown.text, QString("The listing changed while Quenlo was checking it: press Convert again."));
    QVERIFY(m_preview->isHidden());
    {
        // Closed again before the next Convert, which Windows would not let replace it else.
        QFile kept(m_dir->filePath("sq0qqq.cbr"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the earlier log\r\n"));
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{"spdx.txt", "sq0qqq.cbr"}));

    // Pressed again, Convert checks the listing as it is now and writes its log.
    m_dialogs->onMessage = {};
    convert();
    // The second warning proves that the check ran again on the changed listing and did not reuse
    // the first result.
    QCOMPARE(m_dialogs->warnings.size(), 2);
    QCOMPARE(m_dialogs->messages.size(), 2);
    QVERIFY2(m_dialogs->messages[1].caption == "Information", qPrintable(m_dialogs->messages[1].text));
    // QQ9ZZZ is the line added during the first warning, so the log was made from the listing as
    // it is now.
    QVERIFY(previewText().contains("QQ9ZZZ"));
}

void TestConvert::listingWithManyFindings_showsTenAndDetailsAThousand() {
    // 1,200 lines without a worked call: one finding each; and one line with two findings.
    QByteArray text = "   157  2004-04-04 0712     7085 SSB QQ1AAA         5X  59 057  \r\n"
                      "   158  2004-04-04 0713     7085 SSB QQ2AAA         59  59 058  \r\n";
    text[55] = 'X';
    for (int i = 0; i < 1200; ++i)
        text += "   157  2004-04-04 0712     7085 SSB                59  59 057  \r\n";
    QFile listing(m_dir->filePath("spdx.txt"));
    QVERIFY(listing.open(QIODevice::WriteOnly) && listing.write(text) > 0);
    listing.close();
    fillStation("sq0qqq", listing.fileName());
    m_dialogs->proceedOnWarning = false;
    convert();

    QCOMPARE(m_dialogs->warnings.size(), 1);
    const QStringList shown = m_dialogs->warnings[0].text.split('\n');
    // A heading, ten findings and a closing line with the count of the rest.
    QCOMPARE(shown.size(), 1 + 10 + 1);
    QCOMPARE(shown.first(),
             QString("1201 lines of the listing will not read as good QSOs at the log check:"));
    QVERIFY2(shown[1].startsWith("line 1: RST sent") && shown[2].startsWith("line 1: RST received"),
             qPrintable(shown[1] + " / " + shown[2]));
    QCOMPARE(shown[3], QString("line 3: no worked call"));
    // 1202 findings less the 10 shown leave 1192; the details stop at 1000 and leave 202.
    QCOMPARE(shown.last(), QString("... and 1192 more in the details."));
    const QStringList details = m_dialogs->warnings[0].details.split('\n');
    QCOMPARE(details.size(), 1000 + 1);
    QCOMPARE(details[999], QString("line 1000: no worked call"));
    QCOMPARE(details.last(), QString("... and 202 more."));
}

void TestConvert::cleanListing_convertsWithoutAWarning() {
    QFile listing(m_dir->filePath("spdx.txt"));
    // The second line carries on the date of the first and has a province letter in place of the
    // number. The replacement is as long as what it replaces, 5 characters, so the columns stay in
    // place.
    QVERIFY(listing.open(QIODevice::WriteOnly) &&
            listing.write(qsoLine("2004-04-04", "0712", "QQ1AAA") +
                          qsoLine("", "0713", "SP5ABC").replace(" 057 ", " R   ")) > 0);
    listing.close();
    fillStation("sq0qqq", listing.fileName());
    // Set to Cancel, so a warning raised by mistake would also stop the log from being written.
    m_dialogs->proceedOnWarning = false;
    convert();
    QVERIFY(m_dialogs->warnings.isEmpty());
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].caption, QString("Information"));
    QVERIFY(QFile::exists(m_dir->filePath("sq0qqq.cbr")));
}

void TestConvert::ioFailure_generalBoxReportsItAndWindowStaysUsable() {
    // The log would be written over its own listing: the run refuses with an I/O failure.
    fillStation("sp5abc", copyListing("sp5abc.cbr"));
    // Read before Convert, to compare byte by byte afterwards: the refusal has to leave the
    // listing as it was.
    const QByteArray listing = [&] {
        QFile file(m_dir->filePath("sp5abc.cbr"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    convert();

    QCOMPARE(m_dialogs->messages.size(), 1);
    const ShownMessage& shown = m_dialogs->messages[0];
    QCOMPARE(shown.kind, ShownMessage::Kind::MessageBox);
    QCOMPARE(shown.caption, QString("Quenlo"));
    QCOMPARE(shown.icon, MessageIcon::Error);
    QCOMPARE(shown.text, QString("Output file would replace the source file.\nCould not write %1: it is the "
                                 "listing itself")
                             .arg(QDir::toNativeSeparators(m_dir->filePath("sp5abc.cbr"))));
    QVERIFY(m_preview->isHidden());
    {
        // Closed before the next conversion: Windows replaces no file that is held open.
        QFile file(m_dir->filePath("sp5abc.cbr"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), listing);
    }
    QCOMPARE(child<QLineEdit>("Edit2")->text(), QString("Łukasz Żółć"));

    // Still usable: the same window converts once the source is put right.
    child<QLineEdit>("Edit9")->setText(copyListing("spdx.txt"));
    convert();
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages[1].caption, QString("Information"));
    QVERIFY(m_preview->isVisible());
    QCOMPARE(m_preview->windowTitle(), QString("SP5ABC"));
}

// A paste into a field with a line break in it would otherwise have written a header line
// of its own, here a forged category.
void TestConvert::pastedLineBreaks_cannotForgeHeaderLines() {
    fillStation("sq0qqq", copyListing("spdx.txt"));
    QGuiApplication::clipboard()->setText("Jan Nowak\r\nCATEGORY: CHECKLOG");
    for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit8"}) {
        auto* edit = child<QLineEdit>(name);
        edit->clear();
        edit->setFocus();
        // Pasted by keyboard and not set from code, so the text takes the same way into the field
        // as an operator's paste.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    convert();

    QFile written(m_dir->filePath("sq0qqq.cbr"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray log = written.readAll();
    const QByteArray pasted = "Jan Nowak CATEGORY: CHECKLOG";
    // Compares the whole header up to the first SOAPBOX line, so a line too many anywhere in it
    // fails. CR LF has become one blank, and the forged category stays inside the value; the real
    // CATEGORY line appears once.
    QCOMPARE(log.left(log.indexOf("SOAPBOX: ")),
             "START-OF-LOG: 2.0\r\n"
             "CONTEST: SPDX Contest\r\n"
             "CALLSIGN: SQ0QQQ\r\n"
             "CATEGORY: SO AB MIXED HP\r\n"
             "CLAIMED-SCORE: 0\r\n"
             "NAME: " +
                 pasted + "\r\nE-MAIL: " + pasted + "\r\nADDRESS: " + pasted + "\r\nADDRESS: " + pasted +
                 "\r\nADDRESS: " + pasted + "\r\nOPERATORS: " + pasted + "\r\n");
}

// The rows fix how a text is brought onto one line, both for a paste and for a text set from code:
// a tab or a line break becomes a blank, and other control characters vanish.
void TestConvert::singleLineFields_takeEveryTextOnOneLine_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("paste"); // else set from code
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // The tab and the final line feed each become a blank, and the call field also turns letters
    // into capitals, so the result ends in a blank.
    QTest::newRow("call, pasted") << "Edit1" << true << "sp5\tab\n"
                                  << "SP5 AB ";
    QTest::newRow("score, from code") << "Edit7" << false << "12\r34"
                                      << "12 34";
    QTest::newRow("name, CR LF is one blank") << "Edit2" << true << "Jan\r\nNowak"
                                              << "Jan Nowak";
    // Only CR followed by LF counts as one line break. In the reverse order they are two
    // characters and leave two blanks.
    QTest::newRow("street, LF CR is two") << "Edit4" << false << "Main St\n\rSecond"
                                          << "Main St  Second";
    // The literal is split after \x1b because the a of "and" is a hex digit and would be read as
    // part of the escape.
    QTest::newRow("country, other controls go") << "Edit6" << true
                                                << QString("Pol\x01\x1b"
                                                           "and\x7f")
                                                << "Poland";
    QTest::newRow("source path, from code") << "Edit9" << false << "/tmp/a\tb.txt"
                                            << "/tmp/a b.txt";
    QTest::newRow("province, typed text") << "ComboBox4" << true << "R\n- Mazowieckie"
                                          << "R - Mazowieckie";
}

void TestConvert::singleLineFields_takeEveryTextOnOneLine() {
    QFETCH(QString, field);
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The province is typed into the line edit inside the selector, which has to follow the same
    // rule as the plain fields.
    QLineEdit* edit = field == "ComboBox4" ? child<QComboBox>("ComboBox4")->lineEdit()
                                           : child<QLineEdit>(qPrintable(field));
    edit->clear();
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        edit->setText(text);
    }
    QCOMPARE(edit->text(), shown);
}

// On a first launch the selector holds no province: a home station's Convert is refused
// until the operator chooses one, and then goes on with the province chosen.
void TestConvert::province_notChosenIsRefusedUntilTheOperatorChoosesOne() {
    fillStation("sq0qqq", copyListing("spdx.txt"), QString());
    auto* selector = child<QComboBox>("ComboBox4");
    // A home call brings the selector into view, so the operator can see the field that the
    // refusal speaks of.
    QVERIFY(selector->isVisible());
    QCOMPARE(selector->currentText(), QString());

    convert();

    QCOMPARE(m_dialogs->messages.size(), 1);
    const ShownMessage& refused = m_dialogs->messages[0];
    QCOMPARE(refused.kind, ShownMessage::Kind::MessageBox);
    QCOMPARE(refused.caption, QString("Error"));
    QCOMPARE(refused.icon, MessageIcon::Error);
    QCOMPARE(refused.text, QString("Please choose your province!"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"spdx.txt"});
    QVERIFY(m_preview->isHidden());

    selector->setCurrentIndex(selector->findText("W - Wielkopolskie"));
    convert();
    QCOMPARE(m_dialogs->messages.size(), 2);
    QCOMPARE(m_dialogs->messages[1].caption, QString("Information"));
    // The letter before the dash, here W, goes into the QSO lines as the exchange sent. The call
    // is padded to 14 columns in front of the report.
    QVERIFY(previewText().contains("SQ0QQQ        59       W "));
}

// A call sign with Polish letters is none: it is refused before a file is named after it,
// whatever the platform would spell.
void TestConvert::callWithPolishLetters_isRefusedAndNamesNoFile() {
    fillStation("so9", copyListing("spdx.txt"));
    // Set from code after typing a plain start, because these letters do not come from simple key
    // clicks. With 7 characters the length is within the limits, so only the letters can be the
    // reason for refusal.
    child<QLineEdit>("Edit1")->setText("SO9ĄŹ/P");

    convert();

    QCOMPARE(m_dialogs->messages.size(), 1);
    const ShownMessage& refused = m_dialogs->messages[0];
    QCOMPARE(refused.kind, ShownMessage::Kind::MessageBox);
    QCOMPARE(refused.caption, QString("Error"));
    QCOMPARE(refused.text,
             QString("Please insert a valid call!\nA call sign has 3 to 13 letters, digits and \"/\"."));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"spdx.txt"});
    QVERIFY(m_preview->isHidden());
    QCOMPARE(child<QLineEdit>("Edit1")->text(), QString("SO9ĄŹ/P"));
}

// Ł is missing from the Western code pages: a path that went through one on its way to the
// system (on Windows, its ANSI API) would name no folder. The log is named in the platform's
// own spelling beside it, so the file manager and the message show the folder's letters, not
// Windows-1250 bytes.
void TestConvert::listingInAFolderNamedInPolish_convertsAndShows() {
    QVERIFY(QDir(m_dir->path()).mkpath("Łódź log 2004"));
    const QString listing = m_dir->filePath("Łódź log 2004/spdx.txt");
    // Copied directly, because copyListing takes another sample.
    QVERIFY(QFile::copy(QUENLO_TEST_DATA "/rtty_multi.txt", listing));
    fillStation("sq0qqq/p", listing);

    convert();

    const QString output = m_dir->filePath("Łódź log 2004/sq0qqq_p.cbr");
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].text, "Cabrillo file is saved as:\n" + QDir::toNativeSeparators(output));
    QVERIFY(QFile::exists(output));
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("CALLSIGN: SQ0QQQ/P\r\n"));
    QVERIFY(m_preview->isVisible());
    QCOMPARE(m_preview->windowTitle(), QString("SQ0QQQ/P"));
    // The preview separates lines with a single line feed, though the file has CR LF.
    QVERIFY(previewText().startsWith("START-OF-LOG: 2.0\nCONTEST: SPDX Contest"));
}

void TestConvert::progressSink_newRangeHoldsLastPosition_data() {
    QTest::addColumn<int>("lastPosition");
    QTest::addColumn<qint64>("newMaximum");
    QTest::addColumn<int>("shown");

    QTest::newRow("start-up bar") << 0 << qint64(5) << 0;
    QTest::newRow("within the new range") << 40 << qint64(100) << 40;
    // QProgressBar resets itself, to one below its minimum, when a new range leaves its value
    // outside. The sink has to hold the position instead: 900 in a range up to 12 shows as 12, not
    // as an empty bar.
    QTest::newRow("beyond the new range") << 900 << qint64(12) << 12;
    // The shift is done on a qint64, since 1 << 40 does not fit an int.
    QTest::newRow("maximum beyond int") << 7 << (qint64(1) << 40) << 7;
}

void TestConvert::progressSink_newRangeHoldsLastPosition() {
    QFETCH(int, lastPosition);
    QFETCH(qint64, newMaximum);
    QFETCH(int, shown);
    QProgressBar bar;
    // Wide enough for each start position in the table, since QProgressBar ignores a value outside
    // its range.
    bar.setRange(0, 1000);
    bar.setValue(lastPosition);
    quenlo::gui::ProgressBarSink sink(bar);

    sink.setRange(0, newMaximum);
    QCOMPARE(bar.value(), shown);
    // The bar counts in int, so a larger maximum is held at the largest int: 2^40 becomes
    // 2147483647.
    QCOMPARE(bar.maximum(), int(std::min<qint64>(newMaximum, std::numeric_limits<int>::max())));

    sink.show();
    QVERIFY(bar.isVisible());
    // The position has to be limited like the maximum. A plain cast of 2^40 to a 32-bit int would
    // give 0 and show a finished run as one just begun.
    sink.setPosition(newMaximum);
    QCOMPARE(bar.value(), bar.maximum());
    sink.hide();
    QVERIFY(bar.isHidden());
}

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestConvert)
#include "tst_convert.moc"
