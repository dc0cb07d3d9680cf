// The station data kept between launches: written after a conversion that wrote its log and
// at no other time, restored at the next launch through the option panel's own handlers,
// read value by value from a store that may be damaged, and deleted by --fresh. Every store
// here is an INI file in a temporary folder, never the operator's own.

#include "Unit1.h"
#include "data_folder.h"
#include "fake_dialogs.h"
#include "station_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <queue>

using quenlo::gui::StationSettings;

namespace {

const char* const kPanelControls[] = {"RadioButton1", "RadioButton2",  "RadioButton3",  "RadioButton4",
                                      "RadioButton5", "RadioButton6",  "RadioButton7",  "RadioButton8",
                                      "RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12",
                                      "CheckBox7",    "CheckBox1",     "CheckBox2",     "CheckBox3",
                                      "CheckBox4",    "CheckBox5",     "CheckBox6"};
const char* const kTexts[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                              "Edit6", "Edit7", "Edit8", "Edit9"};

// What the operator sees of the panel: each control checked, enabled, shown. `withMarks`
// false leaves out the band boxes' marks, which no handler touches.
QString panelState(const TForm1& form, bool withMarks = true) {
    QStringList state;
    for (const char* name : kPanelControls) {
        const auto* button = control<QAbstractButton>(form, name);
        const bool bandBox = QByteArray(name).startsWith("CheckBox") && QByteArray(name) != "CheckBox7";
        state << QStringLiteral("%1:%2%3%4")
                     .arg(name)
                     .arg(bandBox && !withMarks ? 0 : int(button->isChecked()))
                     .arg(int(button->isEnabled()))
                     .arg(int(!button->isHidden()));
    }
    return state.join(u' ');
}

// The whole window as the operator reads it: every text and the panel.
QString windowState(const TForm1& form) {
    QStringList state;
    for (const char* name : kTexts)
        state << QStringLiteral("%1=%2").arg(name, control<QLineEdit>(form, name)->text());
    state << "province=" + control<QComboBox>(form, "ComboBox4")->currentText();
    state << QStringLiteral("province shown=%1").arg(!control<QComboBox>(form, "ComboBox4")->isHidden());
    state << "soapbox=" + control<QPlainTextEdit>(form, "Memo1")->toPlainText();
    state << panelState(form);
    return state.join(u'\n');
}

void click(const TForm1& form, const QStringList& names) {
    for (const QString& name : names)
        control<QAbstractButton>(form, qPrintable(name))->click();
}

// Puts the panel into a state given by panelState() without running a handler.
void setPanel(const TForm1& form, const QString& state) {
    for (const QString& item : state.split(u' ')) {
        const QStringList parts = item.split(u':');
        auto* button = control<QAbstractButton>(form, qPrintable(parts[0]));
        const QSignalBlocker quiet(button);
        if (parts[1][0] == u'1' || !button->autoExclusive())
            button->setChecked(parts[1][0] == u'1');
        button->setEnabled(parts[1][1] == u'1');
        button->setHidden(parts[1][2] == u'0');
    }
}

// The kept choices of a panel state: the checked radio buttons.
QString choicesIn(const QString& state) {
    QStringList checked;
    for (const QString& item : state.split(u' '))
        if (item.startsWith("Radio") && item.section(u':', 1)[0] == u'1')
            checked << item.section(u':', 0, 0);
    return checked.join(u',');
}

} // namespace

class TestStationSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_conversionKeepsStationNextLaunchRestoresIt();
    void roundTrip_chosenCountryFileKeptByAConversionOnly();
    void keep_writesEveryKeyAndValueAsEarlierVersionsDid();
    void keep_nothingWrittenWhileTypingOrWhenConvertFails();
    void restore_reachesEveryCategoryTheOperatorCanAndNoOther();
    void restore_eachValueStandsAlone_data();
    void restore_eachValueStandsAlone();
    void restore_provinceOnlyAsKept_data();
    void restore_provinceOnlyAsKept();
    void restore_unreadableStoreStartsAsUsual();
    void keep_unwritableFolderWarnsAndConversionStillSucceeds();
    void fresh_deletesKeptDataBeforeTheWindowOpens();

