// The claimed score from Convert to the preview: the CLAIMED-SCORE value written for what
// the score field holds, the summary and its table under the log, and the country file that
// a home station's score needs, chosen with Country file... or found by the search.

#include "Unit1.h"
#include "Unit9.h"
#include "country_file_search.h"
#include "data_folder.h"
#include "fake_dialogs.h"
#include "special_files.h"
#include "station_settings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Poland, Germany and the United States, as cty.csv gives them.
const QByteArray kPolandAndGermany =
    "SP,Poland,269,EU,15,28,52.28,-18.67,-1.0,3Z HF SN SO SP SQ SR;\r\n"
    "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DB DC DD DE DF DG DH DI DJ DK DL DM DN DO DP "
    "DQ DR;\r\n";
const QByteArray kCountryFile =
    kPolandAndGermany + "K,United States,291,NA,5,8,37.60,91.87,5.0,AA AB AC AD AE AF AG AI AJ AK K N W;\r\n";

QByteArray qsoLine(const QByteArray& kHz, const QByteArray& mode, const QByteArray& call,
                   const QByteArray& rst, const QByteArray& exchange) {
    return "   157  2004-04-04 0712 " + kHz.rightJustified(8) + ' ' + mode.leftJustified(3) + ' ' +
           call.leftJustified(14) + rst.rightJustified(3) + ' ' + rst.rightJustified(3) + ' ' + exchange +
           "\r\n";
}

// A home station's log. 40m: Germany twice (1 point each), the United States (3 points), a
// duplicate; 20m: Germany (1 point), another home station (nothing). 6 points, and the two
// countries on 40m and one on 20m: 3 multipliers.
const QByteArray kHomeLog =
    qsoLine("7085", "SSB", "DL1ABC", "59", "001") + qsoLine("7090", "SSB", "DL2XYZ", "59", "002") +
    qsoLine("7095", "SSB", "K1ABC", "59", "003") + qsoLine("7100", "SSB", "DL1ABC", "59", "004") +
    qsoLine("14200", "USB", "DL1ABC", "59", "005") + qsoLine("14250", "USB", "SP5XYZ", "59", "R");

// Another station's log: 3 points a home station, its province once a band, nothing for a
// foreign one. 40m: 9 points, provinces R and K; 20m: 3 points, R. 12 points × 3 multipliers.
const QByteArray kForeignLog =
    qsoLine("7025", "CW", "SP5ABC", "599", "R") + qsoLine("7030", "CW", "SQ9XYZ", "599", "K") +
    qsoLine("7035", "CW", "SP6AAA", "599", "R") + qsoLine("14020", "CW", "SP5ABC", "599", "R") +
    qsoLine("14030", "CW", "OK1XYZ", "599", "001");

const QString kHomeScore = QString::fromUtf8("Claimed score: 18 = 6 points × 3 multipliers");
const QString kForeignScore = QString::fromUtf8("Claimed score: 36 = 12 points × 3 multipliers");
// The same log in the RTTY contest, from DL5ABC, with kCountryFile: 5 points a QSO with
// Poland; multipliers Poland and the districts R and K on 40m, Poland and R on 20m; OK1XYZ
// is not in the file and scores nothing. 20 points × 5 multipliers × 1 continent.
const QString kRttyScore = QString::fromUtf8("Claimed score: 100 = 20 points × 5 multipliers × 1 continent");
const QString kNeedsCountryFile =
    "Claimed score not computed: a home station's points and multipliers need the "
    "country file: ";

} // namespace

class TestClaimedScore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void convert_writesTheComputedScoreUnlessOneIsTyped_data();
    void convert_writesTheComputedScoreUnlessOneIsTyped();
    void preview_tableCountsEachBandAndTheTotal();
    void preview_rttyTableHasEveryBandAndColumn();
    void homeStation_countryFileThatCannotBeRead_asksBeforeWriting_data();
    void homeStation_countryFileThatCannotBeRead_asksBeforeWriting();
    void homeStation_chosenCountryFileGoneSinceTheLastLaunch_asksFirst();
    void homeStation_listingThatCannotBeRead_isSaidBeforeAnyQuestion();
    void homeStation_searchTakesTheDataFolderFirst();
    void homeStation_searchFindingNothing_saysWhereItLooked();
    void countryFileButton_choosesThroughTheDialogAndItsTipSaysWhatConvertFinds();

private:
    template <class Widget> Widget* child(const char* name) const { return control<Widget>(*m_form, name); }
    QString write(const QString& name, const QByteArray& bytes) const;
    // Fills in a station with its log; a home station gets province R.
    void fillStation(const QString& call, const QByteArray& log);
    void chooseCountryFile(const QString& path);
    void convert() { QTest::mouseClick(child<QPushButton>("Button3"), Qt::LeftButton); }
    // The written log's CLAIMED-SCORE value.
    QByteArray writtenClaim(const QString& log) const;
    QString summary() const { return control<QLabel>(*m_preview, "ScoreSummary")->text(); }
    // The table as the operator reads it: a line per row, its header and the cells of the
    // columns shown.
    QStringList table() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm9> m_preview;
};

void TestClaimedScore::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    useDataFolderIn(m_dir->filePath("data"));
    m_dialogs = std::make_unique<FakeDialogs>();
    m_form = std::make_unique<TForm1>(*m_dialogs);
    m_preview = std::make_unique<TForm9>();
    m_form->setPreview(m_preview.get());
}

void TestClaimedScore::cleanup() {
    m_form.reset();
    m_preview.reset();
    m_dialogs.reset();
    // The test mode's data folder outlives the test; the temporary one goes with it.
    QFile::remove(quenlo::data::userCountryFile());
    m_dir.reset();
}

QString TestClaimedScore::write(const QString& name, const QByteArray& bytes) const {
    const QString path = m_dir->filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write the fixture %s", qPrintable(path));
    return path;
}

void TestClaimedScore::fillStation(const QString& call, const QByteArray& log) {
    QTest::keyClicks(child<QLineEdit>("Edit1"), call);
    child<QLineEdit>("Edit2")->setText("Jan Kowalski");
    child<QLineEdit>("Edit4")->setText("ul. Prosta 1");
    child<QLineEdit>("Edit9")->setText(write("spdx.txt", log));
    if (!child<QComboBox>("ComboBox4")->isHidden())
        child<QComboBox>("ComboBox4")->setCurrentText("R - Mazowieckie");
}

void TestClaimedScore::chooseCountryFile(const QString& path) {
    m_dialogs->fileAnswers = {path};
    QTest::mouseClick(child<QPushButton>("CountryFileButton"), Qt::LeftButton);
}

QByteArray TestClaimedScore::writtenClaim(const QString& log) const {
    QFile file(m_dir->filePath(log));
    if (!file.open(QIODevice::ReadOnly))
        return "(no log)";
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("CLAIMED-SCORE: "))
            return line.mid(15).chopped(1);
    return "(no line)";
}

QStringList TestClaimedScore::table() const {
    const auto* table = control<QTableWidget>(*m_preview, "ScoreTable");
    QStringList rows;
    QStringList header{"-"};
    for (int column = 0; column < table->columnCount(); ++column)
        if (!table->isColumnHidden(column))
            header << table->horizontalHeaderItem(column)->text();
    rows << header.join(' ');
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells{table->verticalHeaderItem(row)->text()};
        for (int column = 0; column < table->columnCount(); ++column)
            if (!table->isColumnHidden(column))
                cells << table->item(row, column)->text();
        rows << cells.join(' ');
    }
    return rows;
}

void TestClaimedScore::convert_writesTheComputedScoreUnlessOneIsTyped_data() {
    QTest::addColumn<QString>("station"); // foreign, home (with a country file chosen) or rtty
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("shown");

    QTest::newRow("foreign, 0") << "foreign"
                                << "0" << QByteArray("36") << kForeignScore;
    QTest::newRow("foreign, emptied") << "foreign"
                                      << "" << QByteArray("36") << kForeignScore;
    QTest::newRow("foreign, typed") << "foreign"
                                    << "12000" << QByteArray("12000")
                                    << kForeignScore + "\nThe log claims 12000, as typed.";
    QTest::newRow("foreign, typed as computed") << "foreign"
                                                << "36" << QByteArray("36") << kForeignScore;
    QTest::newRow("home, 0") << "home"
                             << "0" << QByteArray("18") << kHomeScore;
    QTest::newRow("home, typed") << "home"
                                 << "500" << QByteArray("500")
                                 << kHomeScore + "\nThe log claims 500, as typed.";
    QTest::newRow("rtty, emptied") << "rtty"
                                   << "" << QByteArray("100") << kRttyScore;
    QTest::newRow("rtty, typed") << "rtty"
                                 << "777" << QByteArray("777")
                                 << kRttyScore + "\nThe log claims 777, as typed.";
}