private:
    std::unique_ptr<StationSettings> openStore() const {
        return std::make_unique<StationSettings>(std::make_unique<QSettings>(m_store, QSettings::IniFormat));
    }
    // A new window as start-up makes it, with the kept data restored from `settings`.
    std::unique_ptr<TForm1> launch(StationSettings& settings) const {
        auto form = std::make_unique<TForm1>(*m_dialogs);
        form->keepStationDataIn(settings);
        return form;
    }
    void writeStore(const QByteArray& content) const;
    void fillAndConvert(TForm1& form) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_store;
    QString m_listing;
    std::unique_ptr<FakeDialogs> m_dialogs;
};

void TestStationSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    useDataFolderIn(m_dir->filePath("data"));
    m_store = m_dir->filePath("config/Quenlo/Quenlo.conf");
    m_listing = m_dir->filePath("spdx.txt");
    QVERIFY(QFile::copy(QUENLO_TEST_DATA "/foreign_cw.txt", m_listing));
    m_dialogs = std::make_unique<FakeDialogs>();
}

void TestStationSettings::cleanup() {
    m_dialogs.reset();
    m_dir.reset();
}

void TestStationSettings::writeStore(const QByteArray& content) const {
    QVERIFY(QDir().mkpath(QFileInfo(m_store).path()));
    QFile file(m_store);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestStationSettings::fillAndConvert(TForm1& form) const {
    const std::pair<const char*, QString> texts[] = {{"Edit1", "SP5ABC/P"},
                                                     {"Edit2", "Jan Kowalski, Jr."},
                                                     {"Edit3", "sp5abc@example.org"},
                                                     {"Edit4", "ul. Prosta 1"},
                                                     {"Edit5", "Łódź"},
                                                     {"Edit6", "Polska"},
                                                     {"Edit7", "12345"},
                                                     {"Edit8", "SP5ABC SQ5XYZ"},
                                                     {"Edit9", m_listing}};
    for (const auto& [name, text] : texts)
        control<QLineEdit>(form, name)->setText(text);
    control<QComboBox>(form, "ComboBox4")->setCurrentText("R - Mazowieckie");
    control<QPlainTextEdit>(form, "Memo1")->setPlainText("Last year's soapbox");
    click(form, {"RadioButton2", "RadioButton8", "RadioButton12", "CheckBox3", "CheckBox7"});
    m_dialogs->messages.clear();
    control<QPushButton>(form, "Button3")->click();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().caption, "Information");
}

void TestStationSettings::roundTrip_conversionKeepsStationNextLaunchRestoresIt() {
    {
        const std::unique_ptr<StationSettings> settings = openStore();
        const std::unique_ptr<TForm1> first = launch(*settings);
        fillAndConvert(*first);
    }
    QVERIFY(QFile::exists(m_store));

    const std::unique_ptr<StationSettings> settings = openStore();
    const std::unique_ptr<TForm1> second = launch(*settings);

    // What the operator would have to do again without the kept data, CheckLog, score,
    // listing and soapbox aside: they belong to last year's log.
    TForm1 expected(*m_dialogs);
    const std::pair<const char*, QString> texts[] = {{"Edit1", "SP5ABC/P"},
                                                     {"Edit2", "Jan Kowalski, Jr."},
                                                     {"Edit3", "sp5abc@example.org"},
                                                     {"Edit4", "ul. Prosta 1"},
                                                     {"Edit5", "Łódź"},
                                                     {"Edit6", "Polska"},
                                                     {"Edit8", "SP5ABC SQ5XYZ"}};
    for (const auto& [name, text] : texts)
        control<QLineEdit>(expected, name)->setText(text);
    control<QComboBox>(expected, "ComboBox4")->setCurrentText("R - Mazowieckie");
    click(expected, {"RadioButton2", "RadioButton8", "RadioButton12", "CheckBox3"});
    QCOMPARE(windowState(*second), windowState(expected));
}

void TestStationSettings::roundTrip_chosenCountryFileKeptByAConversionOnly() {
    // Whether it can be read is the conversion's to say; a path is kept as chosen.
    const QString chosen = m_dir->filePath("Contest files/cty.csv");
    {
        const std::unique_ptr<StationSettings> settings = openStore();
        const std::unique_ptr<TForm1> first = launch(*settings);
        m_dialogs->fileAnswers = {chosen};
        control<QPushButton>(*first, "CountryFileButton")->click();
        QVERIFY(!QFile::exists(m_store));
        fillAndConvert(*first);
    }
    QCOMPARE(QSettings(m_store, QSettings::IniFormat).value("CountryFile"), QVariant(chosen));

    const std::unique_ptr<StationSettings> settings = openStore();
    const std::unique_ptr<TForm1> second = launch(*settings);
    QCOMPARE(second->countryFile(), chosen);
    // The file was never there: the tip of the restored choice says so.
    QCOMPARE(control<QPushButton>(*second, "CountryFileButton")->toolTip(),
             "The chosen country file " + QDir::toNativeSeparators(chosen) +
                 " is gone: Convert will use no country file");
}

// The file is read again by every later version, and by earlier ones after a downgrade: its
// keys and the spelling of its values stay as they are.
void TestStationSettings::keep_writesEveryKeyAndValueAsEarlierVersionsDid() {
    {
        const std::unique_ptr<StationSettings> settings = openStore();
        const std::unique_ptr<TForm1> form = launch(*settings);
        fillAndConvert(*form);
    }
    QFile file(m_store);
    // Lines end as the platform's text files do.
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Each value under its group, as written; the order of the groups and keys is the
    // platform's (Windows keeps them as set, Linux sorts them).
    QStringList kept;
    QString group;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('['))
            group = line;
        else
            kept << group + line;
    }
    kept.sort();
    QCOMPARE(
        kept,
        QStringList({"[Category]BandScope=Single", "[Category]Bands\\10m=false", "[Category]Bands\\15m=false",
                     "[Category]Bands\\160m=false", "[Category]Bands\\20m=false", "[Category]Bands\\40m=true",
                     "[Category]Bands\\80m=false", "[Category]Mode=CW", "[Category]Operator=Single",
                     "[Category]Power=Low", "[Station]CallSign=SP5ABC/P", "[Station]City=Łódź",
                     "[Station]Country=Polska", "[Station]Email=sp5abc@example.org",
                     "[Station]Name=\"Jan Kowalski, Jr.\"", "[Station]Operators=SP5ABC SQ5XYZ",
                     "[Station]Province=R - Mazowieckie", "[Station]Street=ul. Prosta 1"}));
}

void TestStationSettings::keep_nothingWrittenWhileTypingOrWhenConvertFails() {
    const std::unique_ptr<StationSettings> settings = openStore();
    const std::unique_ptr<TForm1> form = launch(*settings);
    QTest::keyClicks(control<QLineEdit>(*form, "Edit1"), "SP5ABC");
    click(*form, {"RadioButton9"});
    // No name: the entry is refused and no log is written.
    control<QPushButton>(*form, "Button3")->click();
    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY(!QFile::exists(m_store));
}