void TestClaimedScore::convert_writesTheComputedScoreUnlessOneIsTyped() {
    QFETCH(QString, station);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    QFETCH(QString, shown);
    if (station == "home") {
        fillStation("sq0qqq", kHomeLog);
        chooseCountryFile(write("cty/cty.csv", kCountryFile));
    } else {
        fillStation("dl5abc", kForeignLog);
    }
    if (station == "rtty") {
        child<QRadioButton>("RadioButton6")->click();
        chooseCountryFile(write("cty/cty.csv", kCountryFile));
    }
    child<QLineEdit>("Edit7")->setText(typed);

    convert();

    const QString log = station == "home" ? "sq0qqq.cbr" : "dl5abc.cbr";
    QCOMPARE(writtenClaim(log), written);
    QVERIFY(m_preview->isVisible());
    QCOMPARE(summary(), shown);
    // The field is the operator's: the conversion leaves it as typed.
    QCOMPARE(child<QLineEdit>("Edit7")->text(), typed);
}

void TestClaimedScore::preview_tableCountsEachBandAndTheTotal() {
    fillStation("sq0qqq", kHomeLog);
    chooseCountryFile(write("cty.csv", kCountryFile));
    convert();

    QVERIFY(control<QTableWidget>(*m_preview, "ScoreTable")->isVisible());
    QCOMPARE(table(),
             QStringList({"- QSOs Duplicates Points Multipliers", "160m 0 0 0 0", "80m 0 0 0 0",
                          "40m 4 1 5 2", "20m 2 0 1 1", "15m 0 0 0 0", "10m 0 0 0 0", "Total 6 1 6 3"}));
    // Under the log, which keeps most of the window.
    const auto* label = control<QLabel>(*m_preview, "ScoreSummary");
    const QWidget* log = control<QWidget>(*m_preview, "Memo1");
    QVERIFY(label->mapTo(m_preview.get(), QPoint(0, 0)).y() >= log->geometry().bottom());
    QVERIFY(log->height() > m_preview->height() / 2);
}

void TestClaimedScore::preview_rttyTableHasEveryBandAndColumn() {
    // A duplicate on 40m, and 160m, which the RTTY contest does not have: counted, not scored.
    fillStation("dl5abc", kForeignLog + qsoLine("7025", "CW", "SP5ABC", "599", "R") +
                              qsoLine("1830", "CW", "SP5ABC", "599", "R"));
    child<QRadioButton>("RadioButton6")->click();
    chooseCountryFile(write("cty.csv", kCountryFile));
    convert();

    QCOMPARE(summary(), kRttyScore);
    QCOMPARE(table(),
             QStringList({"- QSOs Duplicates Points Multipliers", "160m 1 0 0 0", "80m 0 0 0 0",
                          "40m 4 1 15 3", "20m 2 0 5 2", "15m 0 0 0 0", "10m 0 0 0 0", "Total 7 1 20 5"}));
}

// The question before a log whose score could not be computed, for the country file's problem.
QString scoreQuestion(const QString& problem) {
    return "The claimed score cannot be computed: a home station's points and multipliers need the country "
           "file.\n" +
           problem.left(1).toUpper() + problem.mid(1) +
           "\n\nConvert anyway writes CLAIMED-SCORE: 0, as the claimed score field stands. Cancel writes "
           "nothing: choose the country file with Country file... and press Convert again.";
}

void TestClaimedScore::homeStation_countryFileThatCannotBeRead_asksBeforeWriting_data() {
    QTest::addColumn<QString>("chosen"); // a file in the folder, or a special file by its tag
    QTest::addColumn<QString>("why");    // how the problem ends, after "Could not read PATH: "

    QTest::newRow("the listing, chosen by mistake") << "spdx.txt"
                                                    << "no line in the country-file format";
    QTest::newRow("gone") << "gone.csv"
                          << "";
    QTest::newRow("over its size") << "big.csv"
                                   << "3000000000 bytes, more than a country file holds";
    QTest::newRow("a special file") << "special"
                                    << "not a regular file";
}