// Every category the operator can click to from start-up, found by trying every enabled
// control in every state reached, is restored exactly, into a panel state the operator can
// reach too; every other combination leaves the panel as start-up made it.
void TestStationSettings::restore_reachesEveryCategoryTheOperatorCanAndNoOther() {
    TForm1 explorer(*m_dialogs);
    const QString startUp = panelState(explorer, false);
    QSet<QString> reachedStates{startUp};
    std::queue<QString> toExplore;
    toExplore.push(startUp);
    while (!toExplore.empty()) {
        const QString state = toExplore.front();
        toExplore.pop();
        for (const char* name : kPanelControls) {
            if (QByteArray(name).startsWith("CheckBox") && QByteArray(name) != "CheckBox7")
                continue; // the band boxes run no handler
            setPanel(explorer, state);
            auto* button = control<QAbstractButton>(explorer, name);
            if (!button->isEnabled())
                continue;
            button->click();
            const QString next = panelState(explorer, false);
            if (!reachedStates.contains(next)) {
                reachedStates.insert(next);
                toExplore.push(next);
            }
        }
    }
    QSet<QString> reachableChoices;
    for (const QString& state : reachedStates)
        reachableChoices.insert(choicesIn(state));

    // Each kept name with its button's number, group by group.
    const QStringList powers{"High", "Low", "QRP"}, operators{"Multi", "Single"},
        modes{"RTTY", "Mixed", "CW", "Phone"}, scopes{"All", "Three", "Single"};
    int reachedCount = 0;
    for (int power = 0; power < 3; ++power)
        for (int op = 0; op < 2; ++op)
            for (int mode = 0; mode < 4; ++mode)
                for (int scope = 0; scope < 3; ++scope) {
                    const QString tag =
                        QStringList{powers[power], operators[op], modes[mode], scopes[scope]}.join(' ');
                    writeStore(QStringLiteral("[Category]\nPower=%1\nOperator=%2\nMode=%3\nBandScope=%4\n"
                                              "Bands\\80m=true\nBands\\20m=true\n")
                                   .arg(powers[power], operators[op], modes[mode], scopes[scope])
                                   .toUtf8());
                    const QString wanted =
                        QStringLiteral("RadioButton%1,RadioButton%2,RadioButton%3,RadioButton%4")
                            .arg(power + 1)
                            .arg(op + 4)
                            .arg(mode + 6)
                            .arg(scope + 10);
                    const bool reachable = reachableChoices.contains(wanted);
                    if (!reachable)
                        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not one the panel offers"));

                    const std::unique_ptr<StationSettings> settings = openStore();
                    const std::unique_ptr<TForm1> restored = launch(*settings);
                    const QString state = panelState(*restored, false);
                    if (reachable) {
                        ++reachedCount;
                        QVERIFY2(choicesIn(state) == wanted, qPrintable(tag + ": " + state));
                        QVERIFY2(reachedStates.contains(state), qPrintable(tag + ": " + state));
                        QVERIFY2(control<QCheckBox>(*restored, "CheckBox2")->isChecked() &&
                                     control<QCheckBox>(*restored, "CheckBox4")->isChecked() &&
                                     !control<QCheckBox>(*restored, "CheckBox1")->isChecked(),
                                 qPrintable(tag));
                    } else {
                        QVERIFY2(panelState(*restored) == panelState(TForm1(*m_dialogs)), qPrintable(tag));
                    }
                }
    // Not a count to keep up: a sign that the search found the panel's categories at all.
    QVERIFY2(reachedCount > 20, qPrintable(QString::number(reachedCount)));
}

struct DamagedStore {
    QByteArray content;
    // Brings a start-up window to what the restore must give.
    std::function<void(TForm1&)> expected;
    QString warning; // a pattern, or empty when nothing is to be said
};

void TestStationSettings::restore_eachValueStandsAlone_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("unknown mode skipped, power kept") << 0;
    QTest::newRow("list where a text belongs") << 1;
    QTest::newRow("value of another type") << 2;
    QTest::newRow("flag that is no flag") << 3;
    QTest::newRow("choices the panel cannot reach, texts kept") << 4;
    QTest::newRow("file of garbage") << 5;
    QTest::newRow("broken section header") << 6;
    QTest::newRow("province of the operator's own") << 7;
}

void TestStationSettings::restore_eachValueStandsAlone() {
    QFETCH(int, row);
    const auto setText = [](const char* name, const QString& text) {
        return [=](TForm1& form) { control<QLineEdit>(form, name)->setText(text); };
    };
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919 + 13) % 256));
    const DamagedStore rows[] = {
        {"[Category]\nMode=SSTV\nPower=Low\n", [](TForm1& f) { click(f, {"RadioButton2"}); }, {}},
        {"[Station]\nCallSign=SP5ABC\nName=Kowalski, Jan\n", setText("Edit1", "SP5ABC"), {}},
        {"[Station]\nEmail=@Point(1 2)\nCity=Warszawa\n", setText("Edit5", "Warszawa"), {}},
        {"[Category]\nBands\\40m=yes\nBands\\80m=true\nBandScope=Three\n",
         [](TForm1& f) {
             click(f, {"RadioButton11", "CheckBox2"});
         },
         {}},
        {"[Station]\nCallSign=sp5abc\n[Category]\nOperator=Multi\nMode=CW\n", setText("Edit1", "SP5ABC"),
         "not one the panel offers"},
        {garbage, [](TForm1&) {}, {}},
        {"[Station\nCallSign=SP5ABC\n", setText("Edit1", "SP5ABC"), "Cannot read"},
        {"[Station]\nCallSign=SP5ABC\nProvince=X - Mine\n",
         [](TForm1& f) {
             control<QLineEdit>(f, "Edit1")->setText("SP5ABC");
             control<QComboBox>(f, "ComboBox4")->setEditText("X - Mine");
         },
         {}},
    };
    const DamagedStore& damaged = rows[row];
    writeStore(damaged.content);
    if (!damaged.warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(damaged.warning));

    const std::unique_ptr<StationSettings> settings = openStore();
    const std::unique_ptr<TForm1> restored = launch(*settings);
    TForm1 expected(*m_dialogs);
    damaged.expected(expected);
    QCOMPARE(windowState(*restored), windowState(expected));
}

void TestStationSettings::restore_provinceOnlyAsKept_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("index"); // the selector's current item; -1: none
    QTest::addColumn<QString>("text");

    QTest::newRow("first launch") << QByteArray() << -1 << "";
    QTest::newRow("home call kept without a province")
        << QByteArray("[Station]\nCallSign=SP5ABC\n") << -1 << "";
    QTest::newRow("kept empty by a foreign station's conversion")
        << QByteArray("[Station]\nCallSign=DL1ABC\nProvince=\n") << -1 << "";
    QTest::newRow("kept province") << QByteArray("[Station]\nCallSign=SP5ABC\nProvince=W - Wielkopolskie\n")
                                   << 14 << "W - Wielkopolskie";
}

// The selector holds a province only when one was kept, never one of its own choosing,
// whatever home call the operator then types.
void TestStationSettings::restore_provinceOnlyAsKept() {
    QFETCH(QByteArray, content);
    QFETCH(int, index);
    QFETCH(QString, text);
    if (!content.isEmpty())
        writeStore(content);

    const std::unique_ptr<StationSettings> settings = openStore();
    const std::unique_ptr<TForm1> restored = launch(*settings);
    QLineEdit* call = control<QLineEdit>(*restored, "Edit1");
    call->clear();
    QTest::keyClicks(call, "SP5ABC");
    const auto* selector = control<QComboBox>(*restored, "ComboBox4");
    QVERIFY(!selector->isHidden());
    QCOMPARE(selector->currentIndex(), index);
    QCOMPARE(selector->currentText(), text);
    QCOMPARE(restored->gatherEntry().provinceText, text.toStdString());
}

void TestStationSettings::restore_unreadableStoreStartsAsUsual() {
    // A folder where the file should be: nothing can be read from it.
    QVERIFY(QDir().mkpath(m_store));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot read"));
    const std::unique_ptr<StationSettings> settings = openStore();
    const std::unique_ptr<TForm1> restored = launch(*settings);
    QCOMPARE(windowState(*restored), windowState(TForm1(*m_dialogs)));
}

void TestStationSettings::keep_unwritableFolderWarnsAndConversionStillSucceeds() {
    // A file where the store's folder should be: no one can create the folder, root included.
    QFile blocker(m_dir->filePath("config"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::unique_ptr<StationSettings> settings = openStore();
    const std::unique_ptr<TForm1> form = launch(*settings);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot keep the station data"));
    fillAndConvert(*form);
    QVERIFY(QFile::exists(m_dir->filePath("sp5abc_p.cbr")));
}

void TestStationSettings::fresh_deletesKeptDataBeforeTheWindowOpens() {
#ifdef Q_OS_WIN
    QSKIP("The program keeps its data in the registry there, which a test must not touch");
#endif
    // The real program with a configuration folder of its own and no display but the one
    // that -platform names, so that the toolkit's option is seen to reach it.
    const QString config = m_dir->filePath("xdg");
    m_store = config + "/Quenlo/Quenlo.conf";
    writeStore("[Station]\nCallSign=SP5ABC\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    environment.insert("XDG_CONFIG_HOME", config);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QUENLO_BINARY, {"-platform", "offscreen", "--fresh"});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(m_store), 10000);
    // Still running, with its window open.
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

QTEST_MAIN(TestStationSettings)
#include "tst_station_settings.moc"