// Left at 0, the score field asks for a score that the country file decides: without one that
// can be read, the operator is asked before anything is written, and told which file and why.
// A chosen file that cannot be read is never passed over for another.
void TestClaimedScore::homeStation_countryFileThatCannotBeRead_asksBeforeWriting() {
    QFETCH(QString, chosen);
    QFETCH(QString, why);
    fillStation("sq0qqq", kHomeLog);
    std::unique_ptr<SpecialFiles> special;
    QString path = m_dir->filePath(chosen);
    if (chosen == "big.csv") {
        QFile big(path);
        // Sparse: it takes no room on the disk.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(3'000'000'000));
    } else if (chosen == "special") {
        special = std::make_unique<SpecialFiles>(m_dir->filePath("special"));
        path = special->files().at(1).path;
    }
    chooseCountryFile(path);
    const QString problem = quenlo::data::loadCountryFile(path).problem;
    QVERIFY2(problem.startsWith("Could not read " + QDir::toNativeSeparators(path) + ": " + why),
             qPrintable(problem));
    m_dialogs->proceedOnWarning = false;

    convert();

    QCOMPARE(m_dialogs->warnings.size(), 1);
    const FakeDialogs::Warning& warning = m_dialogs->warnings[0];
    QCOMPARE(warning.caption, QString("Warning"));
    QCOMPARE(warning.text, scoreQuestion(problem));
    QCOMPARE(warning.details, QString());
    QCOMPARE(warning.proceed, QString("Convert anyway"));
    QCOMPARE(warning.cancel, QString("Cancel"));
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath("sq0qqq.cbr")));
    QVERIFY(m_preview->isHidden());

    // Converted anyway, the log claims what the field holds, and the preview says why.
    m_dialogs->proceedOnWarning = true;
    convert();
    QCOMPARE(m_dialogs->warnings.size(), 2);
    QCOMPARE(writtenClaim("sq0qqq.cbr"), QByteArray("0"));
    QCOMPARE(summary(), kNeedsCountryFile + problem);
    QCOMPARE(table().first(), QString("- QSOs Duplicates"));
    QCOMPARE(table().last(), QString("Total 6 1"));

    // A score typed into the field needs no country file: nothing to ask.
    child<QLineEdit>("Edit7")->setText("500");
    convert();
    QCOMPARE(m_dialogs->warnings.size(), 2);
    QCOMPARE(writtenClaim("sq0qqq.cbr"), QByteArray("500"));
}

// The country file chosen at the last launch is gone, though the system's copy may be there:
// the window asks first, and Cancel leaves the earlier log as it was.
void TestClaimedScore::homeStation_chosenCountryFileGoneSinceTheLastLaunch_asksFirst() {
    const QString store = m_dir->filePath("Quenlo.conf");
    const QString listing = write("spdx.txt", kHomeLog);
    const QString chosen = write("Contest files/cty.csv", kCountryFile);
    const auto launch = [&](FakeDialogs& dialogs, quenlo::gui::StationSettings& settings) {
        auto form = std::make_unique<TForm1>(dialogs);
        form->keepStationDataIn(settings);
        control<QLineEdit>(*form, "Edit9")->setText(listing);
        return form;
    };
    {
        quenlo::gui::StationSettings settings(std::make_unique<QSettings>(store, QSettings::IniFormat));
        FakeDialogs dialogs;
        const std::unique_ptr<TForm1> first = launch(dialogs, settings);
        QTest::keyClicks(control<QLineEdit>(*first, "Edit1"), "sq0qqq");
        control<QLineEdit>(*first, "Edit2")->setText("Jan Kowalski");
        control<QLineEdit>(*first, "Edit4")->setText("ul. Prosta 1");
        control<QComboBox>(*first, "ComboBox4")->setCurrentText("R - Mazowieckie");
        dialogs.fileAnswers = {chosen};
        QTest::mouseClick(control<QPushButton>(*first, "CountryFileButton"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(*first, "Button3"), Qt::LeftButton);
        QCOMPARE(writtenClaim("sq0qqq.cbr"), QByteArray("18"));
    }
    QVERIFY(QFile::remove(chosen));

    quenlo::gui::StationSettings settings(std::make_unique<QSettings>(store, QSettings::IniFormat));
    FakeDialogs dialogs;
    dialogs.proceedOnWarning = false;
    const std::unique_ptr<TForm1> second = launch(dialogs, settings);
    QCOMPARE(second->countryFile(), chosen);
    QTest::mouseClick(control<QPushButton>(*second, "Button3"), Qt::LeftButton);

    QCOMPARE(dialogs.warnings.size(), 1);
    QVERIFY2(dialogs.warnings[0].text.contains("\nCould not read " + QDir::toNativeSeparators(chosen) + ": "),
             qPrintable(dialogs.warnings[0].text));
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(writtenClaim("sq0qqq.cbr"), QByteArray("18"));
}

// The listing is read before anything is asked: one that cannot be read is refused at once,
// and the question about a country file that is gone never comes.
void TestClaimedScore::homeStation_listingThatCannotBeRead_isSaidBeforeAnyQuestion() {
    fillStation("sq0qqq", kHomeLog);
    chooseCountryFile(m_dir->filePath("gone/cty.csv"));
    const SpecialFiles special(m_dir->filePath("special"));
    for (const SpecialFile& file : special.files()) {
        // A folder is no file to the rule that the listing is there, which comes first.
        if (file.tag == "folder")
            continue;
        m_dialogs->messages.clear();
        child<QLineEdit>("Edit9")->setText(file.path);
        convert();
        QVERIFY2(m_dialogs->messages.size() == 1, qPrintable(file.tag));
        QVERIFY(m_dialogs->messages[0].text.endsWith("Could not read " + file.path + ": not a regular file"));
        QVERIFY(m_dialogs->warnings.isEmpty());
    }
    QVERIFY(m_preview->isHidden());
}

void TestClaimedScore::homeStation_searchTakesTheDataFolderFirst() {
    // Without the United States, K1ABC scores nothing: a copy elsewhere would place it.
    const QString kept = quenlo::data::userCountryFile();
    QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kPolandAndGermany) > 0);
    file.close();
    fillStation("sq0qqq", kHomeLog);
    convert();

    QCOMPARE(writtenClaim("sq0qqq.cbr"), QByteArray("6"));
    QCOMPARE(summary(), QString::fromUtf8("Claimed score: 6 = 3 points × 2 multipliers"));
}

void TestClaimedScore::homeStation_searchFindingNothing_saysWhereItLooked() {
    // The data folder is empty; the system's copy decides, where the system has one.
    fillStation("sq0qqq", kHomeLog);
    convert();

    const QStringList candidates = quenlo::data::countryFileCandidates();
    const bool systemHasOne = std::any_of(candidates.begin(), candidates.end(),
                                          [](const QString& path) { return QFileInfo(path).isFile(); });
    if (systemHasOne) {
        QCOMPARE(writtenClaim("sq0qqq.cbr"), QByteArray("18"));
        QCOMPARE(summary(), kHomeScore);
    } else {
        // Asked first, and converted anyway.
        QCOMPARE(m_dialogs->warnings.size(), 1);
        QCOMPARE(writtenClaim("sq0qqq.cbr"), QByteArray("0"));
        QCOMPARE(summary(), kNeedsCountryFile + "no country file (cty.csv): looked for " +
                                QDir::toNativeSeparators(candidates.join(", ")));
    }
}

void TestClaimedScore::countryFileButton_choosesThroughTheDialogAndItsTipSaysWhatConvertFinds() {
    auto* button = child<QPushButton>("CountryFileButton");
    // A file put into the data folder while the window is open is named once the tip shows.
    const QString inDataFolder = quenlo::data::userCountryFile();
    QVERIFY(QDir().mkpath(QFileInfo(inDataFolder).path()));
    QVERIFY(QFile(inDataFolder).open(QIODevice::WriteOnly));
    const auto showTip = [button] {
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(button, &tip);
        return button->toolTip();
    };
    QCOMPARE(showTip(), "Country file in use: " + QDir::toNativeSeparators(inDataFolder));

    const QString chosen = write("Contest files/cty.csv", kCountryFile);
    chooseCountryFile(chosen);
    QCOMPARE(m_dialogs->fileDialogCalls.size(), 1);
    QCOMPARE(m_dialogs->fileDialogCalls[0].filters, QStringList({"Country files (*.csv)", "All files (*)"}));
    QCOMPARE(m_dialogs->fileDialogCalls[0].lastFileName, inDataFolder);
    QCOMPARE(m_form->countryFile(), chosen);
    QCOMPARE(button->toolTip(), "Country file in use: " + QDir::toNativeSeparators(chosen));

    // A cancel keeps the choice; the dialog opens on it.
    m_dialogs->fileAnswers = {std::nullopt};
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_dialogs->fileDialogCalls[1].lastFileName, chosen);
    QCOMPARE(m_form->countryFile(), chosen);

    // Once the chosen file is gone, the tip says that Convert reads none, not the one in the
    // data folder.
    QVERIFY(QFile::remove(chosen));
    QCOMPARE(showTip(), "The chosen country file " + QDir::toNativeSeparators(chosen) +
                            " is gone: Convert will use no country file");
}

QTEST_MAIN(TestClaimedScore)
#include "tst_claimed_score.moc"
