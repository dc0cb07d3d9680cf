// quenlo-convert as a script runs it: its exit code, stdout, stderr and the file it writes,
// which must be byte for byte the file that the window writes for the same entry.

#include "Unit1.h"
#include "cli_platform.h"
#include "country_file_search.h"
#include "data_folder.h"
#include "fake_dialogs.h"
#include "platform_paths.h"
#include "special_files.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using quenlo::test::kCannotDropPrivileges;
using quenlo::test::withoutSystemWords;

// The test's own country file, which a home station's score reads on every system.
const QString kCountryFile = QStringLiteral(QUENLO_TEST_DATA "/cty_fixture.csv");

// One line, the one that explains: the window's box puts "File access denied." before it,
// which on a terminal reads as a permission refused.
const QString kFolderAsListing = "quenlo-convert: Could not read %D: not a regular file\n";

// What one run of quenlo-convert left behind. The two streams stay raw bytes, so a test can
// compare them exactly or decode them as UTF-8 itself.
struct Outcome {
    // -1 also stands for a run that crashed instead of exiting. It equals none of the codes 0 to 3
    // that the tests expect, so a crash cannot pass for a failure the program reported.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The locale of a script: C, which keeps the texts as written even where LANGUAGE asks for
// Polish (as GNU gettext does).
const QStringList kScriptLocale = {"LC_ALL=C", "LANGUAGE=pl"};
// LANG alone is enough here, because runCli takes LANGUAGE and every LC_ variable out of the
// environment before it puts these settings in.
const QStringList kPolishDesktop = {"LANG=pl_PL.UTF-8"};

// Runs quenlo-convert in the locale that `locale` sets (none of the test's own locale
// variables reach it), as the user "nobody" when `unprivileged` and running as root (root
// writes into a read-only folder, so the denial would prove nothing).
Outcome runCli(const QStringList& arguments, bool unprivileged = false,
               const QStringList& locale = kScriptLocale) {
    // A fresh process for each call, so nothing carries over from one run to the next but the
    // files in the test's folder and what lies in the test's own environment.
    QProcess process;
    // This has to come before start(), as it changes how the child is launched. Where the rights
    // cannot be dropped, the callers see kCannotDropPrivileges as the exit code and skip the test.
    if (unprivileged)
        quenlo::test::dropRootRights(process);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing from the environment inside the loop does not
    // disturb the iteration. The removal comes before the insertion below; the other way round it
    // would throw away the settings the caller asked for.
    for (const QString& name : environment.keys()) {
        if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_"))
            environment.remove(name);
    }
    // The text splits at its first "=": "LC_ALL=C" gives the name LC_ALL and the value C, and a
    // further "=" would stay in the value.
    for (const QString& setting : locale)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUENLO_CONVERT), arguments);
    // Wine now and then fails to start a process on a busy machine ("Internal error"): once
    // more before the test gives up. A program that starts and fails is no such case.
    if (!process.waitForStarted(60000) && process.error() == QProcess::FailedToStart)
        process.start(QStringLiteral(QUENLO_CONVERT), arguments);
    // Up to a minute for the run, then qFatal ends the whole test program, not just this test.
    // That is also where a process that did not start at the second attempt ends up, and a program
    // that waits for ever on its input.
    if (!process.waitForFinished(60000))
        qFatal("quenlo-convert did not finish: %s", qPrintable(process.errorString()));
    // Exit code and output are read after the process has finished, when both streams are
    // complete. The exit code means something for a normal exit alone, hence the check of
    // exitStatus() first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// An unreadable file gives a text that names its path instead of empty bytes. The comparison then
// fails with the reason in its message, and two unreadable files in different folders do not
// compare equal. At one and the same path they would, so a test that reads a path twice needs a
// further check of the content.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot read " + path.toUtf8() + ")";
    return file.readAll();
}

} // namespace

// Each test function, and each data row of one, runs between init() and cleanup() with a temporary
// folder of its own. In it "cli" holds what the command line works on and "window" what the form
// works on. Both programs write the log beside the listing, so separate folders keep the two logs
// apart and let commandLine() compare them. The tests run the program through runCli() and look at
// its exit code, both streams and the files left in the folder.
class TestQuenloConvert : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Runs after a failed or skipped test too, and deletes the folder with all that is in it. A
    // test that takes write permission away gives it back before its first check for this reason.
    void cleanup() { m_dir.reset(); }

    void commandLine_data();
    void commandLine();
    void unwritableFolder_failsWithTheWindowsDescription();
    void unreadableListing_isAnIoFailureInBothModes();
    void specialFiles_areRefusedUnreadAsListingAndCountryFile();
    void countryFileOverItsSize_isRefusedAtOnceWithItsSize();
    void listingSavedWhileItIsRead_isNotConverted();
    void scoreThatCannotBeComputed_isWrittenWithAWarning();
    void failedWriteToStdout_isAnIoFailure();
    void listingInAFolderNamedInPolish_converts();
    void readOnlyLog_failsAndStays();
    void findings_quoteTheListingInTheTerminalsLetters();
    void paths_areShownAsThePlatformWritesThem();
    void summary_talliesTheScoreByTheRules();
    void explain_saysWhyEachQsoScoresNothing_data();
    void explain_saysWhyEachQsoScoresNothing();
    void locale_choosesTheLanguageAsGnuToolsDo_data();
    void locale_choosesTheLanguageAsGnuToolsDo();
    void polish_summaryLinesUpUnderItsPolishHeadings();
    void polish_writesTheSameLogAsEnglish();
    void polish_explainSaysWhyInPolish();

private:
    // A path in the test's folder as an operator types it, on Windows with "\\": the form
    // quenlo-convert shows paths in, so that what a test names is what it reads back.
    QString typed(const QString& name) const { return QDir::toNativeSeparators(m_dir->filePath(name)); }
    QString copySample(const QString& sample, const QString& folder) const;
    QString expand(QString text) const;
    QByteArray windowFile(const QString& sample, const QStringList& steps) const;

    // Set in init() and reset in cleanup(). typed() reads it without a check, so it must not be
    // called outside a running test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// When a check in here fails, Qt Test does not run the test function that follows. The tests can
// therefore rely on the folder and on its two subfolders being there.
void TestQuenloConvert::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("cli") && QDir(m_dir->path()).mkpath("window"));
    // Neither program reads a cty.csv the operator keeps; both find the same one.
    useDataFolderIn(typed("data"));
}

// Returns the path in typed() form. QFile::copy neither overwrites a file nor creates a folder: a
// sample that is already there is used as it is, and the folder has to exist. init() makes "cli"
// and "window"; for any other folder the caller does it.
QString TestQuenloConvert::copySample(const QString& sample, const QString& folder) const {
    const QString target = typed(folder + "/" + sample);
    if (!QFile::exists(target) && !QFile::copy(QUENLO_TEST_DATA "/" + sample, target))
        qFatal("Cannot copy %s", qPrintable(sample));
    return target;
}

// %D is the folder the command runs on, and %D/NAME a file in it, each as typed().
QString TestQuenloConvert::expand(QString text) const {
    // The match takes the path's parts along with %D, so that typed() can turn their "/" as well.
    // A part ends at a blank, a colon or a quotation mark: "%D/home_phone.txt:3: exchange" yields
    // "/home_phone.txt" and leaves ":3: exchange" alone. "%D" by itself captures nothing and
    // becomes the folder "cli".
    static const QRegularExpression inFolder(QStringLiteral("%D((?:/[^/\\s:\"]+)*)"));
    QRegularExpressionMatch match;
    // Each pass searches from the start again, since the replacement has another length than what
    // it replaces. The loop ends when no %D is left, which supposes that the path of the test's
    // folder contains none.
    while ((match = inFolder.match(text)).hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), typed("cli" + match.captured(1)));
    return text;
}

// The window's file for an entry made by `steps`: "Name=text" types or sets a text (the
// call field is typed, so it upper-cases as the operator sees it), "Name" clicks a control,
// "cty=path" chooses the country file.
QByteArray TestQuenloConvert::windowFile(const QString& sample, const QStringList& steps) const {
    // Declared before the form and so destroyed after it: the form works with these dialogs as
    // long as it lives. They supply the answer to its file question and keep the messages it
    // shows.
    FakeDialogs dialogs;
    TForm1 form(dialogs);
    form.show();
    for (const QString& step : steps) {
        // Split at the first "=", as in runCli. A step without one, such as "RadioButton9", gives
        // the whole step as the name and an empty text, which the clicking branch below does not
        // use.
        const QString name = step.section('=', 0, 0);
        const QString text = step.section('=', 1);
        if (name == "cty") {
            // The answer must be in place before the click, because the form asks for the file
            // while it handles the click. Assigning a new list also drops whatever an earlier step
            // left there.
            dialogs.fileAnswers = {text};
            QTest::mouseClick(form.findChild<QAbstractButton*>("CountryFileButton"), Qt::LeftButton);
            continue;
        }
        // Looked up as a plain QObject, since a step does not say what kind of control it names.
        // The casts below find that out and choose between setting a text and clicking. A misspelt
        // name ends the test program instead of leaving the step out unnoticed.
        QObject* control = form.findChild<QObject*>(name);
        if (!control)
            qFatal("No control %s", qPrintable(name));
        // Key clicks go through the same input handling as an operator's typing, validators and
        // input masks included, while setText() bypasses a validator. For the call that difference
        // matters; the other fields take their text directly.
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && name == "Edit1")
            QTest::keyClicks(edit, text);
        else if (edit)
            edit->setText(text);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            memo->setPlainText(text);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentText(text);
        else
            QTest::mouseClick(qobject_cast<QAbstractButton*>(control), Qt::LeftButton);
    }
    // The listing goes in last, after the steps, and comes from the "window" folder. The log is
    // written beside it and cannot overwrite the one the command line wrote in "cli".
    form.findChild<QLineEdit*>("Edit9")->setText(copySample(sample, "window"));
    QTest::mouseClick(form.findChild<QAbstractButton*>("Button3"), Qt::LeftButton);
    // A successful conversion shows exactly one message. With none, front() below would read from
    // an empty list; with several, something other than the expected course took place. The
    // returned text equals no log, so the comparison fails and shows the count.
    if (dialogs.messages.size() != 1)
        return "(the window showed " + QByteArray::number(dialogs.messages.size()) + " messages)";
    // The first line of the message is its heading; the path of the written file follows after the
    // line break.
    return contentOf(dialogs.messages.front().text.section('\n', 1));
}

// One row is one command line with all it must produce. The texts may contain %D, which
// commandLine() expands, because the temporary folder does not have its final path until the row
// runs.
void TestQuenloConvert::commandLine_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QStringList>("arguments");
    // The codes the rows expect: 0 for work done, 1 for findings of a check alone or an entry that
    // breaks a rule, 2 for a wrong use of the options, 3 for a file that cannot be read or
    // written.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("window"); // the same entry in the window; empty: no file

    // Ends the messages of wrong use, which exit with 2. Broken entry rules, with exit code 1, and
    // file failures, with 3, come without it.
    const QString tryHelp = "Try 'quenlo-convert --help' for more information.\n";
    // A complete entry of a foreign station. Rows add one wrong thing to it, so that the message
    // they expect can have no other cause.
    const QStringList station = {"--call", "qq1x", "--name", "y", "--street", "z"};
    // A home station's score needs the country file: both programs read the same one.
    const QStringList homePhone = {
        "--call",    "sq0qqq", "--name", "Łukasz Żółć", "--street",         "ul. Prosta 1", "--city",
        "Kraków",    "--mode", "phone",  "--province",  "R - Mazowieckie",  "--soapbox",    "Pierwszy start.",
        "--soapbox", "73!",    "--cty",  kCountryFile,  "%D/home_phone.txt"};
    // Two --soapbox options correspond to one memo with two lines, in the order in which they were
    // given.
    const QStringList homePhoneWindow = {
        "Edit1=sq0qqq", "Edit2=Łukasz Żółć",         "Edit4=ul. Prosta 1",         "Edit5=Kraków",
        "RadioButton9", "ComboBox4=R - Mazowieckie", "Memo1=Pierwszy start.\n73!", "cty=" + kCountryFile};

    QTest::newRow("home phone, province and soapbox")
        << "home_phone.txt" << homePhone << 0 << "%D/sq0qqq.cbr\n"
        << "" << homePhoneWindow;
    // The command line takes the bare letter "b", in small type, where the window has the whole
    // item "B - Lubuskie". Equal files show that both mean the same province.
    QTest::newRow("multi rtty, province by its letter")
        << "rtty_multi.txt"
        << QStringList{"--call",           "sp9aaa", "--name",     "Ewa",   "--street",    "Długa 2",
                       "--score",          "1234",   "--operator", "multi", "--operators", "SP9AAA SP9BBB",
                       "--mode",           "rtty",   "--power",    "low",   "--province",  "b",
                       "%D/rtty_multi.txt"}
        << 0 << "%D/sp9aaa.cbr\n"
        << "" << QStringList{"Edit1=sp9aaa",        "Edit2=Ewa",    "Edit4=Długa 2",
                             "Edit7=1234",          "RadioButton2", "RadioButton4",
                             "Edit8=SP9AAA SP9BBB", "RadioButton6", "ComboBox4=B - Lubuskie"};
    // The stroke of a portable call cannot stand in a file name and becomes "_": qq1aaa/p is
    // written to qq1aaa_p.cbr.
    QTest::newRow("single band cw, portable call, letters outside the code page")
        << "foreign_cw.txt"
        << QStringList{"--call",    "qq1aaa/p", "--name",  "José Ñandú", "--street",         "Main St",
                       "--country", "日本",     "--mode",  "cw",         "--bands",          "single",
                       "--band",    "20m",      "--email", "a@b.c",      "%D/foreign_cw.txt"}
        << 0 << "%D/qq1aaa_p.cbr\n"
        << "" << QStringList{"Edit1=qq1aaa/p", "Edit2=José Ñandú", "Edit4=Main St", "Edit6=日本",
                             "Edit3=a@b.c",    "RadioButton8",     "RadioButton12", "CheckBox4"};
    // The bands are given out of order, and the call in capitals yields a file name in small
    // letters: QQ2BBB becomes qq2bbb.cbr.
    QTest::newRow("checklog, three bands, line breaks and control characters in texts")
        << "foreign_cw.txt" << QStringList{"--call",   "QQ2BBB", "--name",     "N",
                                           "--street", "S",      "--checklog", "--bands",
                                           "three",    "--band", "10m",        "--band",
                                           "160m",     "--band", "40m",        "%D/foreign_cw.txt"}
        << 0 << "%D/qq2bbb.cbr\n"
        << "" << QStringList{"Edit1=QQ2BBB", "Edit2=N",   "Edit4=S",   "RadioButton11",
                             "CheckBox6",    "CheckBox1", "CheckBox3", "CheckBox7"};
    // The sample's blank line is no finding; a province letter from a station not at home is.
    QTest::newRow("check with a conversion: findings to stderr, file written")
        << "home_phone.txt" << QStringList{"--check"} + homePhone << 0 << "%D/sq0qqq.cbr\n"
        << "%D/home_phone.txt:3: exchange \"R\" from QQ3CCC/P is no serial number\n"
        << homePhoneWindow;

    // Without a conversion the findings are the result: they go to stdout and the exit code is 1.
    // The row above has the same finding on stderr and exit code 0, because there stdout belongs
    // to the path of the log.
    QTest::newRow("check alone, findings")
        << "home_phone.txt" << QStringList{"--check", "%D/home_phone.txt"} << 1
        << "%D/home_phone.txt:3: exchange \"R\" from QQ3CCC/P is no serial number\n"
        << "" << QStringList{};
    // The sample is still copied into the folder, so the failure comes from the missing name and
    // not from an empty folder. The system's reason at the end is compared only as far as
    // withoutSystemWords() leaves it.
    QTest::newRow("check alone, listing that does not exist")
        << "home_phone.txt" << QStringList{"--check", "--mode", "rtty", "%D/absent.txt"} << 3 << ""
        << "quenlo-convert: Could not read %D/absent.txt: No such file or directory\n"
        << QStringList{};
    QTest::newRow("check alone, folder as listing")
        << "home_phone.txt" << QStringList{"--check", "%D"} << 3 << "" << kFolderAsListing << QStringList{};
    QTest::newRow("check alone, no listing")
        << "home_phone.txt" << QStringList{"--check"} << 2 << ""
        << "quenlo-convert: --check needs a LISTING\n" + tryHelp << QStringList{};
    // Blanks around the call and the province are dropped, and the province's name matches in any
    // case: " mazowieckie" does the same as "Mazowieckie" in the window. No blank may get into the
    // file name, which is sq0qqq.cbr.
    QTest::newRow("home call with the province's name, blanks around the call")
        << "home_phone.txt" << QStringList{"--call",
                                           "  sq0qqq ",
                                           "--name",
                                           "y",
                                           "--street",
                                           "z",
                                           "--mode",
                                           "phone",
                                           "--province",
                                           " mazowieckie",
                                           "--cty",
                                           kCountryFile,
                                           "%D/home_phone.txt"}
        << 0 << "%D/sq0qqq.cbr\n"
        << ""
        << QStringList{"Edit1=  sq0qqq ",    "Edit2=y", "Edit4=z", "RadioButton9", "ComboBox4=Mazowieckie",
                       "cty=" + kCountryFile};
    QTest::newRow("SR is a home prefix: its QSO lines carry the province")
        << "foreign_cw.txt"
        << QStringList{"--call",   "sr5xyz",     "--name",           "y",
                       "--street", "z",          "--province",       "Z - Zach.-Pomorskie",
                       "--cty",    kCountryFile, "%D/foreign_cw.txt"}
        << 0 << "%D/sr5xyz.cbr\n"
        << ""
        << QStringList{"Edit1=sr5xyz", "Edit2=y", "Edit4=z", "ComboBox4=Z - Zach.-Pomorskie",
                       "cty=" + kCountryFile};
    // The same kind of value is an error for a home call, as the row with "Mazowsze" shows. For a
    // foreign call it is not looked at, in the window either.
    QTest::newRow("foreign call: any province is ignored")
        << "foreign_cw.txt" << station + QStringList{"--province", "Nowhere", "%D/foreign_cw.txt"} << 0
        << "%D/qq1x.cbr\n"
        << "" << QStringList{"Edit1=qq1x", "Edit2=y", "Edit4=z", "ComboBox4=Nowhere"};
    // The message shows the call in capitals though it was typed in small letters. A valid home
    // call without a province counts as wrong use, exit code 2, and no log is written.
    QTest::newRow("home call without a province")
        << "home_phone.txt"
        << QStringList{"--call", "sq0qqq", "--name", "y", "--street", "z", "%D/home_phone.txt"} << 2 << ""
        << "quenlo-convert: the home call sign SQ0QQQ needs --province: the province's letter (B, C, D, F, "
           "G, J, "
           "K, L, M, O, P, R, S, U, W or Z) or its name\n" +
               tryHelp
        << QStringList{};
    QTest::newRow("home call with a province of none")
        << "home_phone.txt" << QStringList{"--call",     "sq0qqq",   "--name",           "y", "--street", "z",
                                           "--province", "Mazowsze", "%D/home_phone.txt"}
        << 2 << ""
        << "quenlo-convert: --province takes a province's letter (B, C, D, F, G, J, K, L, M, O, P, R, S, U, "
           "W or "
           "Z), its name or an item such as \"R - Mazowieckie\", not 'Mazowsze'\n" +
               tryHelp
        << QStringList{};
    QTest::newRow("score that is not digits")
        << "home_phone.txt" << station + QStringList{"--score", "12a", "%D/home_phone.txt"} << 2 << ""
        << "quenlo-convert: --score takes digits only, not '12a'\n" + tryHelp << QStringList{};
    QTest::newRow("explain without the summary")
        << "home_phone.txt" << station + QStringList{"--explain", "%D/home_phone.txt"} << 2 << ""
        << "quenlo-convert: --explain goes with --summary: it tells why QSOs of the summary score nothing\n" +
               tryHelp
        << QStringList{};
    // Three texts tell apart what is missing: nothing given at all, options without a LISTING to
    // convert, and, further up, --check without one.
    QTest::newRow("no arguments") << "home_phone.txt" << QStringList{} << 2 << ""
                                  << "quenlo-convert: no LISTING and no options\n" + tryHelp << QStringList{};
    QTest::newRow("no listing to convert")
        << "home_phone.txt" << station << 2 << ""
        << "quenlo-convert: no LISTING to convert\n" + tryHelp << QStringList{};
    // Blanks alone count as no call. The two lines are the same as for an entry without --call,
    // and not those of an invalid call sign.
    QTest::newRow("call of blanks") << "home_phone.txt"
                                    << QStringList{"--call",   "   ", "--name",           "y",
                                                   "--street", "z",   "%D/home_phone.txt"}
                                    << 1 << ""
                                    << "quenlo-convert: Please insert used call!\n"
                                       "quenlo-convert: All marked fields must be completed!\n"
                                    << QStringList{};
    // Each line of a message gets the program's name in front. These are entry rules with exit
    // code 1, so the hint at --help is absent.
    const QString notACall = "quenlo-convert: Please insert a valid call!\n"
                             "quenlo-convert: A call sign has 3 to 13 letters, digits and \"/\".\n";
    QTest::newRow("call sign with a blank inside")
        << "foreign_cw.txt"
        << QStringList{"--call", "DL1 ABC", "--name", "y", "--street", "z", "%D/foreign_cw.txt"} << 1 << ""
        << notACall << QStringList{};
    QTest::newRow("call sign of one dot, which would name a hidden file")
        << "foreign_cw.txt" << QStringList{"--call", ".", "--name", "y", "--street", "z", "%D/foreign_cw.txt"}
        << 1 << "" << notACall << QStringList{};
    // One character over the limit of 13: "SP/" has 3, "DL1ABCDE" has 8 and "/MM" has 3, together
    // 14. The province is given, so its absence cannot be what stops the run.
    QTest::newRow("call sign of 14 characters")
        << "foreign_cw.txt"
        << QStringList{"--call", "SP/DL1ABCDE/MM",   "--name", "y", "--street", "z", "--province",
                       "R",      "%D/foreign_cw.txt"}
        << 1 << "" << notACall << QStringList{};
    // Letters outside the English alphabet are no letters of a call sign. Again the province is
    // there to leave the call as the one cause.
    QTest::newRow("home call with Polish letters and a province")
        << "foreign_cw.txt" << QStringList{"--call",     "so9ĄŹ", "--name",           "y", "--street", "z",
                                           "--province", "R",     "%D/foreign_cw.txt"}
        << 1 << "" << notACall << QStringList{};
    // Here --province is missing and the call is invalid. The call is reported, with exit code 1,
    // where a valid home call would get exit code 2 for the missing option.
    QTest::newRow("home prefix on no call sign: its first rule before --province")
        << "foreign_cw.txt"
        << QStringList{"--call", "SP5 ABC", "--name", "y", "--street", "z", "%D/foreign_cw.txt"} << 1 << ""
        << notACall << QStringList{};
    QTest::newRow("entry rule, two lines")
        << "home_phone.txt" << QStringList{"--name", "y", "%D/home_phone.txt"} << 1 << ""
        << "quenlo-convert: Please insert used call!\n"
           "quenlo-convert: All marked fields must be completed!\n"
        << QStringList{};
    QTest::newRow("listing that does not exist")
        << "home_phone.txt" << station + QStringList{"%D/absent.txt"} << 3 << ""
        << "quenlo-convert: Could not read %D/absent.txt: No such file or directory\n"
        << QStringList{};
    QTest::newRow("folder as listing")
        << "home_phone.txt" << station + QStringList{"%D"} << 3 << "" << kFolderAsListing << QStringList{};
    QTest::newRow("unknown option") << "home_phone.txt" << QStringList{"--colour", "%D/home_phone.txt"} << 2
                                    << ""
                                    << "quenlo-convert: Unknown option 'colour'.\n" + tryHelp
                                    << QStringList{};
    // The LISTING stands first so that --call is the last word and has nothing after it. In the
    // usual order it would swallow the path as its value.
    QTest::newRow("missing value") << "home_phone.txt" << QStringList{"%D/home_phone.txt", "--call"} << 2
                                   << ""
                                   << "quenlo-convert: Missing value after '--call'.\n" + tryHelp
                                   << QStringList{};
    QTest::newRow("word an option does not take")
        << "home_phone.txt" << station + QStringList{"--band", "2m", "%D/home_phone.txt"} << 2 << ""
        << "quenlo-convert: --band takes 160m, 80m, 40m, 20m, 15m or 10m, not '2m'\n" + tryHelp
        << QStringList{};
    // The message names --bands all although the command line does not give it: a default takes
    // part in the choice of the category, and the operator has to see it.
    QTest::newRow("no category: phone qrp")
        << "home_phone.txt" << station + QStringList{"--mode", "phone", "--power", "qrp", "%D/home_phone.txt"}
        << 2 << ""
        << "quenlo-convert: the contest has no category for --mode phone with --power qrp and --bands all; "
           "use "
           "--power high or low\n" +
               tryHelp
        << QStringList{};
    // The window silently corrects this choice, while the command line refuses it. A script would
    // otherwise get a log of another category than the one it asked for.
    QTest::newRow("multi cw, which the window turns into mixed")
        << "home_phone.txt"
        << station + QStringList{"--operator", "multi", "--mode", "cw", "%D/home_phone.txt"} << 2 << ""
        << "quenlo-convert: --operator multi goes with --mode mixed or rtty: the multi-operator category is "
           "mixed\n" +
               tryHelp
        << QStringList{};
    QTest::newRow("version") << "home_phone.txt" << QStringList{"--version"} << 0 << "quenlo-convert 4.01\n"
                             << "" << QStringList{};
    QTest::newRow("version, short") << "home_phone.txt" << QStringList{"-v"} << 0 << "quenlo-convert 4.01\n"
                                    << "" << QStringList{};
}

// Runs one row. The streams are compared before the exit code, because a failed QCOMPARE leaves
// the function at once and the error text tells more about a failure than a number does.
void TestQuenloConvert::commandLine() {
    QFETCH(QString, sample);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QStringList, window);

    copySample(sample, "cli");
    // QFETCH made a copy, so the row's own data stays as it is. Every argument passes through,
    // since %D can stand in any of them.
    for (QString& argument : arguments)
        argument = expand(argument);
    const Outcome outcome = runCli(arguments);
    // Both sides lose the system's wording, where the platform's withoutSystemWords() takes it
    // out. The path, the program's own words and the number of lines are still compared exactly.
    QCOMPARE(withoutSystemWords(QString::fromUtf8(outcome.err)), withoutSystemWords(expand(err)));
    QCOMPARE(QString::fromUtf8(outcome.out), expand(out));
    QCOMPARE(outcome.exitCode, exitCode);

    // Listed before the window runs. For a row without an expected file not a single log may lie
    // in the folder, not even an empty one from a conversion that failed halfway.
    const QStringList written = QDir(typed("cli")).entryList({"*.cbr"}, QDir::Files);
    if (window.isEmpty()) {
        QCOMPARE(written, QStringList());
        return;
    }
    // The path is taken from stdout, so this also proves that the printed line leads to the file.
    // The window then makes the same entry from its own copy of the sample, and the two files must
    // agree in every byte.
    QCOMPARE(contentOf(outcome.out.trimmed()), windowFile(sample, window));
}

void TestQuenloConvert::unwritableFolder_failsWithTheWindowsDescription() {
#ifdef Q_OS_WIN
    QSKIP("A folder's read-only attribute does not stop new files on Windows; readOnlyLog_failsAndStays "
          "tests the denial there");
#endif
    // Everyone may read the listing, no one may add a file beside it.
    const QString listing = copySample("home_phone.txt", "cli");
    // QTemporaryDir creates its folder for the owner alone. Without these rights another user
    // could not even reach the listing, and the run would fail at reading instead of writing.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(listing, QFile::ReadOwner | QFile::ReadOther));
    const QString folder = typed("cli");
    // The owner loses the right to write as well. When the tests do not run as root, the child is
    // the owner itself, and a folder writable for the owner would let the conversion succeed.
    QVERIFY(QFile::setPermissions(folder,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    const Outcome outcome =
        runCli({"--call", "sq0qqq", "--name", "y", "--street", "z", "--province", "R", listing}, true);
    // Before the first check, because QSKIP and QCOMPARE leave the function. A folder left
    // read-only would keep an ordinary user from deleting the listing in it when the test's folder
    // is removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (outcome.exitCode == kCannotDropPrivileges)
        QSKIP("Running as root and cannot become an unprivileged user");
    QCOMPARE(QString::fromUtf8(outcome.err),
             QString("quenlo-convert: Could not write %1/sq0qqq.cbr: Permission denied\n").arg(folder));
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.exitCode, 3);
    // The listing alone is left: no log and no temporary file from the attempt.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"home_phone.txt"});
}

// Takes the reading of the listing away and expects the same line and exit code 3 from a check and
// from a conversion.
void TestQuenloConvert::unreadableListing_isAnIoFailureInBothModes() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no permission bits to take a file's reading away, and no user to drop to");
#endif
    const QString listing = copySample("home_phone.txt", "cli");
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    // Unlike in the test above, everyone may write into the folder here. The listing's own rights
    // are then the one thing that can stop the run.
    QVERIFY(QFile::setPermissions(typed("cli"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    // No one may read the file, its owner included, so the test works for an ordinary user as well
    // as for root. The rights need not be restored: deleting a file depends on the folder's rights
    // and not on the file's.
    QVERIFY(QFile::setPermissions(listing, QFile::WriteOwner));
    const QString expected = QString("quenlo-convert: Could not read %1: Permission denied\n").arg(listing);
    for (const QStringList& arguments :
         {QStringList{"--check", listing},
          QStringList{"--call", "qq1x", "--name", "y", "--street", "z", listing}}) {
        // Run as an unprivileged user, because root may read a file whatever its permission bits
        // say and would convert it.
        const Outcome outcome = runCli(arguments, true);
        if (outcome.exitCode == kCannotDropPrivileges)
            QSKIP("Running as root and cannot become an unprivileged user");
        QCOMPARE(QString::fromUtf8(outcome.err), expected);
        QCOMPARE(outcome.exitCode, 3);
    }
}

// A listing is read more than once, and a pipe gives its bytes once: a summary of a pipe
// would count nothing and report success. Nothing that is no regular file is read at all,
// and nothing is written.
void TestQuenloConvert::specialFiles_areRefusedUnreadAsListingAndCountryFile() {
    // A regular listing for the runs where the country file is the special one. It also puts a
    // known file into "cli" for the check at the end.
    const QString listing = copySample("home_phone.txt", "cli");
    const SpecialFiles special(typed("special"));
    // A home call, whose score needs the country file. The last run below therefore has a reason
    // to open the file given with --cty.
    const QStringList entry = {"--call", "sp5abc", "--name", "y", "--street", "z", "--province", "R"};
    for (const SpecialFile& file : special.files()) {
        const QString refused = "Could not read " + file.path + ": not a regular file\n";
        // The same refusal must come from every way into the program: a check, a summary, a
        // conversion and the country file. Should one of them wait on a pipe instead, runCli ends
        // the test after its minute.
        const struct {
            const char* tag;
            QStringList arguments;
            QString err;
        } runs[] = {
            {"check", {"--check", file.path}, "quenlo-convert: " + refused},
            {"summary",
             {"--summary", "--call", "DL1ABC", "--mode", "mixed", file.path},
             "quenlo-convert: " + refused},
            {"conversion", entry + QStringList{file.path}, "quenlo-convert: " + refused},
            {"country file", entry + QStringList{"--cty", file.path, listing}, "quenlo-convert: " + refused},
        };
        for (const auto& run : runs) {
            const Outcome outcome = runCli(run.arguments);
            // Names the special file and the run in each failure. All checks sit in two nested
            // loops, and the place in the source would not tell which pair went wrong.
            const QByteArray where = (file.tag + ", " + run.tag).toUtf8();
            QVERIFY2(outcome.err == run.err.toUtf8(), where + ": " + outcome.err);
            QVERIFY2(outcome.out.isEmpty(), where);
            QVERIFY2(outcome.exitCode == 3, where);
        }
    }
    // A log would lie beside its listing: in "special" for the conversion of a special file, in
    // "cli" for the run with a special country file. Both folders are therefore looked at.
    QCOMPARE(QDir(typed("cli")).entryList(QDir::Files), QStringList{"home_phone.txt"});
    QCOMPARE(QDir(typed("special")).entryList({"*.cbr"}, QDir::Files), QStringList());
}

// A file chosen by mistake for the country file: 3 GB, of which nothing is read.
void TestQuenloConvert::countryFileOverItsSize_isRefusedAtOnceWithItsSize() {
    // A sound listing, so that the size of the country file is all there is to refuse.
    const QString listing = copySample("home_phone.txt", "cli");
    const QString big = typed("big.csv");
    {
        // The inner block closes the file before the program starts, which gives the file its full
        // size on the disk first.
        QFile file(big);
        // Sparse: it takes no room on the disk.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(3'000'000'000));
    }
    const Outcome outcome = runCli({"--summary", "--call", "SP5ABC", "--cty", big, listing});
    // The size is compared to the last digit. 3000000000 is more than the 2147483647 that a signed
    // 32-bit number holds, so a size that went through one would show up here as another number.
    QCOMPARE(QString::fromUtf8(outcome.err), "quenlo-convert: Could not read " + big +
                                                 ": 3000000000 bytes, more than a country file holds\n");
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.exitCode, 3);
}

// A logger that keeps saving the listing while a script converts it: the log would be
// written from other bytes than those checked and scored, and the earlier one stays.
void TestQuenloConvert::listingSavedWhileItIsRead_isNotConverted() {
    // One line has 66 bytes, so the 300000 copies below make a listing of 19.8 million bytes.
    // Reading it takes long enough for the thread further down to add lines in the meantime.
    const QByteArray qso = "   157  2004-04-04 0712     7085 SSB QQ1AAA         59  59 057  \r\n";
    const QString listing = typed("cli/spdx.txt");
    {
        QFile file(listing);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(qso.repeated(300000)) > 0);
    }
    const QString log = typed("cli/dl1abc.cbr");
    {
        // The name that a conversion for DL1ABC uses. Its content is no log, so any write to it
        // would be seen at the end.
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("an earlier log\r\n") > 0);
    }
    // A QSO more every fraction of a millisecond, for as long as the conversion runs.
    std::atomic<bool> running = true;
    // Appends whole lines, so every state of the listing is well formed and the change itself is
    // the one thing to report. The file is opened inside the thread and belongs to it alone;
    // "running" is shared by both threads and therefore atomic.
    std::thread saver([&] {
        QFile file(listing);
        if (!file.open(QIODevice::Append))
            return;
        while (running) {
            file.write(qso);
            // Without the flush the line would stay in QFile's buffer, and the program would see
            // the listing grow in rare large steps instead of all the time.
            file.flush();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // Needed for the early returns: a failed QCOMPARE leaves the function, and destroying a
    // std::thread that was not joined ends the whole program. The guard is declared after the
    // thread and the flag, so it runs while both still exist.
    const auto stopSaving = qScopeGuard([&] {
        running = false;
        saver.join();
    });
    // With and without a summary. The first command line is a complete entry too, so it would
    // write a log after printing its table; neither run may print anything to stdout.
    for (const QStringList& arguments :
         {QStringList{"--summary", "--call", "DL1ABC", "--name", "N", "--street", "S", listing},
          QStringList{"--call", "DL1ABC", "--name", "N", "--street", "S", listing}}) {
        const Outcome outcome = runCli(arguments);
        QCOMPARE(QString::fromUtf8(outcome.err),
                 QString("quenlo-convert: The listing changed while quenlo-convert was checking it: run "
                         "it again\n"));
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.exitCode, 3);
    }
    // The earlier log keeps its bytes, and no second file lies beside it, so nothing was half
    // written or left over.
    QCOMPARE(contentOf(log), QByteArray("an earlier log\r\n"));
    QCOMPARE(QDir(typed("cli")).entryList(QDir::Files), (QStringList{"dl1abc.cbr", "spdx.txt"}));
}

// No silent zero: a conversion whose score field asks for a score that cannot be computed
// writes the log as asked, and says so in one line. The search takes the data folder's
// country file, which cannot be read, and passes over no file for another.
void TestQuenloConvert::scoreThatCannotBeComputed_isWrittenWithAWarning() {
#ifdef Q_OS_WIN
    QSKIP("Windows gives a program no variable for its data folder: the test's one is its own alone");
#endif
    const QString listing = copySample("home_phone.txt", "cli");
    // The place where the search looks first for a country file the operator keeps. The program
    // finds the same place as the test, because runCli passes on the environment apart from the
    // locale variables.
    const QString kept = quenlo::data::userCountryFile();
    QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
    {
        // The file exists and can be opened, but not one line of it is in the right format. That
        // is what the reason at the end of the warning says.
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a country file\r\n") > 0);
    }
    // A home call without --cty and without --score: the country file has to be searched for, and
    // the score has to be computed. Both are needed to arrive at the warning.
    const QStringList entry = {"--call", "sq0qqq", "--name", "y", "--street", "z", "--province", "R"};
    const Outcome zero = runCli(entry + QStringList{listing});
    QCOMPARE(
        QString::fromUtf8(zero.err),
        "quenlo-convert: warning: the claimed score is not computed, and the log claims 0: a home station's "
        "points and multipliers need the country file: Could not read " +
            kept + ": no line in the country-file format\n");
    QCOMPARE(QString::fromUtf8(zero.out), typed("cli/sq0qqq.cbr") + "\n");
    // A warning and no error: the log is written, its path is printed as usual, and a script that
    // looks at the exit code goes on.
    QCOMPARE(zero.exitCode, 0);
    // The line breaks on both sides tie the match to the whole line. Without the second one a
    // score that merely starts with 0 would pass.
    QVERIFY(contentOf(typed("cli/sq0qqq.cbr")).contains("\r\nCLAIMED-SCORE: 0\r\n"));

    // A typed score is written as typed, and so is a foreign station's computed one.
    for (const QStringList& arguments :
         {entry + QStringList{"--score", "500", listing},
          QStringList{"--call", "dl1abc", "--name", "y", "--street", "z", listing}}) {
        // The unusable country file still lies there. Empty stderr shows that it is no topic for a
        // run that does not need it: a typed score is not computed, and a foreign station's points
        // in this contest come without it.
        const Outcome outcome = runCli(arguments);
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.exitCode, 0);
    }
    QVERIFY(QFile::remove(kept));
}

// Findings, the path of a log and the version text each go to stdout on their own way through the
// program. Each must report a failed write.
void TestQuenloConvert::failedWriteToStdout_isAnIoFailure() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no device that is always full, like /dev/full");
#endif
    const QString listing = copySample("home_phone.txt", "cli");
    // A check has something to print only for a flawed listing: one without a worked call.
    const QString flawed = typed("cli/flawed.txt");
    QFile flawedFile(flawed);
    QVERIFY(flawedFile.open(QIODevice::WriteOnly) &&
            flawedFile.write("   157  2004-04-04 0712     7085                     59  59 057  \r\n") > 0);
    // Closed so that the line is in the file before the program reads it. The variable itself
    // lives on to the end of the function.
    flawedFile.close();
    for (const QStringList& arguments :
         {QStringList{"--check", flawed},
          QStringList{"--call", "qq1x", "--name", "y", "--street", "z", listing}, QStringList{"--version"}}) {
        // Not through runCli, which collects stdout through a pipe; here the stream has to end in
        // a device instead.
        QProcess process;
        // Every write to /dev/full fails as on a full disk. Output held in a buffer fails no
        // earlier than when it is flushed, so the program has to look at the result of that as
        // well.
        process.setStandardOutputFile("/dev/full");
        process.start(QStringLiteral(QUENLO_CONVERT), arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QString("quenlo-convert: write error: No space left on device\n"));
        // The failed write outranks the usual result, which would be 1 for the check with its
        // finding and 0 for the other two runs.
        QCOMPARE(process.exitCode(), 3);
    }
}

// Ł is missing from the Western code pages: a path that went through an 8-bit code page
// anywhere on the way (the command line, the program's own paths, what it prints) would
// lose it.
void TestQuenloConvert::listingInAFolderNamedInPolish_converts() {
    const QString folder = typed("Łódź log 2004");
    // QFile::copy creates no folder, and init() made just "cli" and "window".
    QVERIFY(QDir().mkpath(folder));
    const QString listing = typed("Łódź log 2004/spdx.txt");
    QVERIFY(QFile::copy(QUENLO_TEST_DATA "/foreign_cw.txt", listing));
    const QStringList entry = {"--call", "so9az/p",    "--name", "Łukasz", "--street",
                               "z",      "--province", "R",      "--cty",  kCountryFile};
    const Outcome outcome = runCli(entry + QStringList{listing});
    QCOMPARE(QString::fromUtf8(outcome.err), QString());
    // The printed path has to agree letter by letter with the one given, and stdout is decoded as
    // UTF-8 for it.
    QCOMPARE(QString::fromUtf8(outcome.out), typed("Łódź log 2004/so9az_p.cbr") + "\n");
    QCOMPARE(outcome.exitCode, 0);
    // Looks into the folder itself: a name damaged on its way to the file system could still be
    // printed correctly.
    QCOMPARE(QDir(folder).entryList({"*.cbr"}, QDir::Files), QStringList{"so9az_p.cbr"});
    // The same bytes as from a folder of plain letters.
    const Outcome plain = runCli(entry + QStringList{copySample("foreign_cw.txt", "cli")});
    // The exit code is checked first, so that the comparison below has a log to read on its right
    // side.
    QCOMPARE(plain.exitCode, 0);
    QCOMPARE(contentOf(typed("Łódź log 2004/so9az_p.cbr")), contentOf(typed("cli/so9az_p.cbr")));
}

// An earlier log marked read-only stays as it is, and the failure names it.
void TestQuenloConvert::readOnlyLog_failsAndStays() {
#ifndef Q_OS_WIN
    QSKIP("Root writes read-only files on POSIX; unwritableFolder_failsWithTheWindowsDescription drops root "
          "instead");
#endif
    const QString listing = copySample("foreign_cw.txt", "cli");
    // The name that this entry's conversion uses, so the program meets the read-only file when it
    // writes.
    const QString log = typed("cli/qq1x.cbr");
    {
        // The inner block closes the file before its rights are changed and the program runs.
        QFile earlier(log);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier log\r\n");
    }
    QVERIFY(QFile::setPermissions(log, QFile::ReadOwner | QFile::ReadOther));
    const Outcome outcome = runCli({"--call", "qq1x", "--name", "y", "--street", "z", listing});
    // Writable again before the checks, as each of them can leave the function. Windows refuses a
    // plain deletion of a read-only file, and the test's folder is to be deleted with what it
    // holds.
    QFile::setPermissions(log, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(withoutSystemWords(QString::fromUtf8(outcome.err)),
             withoutSystemWords(QString("quenlo-convert: Could not write %1: Permission denied\n").arg(log)));
    QCOMPARE(outcome.exitCode, 3);
    QCOMPARE(contentOf(log), QByteArray("an earlier log\r\n"));
    // Both files are still there and nothing has joined them, so the failed run left no temporary
    // file behind.
    QCOMPARE(QDir(typed("cli")).entryList(QDir::Files), (QStringList{"foreign_cw.txt", "qq1x.cbr"}));
}

// A finding quotes the listing in the terminal's letters, with its control characters shown,
// never sent: an ESC sequence in a call column must not clear the screen of whoever checks.
void TestQuenloConvert::findings_quoteTheListingInTheTerminalsLetters() {
    // One line of a listing with the call in a column of 14 characters. leftJustified() pads a
    // shorter call with blanks, which keeps the columns after it in place.
    const auto qso = [](const QByteArray& call) {
        return "   157  2004-04-04 0712     7085 SSB " + call.leftJustified(14) + " 59  59 057  \r\n";
    };
    // One flaw per line: a letter from an 8-bit code page, an escape sequence, and a good call
    // whose line gets its flaw below. The hex escape \xA3 ends before "W", which is no hex digit.
    QByteArray listing = qso("QQ5\xA3W") + qso("QQ5\x1b[2J") + qso("QQ1AAA");
    // Each line contains "0712" once, so the last occurrence is the time in the third line. Its
    // first digit becomes a zero byte, at which code that works with C strings would take the
    // listing to end.
    listing[listing.lastIndexOf("0712")] = '\0';
    const QString path = typed("cli/spdx.txt");
    QFile file(path);
    // The byte count shows that the zero byte did not cut the write short.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(listing) == listing.size());
    file.close();

    // The code page's single byte comes out as the two UTF-8 bytes of Ł. The ESC and the zero byte
    // come out as visible text, a backslash with the code: the time "0712" without its first digit
    // reads \x00 and then 712.
    const QByteArray expected =
        QFile::encodeName(path) + ":1: worked call \"QQ5\xC5\x81W\" holds characters no call sign has\n" +
        QFile::encodeName(path) + ":2: worked call \"QQ5\\x1B[2J\" holds characters no call sign has\n" +
        QFile::encodeName(path) + ":3: time \"\\x00712\" is not in hhmm form\n";
    const Outcome check = runCli({"--check", path});
    QCOMPARE(check.out, expected);
    QCOMPARE(check.exitCode, 1);
    // With a conversion the same lines go to stderr, and the log is written.
    const Outcome converted = runCli({"--check", "--call", "QQ1AAA", "--name", "N", "--street", "S", path});
    QCOMPARE(converted.err, expected);
    QCOMPARE(converted.exitCode, 0);
}

// A path given as Qt and scripts write it, with "/", is shown as the platform writes it, in
// the findings, the explanations and the failures alike (tst_shown_paths does the window).
void TestQuenloConvert::paths_areShownAsThePlatformWritesThem() {
    // filePath() joins with "/" on all systems, while typed() gives the platform's form. On
    // Windows the two differ, and that difference is what this test is about; elsewhere they are
    // the same text.
    const QString given = m_dir->filePath("cli/spdx.txt");
    const QString shown = typed("cli/spdx.txt");
    QVERIFY(QFile::copy(QUENLO_TEST_DATA "/home_phone.txt", given));
    const Outcome check = runCli({"--check", given});
    QCOMPARE(QString::fromUtf8(check.out), shown + ":3: exchange \"R\" from QQ3CCC/P is no serial number\n");
    const Outcome explain = runCli(
        {"--summary", "--explain", "--call", "DL1ABC", "--mode", "phone", "--cty", kCountryFile, given});
    // The line break in front makes sure that the path starts its line. The text ends before the
    // reason, which other tests check.
    QVERIFY2(QString::fromUtf8(explain.out).contains("\n" + shown + ":3: scores nothing: "),
             explain.out.constData());
    // Further pairs of a path as given and as shown. A file that cannot be read is enough here,
    // since the failure message quotes the path as well.
    for (const PlatformPath& path : platformPaths()) {
        const Outcome missing = runCli({"--check", path.given});
        QCOMPARE(withoutSystemWords(QString::fromUtf8(missing.err)),
                 withoutSystemWords("quenlo-convert: Could not read " + path.shown +
                                    ": No such file or directory\n"));
    }
}

// One listing scored for a foreign and for a home station: a duplicate, the same call again in
// CW, a province multiplier once per band, and the country file's entities and continents.
void TestQuenloConvert::summary_talliesTheScoreByTheRules() {
    // Builds a line from frequency, mode, call and exchange. The mode token brings its own
    // trailing blank, "SSB " or "CW  ", so that the call starts in the same column every time.
    const auto qso = [](const char* frequency, const char* token, const QByteArray& call,
                        const char* exchange) {
        return "   157  2004-04-04 0712    " + QByteArray(frequency).rightJustified(5) + " " + token +
               call.leftJustified(14) + " 59  59 " + QByteArray(exchange).leftJustified(6) + "\r\n";
    };
    // Five QSOs lie on 40m and two on 20m. SP5AAA comes twice in SSB, which makes a duplicate, and
    // once more in CW, which makes none in the CW/SSB contest. The small "k" has to count like a
    // capital.
    const QByteArray listing = qso("7085", "SSB ", "SP5AAA", "R") + qso("7086", "SSB ", "SP5AAA", "R") +
                               qso("7020", "CW  ", "SP5AAA", "R") + qso("14200", "USB ", "SQ9BBB", "k") +
                               qso("7090", "SSB ", "DL1ABC", "001") + qso("7091", "SSB ", "K1ABC", "002") +
                               qso("14210", "USB ", "IT9ABC", "003");
    const QString path = typed("cli/spdx.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(listing) == listing.size());
    file.close();
    const QString cty = QUENLO_TEST_DATA "/cty_fixture.csv";
    // The four bands without a QSO must appear as well, with zeros. The callers pass the numbers
    // with their padding, so the alignment of the columns is part of the comparison.
    const auto table = [](const QByteArray& m40, const QByteArray& m20, const QByteArray& total) {
        return "band   QSOs  dupes  points  multipliers\n"
               "160m      0      0       0            0\n"
               "80m       0      0       0            0\n"
               "40m  " +
               m40 +
               "\n"
               "20m  " +
               m20 +
               "\n"
               "15m       0      0       0            0\n"
               "10m       0      0       0            0\n"
               "total" +
               total + "\n";
    };
    // For a foreign station a QSO with Poland gives 3 points. On 40m SP5AAA counts in SSB and in
    // CW, 6 points with one province; on 20m SQ9BBB gives 3 points and another province. 9 points
    // times 2 multipliers make 18. The QSO column includes the duplicate.
    const QByteArray foreign =
        table("     5      1       6            1", "     2      0       3            1",
              "     7      1       9            2") +
        "claimed score: 18\n";
    // For a home station the Polish QSOs score nothing. On 40m DL1ABC gives 1 point and K1ABC 3,
    // with two multipliers; on 20m IT9ABC gives 1 point and one multiplier. 5 times 3 makes 15.
    const QByteArray home = table("     5      1       4            2", "     2      0       1            1",
                                  "     7      1       5            3") +
                            "claimed score: 15\n";

    // No --cty here: a foreign station's score in this contest depends on the Polish calls and
    // their provinces. The small letters of the call make no difference.
    Outcome outcome = runCli({"--summary", "--call", "dl9zzz", path});
    QCOMPARE(outcome.out, foreign);
    QCOMPARE(outcome.exitCode, 0);
    outcome = runCli({"--summary", "--call", "SP9ZZZ", "--cty", cty, path});
    QCOMPARE(outcome.out, home);
    QCOMPARE(outcome.exitCode, 0);
    // A country file named with --cty is the one to use. When it is missing the run fails with
    // exit code 3, and the search does not quietly put another file in its place.
    outcome = runCli({"--summary", "--call", "SP9ZZZ", "--cty", typed("absent.csv"), path});
    QCOMPARE(outcome.out, QByteArray());
    QVERIFY2(outcome.err.startsWith("quenlo-convert: Could not read "), outcome.err.constData());
    QCOMPARE(outcome.exitCode, 3);
    // --summary with a call but without name and street is a question and no conversion, so none
    // of the runs up to here may leave a log.
    QCOMPARE(QDir(typed("cli")).entryList({"*.cbr"}, QDir::Files), QStringList());

    // The RTTY contest: one mode, so both repeats on 40m are duplicates; 2 points for the own
    // entity, 5 for the own continent, 10 beyond; entities (Poland too) and districts as
    // multipliers, times the continents.
    const auto rtty = [&](const QByteArray& m40, const QByteArray& m20, const QByteArray& total) {
        return table(m40, m20, total) + "continents: 2\n";
    };
    // On 40m SP5AAA gives 5 points, DL1ABC 2 and K1ABC 10, together 17, with three entities and
    // the district R as multipliers. On 20m two stations at 5 points make 10, with two entities
    // and the district K. 27 points times 7 multipliers times 2 continents make 378.
    outcome = runCli({"--summary", "--mode", "rtty", "--call", "DL9ZZZ", "--cty", cty, path});
    QCOMPARE(outcome.out, rtty("     5      2      17            4", "     2      0      10            3",
                               "     7      2      27            7") +
                              "claimed score: 378\n");
    QCOMPARE(outcome.exitCode, 0);
    // Seen from Poland, SP5AAA gives 2 points and DL1ABC 5, so 40m again comes to 17. On 20m
    // SQ9BBB gives 2 and IT9ABC 5, together 7. 24 times 7 times 2 makes 336.
    outcome = runCli({"--summary", "--mode", "rtty", "--call", "SP9ZZZ", "--cty", cty, path});
    QCOMPARE(outcome.out, rtty("     5      2      17            4", "     2      0       7            3",
                               "     7      2      24            7") +
                              "claimed score: 336\n");
    QCOMPARE(outcome.exitCode, 0);
    // Points in this contest depend on where the entry's own station is. A call the country file
    // does not place leaves the score uncomputed, and the last line says so instead of showing a
    // number.
    outcome = runCli({"--summary", "--mode", "rtty", "--call", "QQ9ZZZ", "--cty", cty, path});
    QVERIFY2(
        outcome.out.endsWith("continents: 2\nclaimed score: not computed: the country file does not place "
                             "the entry's call QQ9ZZZ\n"),
        outcome.out.constData());

    // With a conversion: the path on stdout, the summary on stderr, and the computed score in
    // the file where the operator typed none; a typed score stays.
    const QStringList station = {"--call", "SP9ZZZ",     "--name", "N",     "--street",
                                 "S",      "--province", "R",      "--cty", cty};
    // The entry is complete now, so a log is written and stdout has to stay free for its path. The
    // table moves to stderr unchanged.
    outcome = runCli(QStringList{"--summary"} + station + QStringList{path});
    QCOMPARE(outcome.err, home);
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(contentOf(outcome.out.trimmed()).contains("\r\nCLAIMED-SCORE: 15\r\n"));
    // Without --summary stderr stays empty. The run replaces the log of the run before, so the
    // typed 1234 in it cannot stem from the computed 15.
    outcome = runCli(station + QStringList{"--score", "1234", path});
    QCOMPARE(outcome.err, QByteArray());
    QVERIFY(contentOf(outcome.out.trimmed()).contains("\r\nCLAIMED-SCORE: 1234\r\n"));
}

// Each row covers one contest from one side, foreign or home. The expected lines start at ":2:"
// because the path in front of them is not known before the test has its folder.
void TestQuenloConvert::explain_saysWhyEachQsoScoresNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QByteArray>("explained"); // each line after LISTING

    // An empty date leaves ten blanks, so the columns behind it stay where they are. In the RTTY
    // rows the mode token is empty and the call follows the frequency directly.
    const auto qso = [](const char* date, const char* frequency, const char* token, const char* call,
                        const char* exchange) {
        return "   157  " + QByteArray(date).leftJustified(10) + " 0712    " +
               QByteArray(frequency).rightJustified(5) + " " + token + QByteArray(call).leftJustified(14) +
               " 59  59 " + QByteArray(exchange).leftJustified(6) + "\r\n";
    };
    const QString cty = QUENLO_TEST_DATA "/cty_fixture.csv";
    const char* const day = "2004-04-04";

    QTest::newRow("CW/SSB, foreign")
        << QStringList{"--call", "DL9ZZZ", "--mode", "phone"}
        << qso(day, "7085", "SSB ", "SP5AAA", "R") + qso("", "7086", "SSB ", "SP5AAA", "R") +
               qso("", "7087", "SSB ", "SP6BBB", "9 K") + qso("", "7020", "CW  ", "SP7CCC", "R") +
               qso("", "10100", "SSB ", "SP8DDD", "R") + qso("", "7090", "SSB ", "DL1ABC", "001") + "\r\n" +
               qso("", "7091", "SSB ", "sp5aaa", "12")
        << QByteArray(":2: scores nothing: duplicate of line 1\n"
                      ":3: scores nothing: exchange \"9 K\" from SP6BBB is no province "
                      "letter\n"
                      ":4: scores nothing: CW is no mode of this entry (SO AB PHONE HP)\n"
                      ":5: scores nothing: frequency \"10100\" is outside the six contest "
                      "bands (kHz)\n"
                      ":6: scores nothing: no points by the rules: a QSO between two "
                      "foreign stations\n"
                      ":8: scores nothing: duplicate of line 1; exchange \"12\" from sp5aaa "
                      "is no province letter\n");
    QTest::newRow("CW/SSB, home")
        << QStringList{"--call", "SP9ZZZ", "--mode", "cw", "--cty", cty}
        << qso(day, "7020", "CW  ", "DL1ABC", "001") + qso("", "7021", "CW  ", "DL1ABC", "002") +
               qso("", "7022", "CW  ", "K1ABC", "R") + qso("", "7085", "SSB ", "DL2XYZ", "001") +
               qso("", "10100", "CW  ", "DL3ABC", "001") + qso("", "7023", "CW  ", "SP5AAA", "R") +
               qso("", "7024", "CW  ", "DL1ABC/SP", "001") + qso("", "7025", "CW  ", "QQ9XYZ", "001") +
               qso("", "7026", "CW  ", "QQ9XYZ", "002")
        << QByteArray(":2: scores nothing: duplicate of line 1\n"
                      ":3: scores nothing: exchange \"R\" from K1ABC is no serial number\n"
                      ":4: scores nothing: PH is no mode of this entry (SO AB CW HP)\n"
                      ":5: scores nothing: frequency \"10100\" is outside the six contest bands "
                      "(kHz)\n"
                      ":6: scores nothing: no points by the rules: a QSO between two home "
                      "stations\n"
                      ":7: scores nothing: no points by the rules: a QSO with a station in "
                      "Poland\n"
                      ":8: scores nothing: the country file does not place QQ9XYZ\n"
                      ":9: scores nothing: duplicate of line 8; the country file does not place "
                      "QQ9XYZ\n");
    QTest::newRow("RTTY, foreign")
        << QStringList{"--call", "DL9ZZZ", "--mode", "rtty", "--cty", cty}
        << qso(day, "7085", "", "SP5AAA", "R") + qso("", "7090", "", "SP5AAA", "MZ") +
               qso("", "7091", "", "SP6BBB", "12") + qso("", "1830", "", "DL1ABC", "001") +
               qso("2025-03-15", "7092", "", "UA3ABC", "002") + qso("", "7093", "", "QQ9XYZ", "003") +
               qso("", "10100", "", "K1ABC", "R")
        << QByteArray(":2: scores nothing: duplicate of line 1\n"
                      ":3: scores nothing: exchange \"12\" from SP6BBB is no district code\n"
                      ":4: scores nothing: 160m is no band of the RTTY contest\n"
                      ":5: scores nothing: no points by the rules: a QSO with UA or EW from "
                      "2025\n"
                      ":6: scores nothing: the country file does not place QQ9XYZ\n"
                      ":7: scores nothing: exchange \"R\" from K1ABC is no serial number; "
                      "frequency \"10100\" is outside the six contest bands (kHz)\n");
    QTest::newRow("RTTY, home") << QStringList{"--call", "SP9ZZZ", "--mode", "rtty", "--cty", cty}
                                << qso(day, "7085", "", "SP5AAA", "R") +
                                       qso("", "7090", "", "DL1ABC", "001") +
                                       qso("2024-12-31", "14085", "", "UA3ABC", "002") +
                                       qso("", "14086", "", "SP6BBB", "mz") +
                                       qso("", "14087", "", "SP6BBB", "K")
                                << QByteArray(":5: scores nothing: duplicate of line 4\n");
}

// --explain lists each QSO that scores nothing after the summary, with every reason that
// applies, in the order the reasons have; the summary and the exit code stay as without it.
void TestQuenloConvert::explain_saysWhyEachQsoScoresNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, listing);
    QFETCH(QByteArray, explained);
    const QString path = typed("cli/spdx.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(listing) == listing.size());
    file.close();
    QByteArray expected;
    // The text ends in a line break, so split() returns an empty last piece. Without the check it
    // would become a line with nothing but the path.
    for (const QByteArray& line : explained.split('\n'))
        if (!line.isEmpty())
            expected += QFile::encodeName(path) + line + '\n';

    // The same command without --explain provides the table to expect. The explanations must come
    // after it and change nothing in it.
    const Outcome summary = runCli(QStringList{"--summary"} + arguments + QStringList{path});
    const Outcome outcome = runCli(QStringList{"--summary", "--explain"} + arguments + QStringList{path});
    QCOMPARE(outcome.out, summary.out + expected);
    QCOMPARE(outcome.err, QByteArray());
    // A QSO without points is no error: unlike the findings of --check alone, the explanations
    // leave the exit code at 0.
    QCOMPARE(outcome.exitCode, 0);

    // With a conversion, after the summary on stderr; stdout keeps the path alone.
    const Outcome converted =
        runCli(QStringList{"--summary", "--explain", "--name", "N", "--street", "S", "--province", "R"} +
               arguments + QStringList{path});
    QCOMPARE(converted.err, summary.out + expected);
    // One line break means one line, the path. Any table or explanation on stdout would add more.
    QCOMPARE(converted.out.count('\n'), 1);
    QCOMPARE(converted.exitCode, 0);
}

// Each row lists the complete locale of its run, because runCli removes the variables that the
// test itself was started with.
void TestQuenloConvert::locale_choosesTheLanguageAsGnuToolsDo_data() {
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<bool>("polish");
    QTest::newRow("Polish desktop") << kPolishDesktop << true;
    // The variable for messages outranks LANG, which here asks for the plain C texts.
    QTest::newRow("Polish messages only") << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=pl_PL.UTF-8"} << true;
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=C", "LC_ALL=pl_PL.UTF-8"} << true;
    // There are no German texts, so the next language in the list has its turn.
    QTest::newRow("German first, then Polish") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de:pl"} << true;
    QTest::newRow("LANGUAGE=en on a Polish desktop")
        << QStringList{"LANG=pl_PL.UTF-8", "LANGUAGE=en"} << false;
    // English is what the program's texts are written in, so the search ends there and does not go
    // on to "pl".
    QTest::newRow("English before Polish") << QStringList{"LANG=pl_PL.UTF-8", "LANGUAGE=en_GB:pl"} << false;
    QTest::newRow("LC_ALL=C whatever LANGUAGE asks") << kScriptLocale << false;
    QTest::newRow("POSIX") << QStringList{"LANG=pl_PL.UTF-8", "LC_ALL=POSIX", "LANGUAGE=pl"} << false;
    // With none of the variables set the texts stay English, as they do under C.
    QTest::newRow("no locale at all") << QStringList{} << false;
}

// Sends four kinds of text through the locale of the row: an error of the program's own, one from
// Qt, a file failure and the help. Each could lose its translation separately from the others.
void TestQuenloConvert::locale_choosesTheLanguageAsGnuToolsDo() {
    QFETCH(QStringList, locale);
    QFETCH(bool, polish);
    // The row with the script's locale expects English and can therefore run everywhere. The
    // others need a platform where the variables have a say.
    if (locale != kScriptLocale && !quenlo::test::localeVariablesChooseTheLanguage())
        QSKIP("The locale variables choose no language here");
    // A usage error of its own, and one in Qt's words.
    Outcome outcome = runCli({"--score", "12a", "--call", "DL1ABC", "spdx.txt"}, false, locale);
    // The listing named here does not exist, yet the exit code is 2 and not 3: the options are
    // judged before any file is opened.
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(QString::fromUtf8(outcome.err),
             polish ? QString("quenlo-convert: --score przyjmuje tylko cyfry, a nie „12a”\n"
                              "Więcej informacji: „quenlo-convert --help”.\n")
                    : QString("quenlo-convert: --score takes digits only, not '12a'\n"
                              "Try 'quenlo-convert --help' for more information.\n"));
    // Just the first line is compared, the one in Qt's words. The hint at --help that follows was
    // compared with the error before.
    outcome = runCli({"--colour", "spdx.txt"}, false, locale);
    QCOMPARE(QString::fromUtf8(outcome.err).section('\n', 0, 0),
             polish ? QString("quenlo-convert: Nieznana opcja \"colour\".")
                    : QString("quenlo-convert: Unknown option 'colour'."));
    // An I/O failure: the file named with the reason.
    outcome = runCli({"--check", "absent.txt"}, false, locale);
    // The comparison stops before the system's reason, whose wording is not the program's. The
    // relative path appears as it was given.
    QCOMPARE(outcome.exitCode, 3);
    QVERIFY2(outcome.err.startsWith(polish ? "quenlo-convert: Nie można odczytać absent.txt: "
                                           : "quenlo-convert: Could not read absent.txt: "),
             outcome.err.constData());
    outcome = runCli({"--help"}, false, locale);
    QVERIFY2(outcome.out.startsWith(polish ? "Sposób użycia: quenlo-convert [opcje] LISTING\n"
                                           : "Usage: quenlo-convert [options] LISTING\n"),
             outcome.out.constData());
    // Both sides are truth values: the Polish placeholder must be in the Polish help and must be
    // absent from the English one.
    QCOMPARE(outcome.out.contains("--call <ZNAK>"), polish);
}

// Compares the Polish table with the English one from the same listing: the headings are wider,
// but the numbers have to be the same.
void TestQuenloConvert::polish_summaryLinesUpUnderItsPolishHeadings() {
    if (!quenlo::test::localeVariablesChooseTheLanguage())
        QSKIP("The locale variables choose no language here");
    const QString path = copySample("foreign_cw.txt", "cli");
    const Outcome english = runCli({"--summary", "--call", "dl9zzz", path});
    const Outcome polish = runCli({"--summary", "--call", "dl9zzz", path}, false, kPolishDesktop);
    QCOMPARE(polish.exitCode, 0);
    // Decoded before any length is taken. A letter like "ł" has two bytes in UTF-8, so lengths in
    // bytes would call a straight column crooked.
    const QStringList lines = QString::fromUtf8(polish.out).split('\n');
    QCOMPARE(lines.first(), QString("pasmo  łączności  duplikaty  punkty  mnożniki"));
    QCOMPARE(lines[7].left(5), QString("razem"));
    // Each number ends where its heading ends.
    const QStringList englishLines = QString::fromUtf8(english.out).split('\n');
    for (int row = 1; row <= 7; ++row) {
        // The first five characters are the band or the word for the total. Without them a row
        // consists of its numbers, and splitting at runs of blanks makes the different widths of
        // the two languages irrelevant.
        const QStringList numbers = lines[row].mid(5).split(' ', Qt::SkipEmptyParts);
        QCOMPARE(numbers, englishLines[row].mid(5).split(' ', Qt::SkipEmptyParts));
        // A row as long as the heading line, with a digit at its end, puts the last number flush
        // under its heading and rules out trailing blanks.
        QCOMPARE(lines[row].size(), lines.first().size());
        QVERIFY(lines[row].endsWith(numbers.last()));
    }
    QVERIFY2(lines[8].startsWith("deklarowany wynik: "), qPrintable(lines[8]));
    // What follows the colon is the number, and it must not depend on the language.
    QCOMPARE(lines[8].section(": ", 1), englishLines[8].section(": ", 1));
}

// The log goes to the contest's organisers, so its words stay the same whatever language the
// messages have. Both runs take the same entry and the same listing and write to the same path.
void TestQuenloConvert::polish_writesTheSameLogAsEnglish() {
    const QStringList entry = {"--call",       "sq0qqq", "--name", "Łukasz Żółć", "--street",
                               "ul. Prosta 1", "--mode", "phone",  "--province",  "R",
                               "--soapbox",    "73!",    "--check"};
    const QString path = copySample("home_phone.txt", "cli");
    const Outcome english = runCli(entry + QStringList{path});
    QCOMPARE(english.exitCode, 0);
    // Read now, because the file is removed below and the Polish run then writes a new one at this
    // path.
    const QByteArray englishLog = contentOf(QString::fromUtf8(english.out.trimmed()));
    // Makes sure that a real log was read. contentOf() returns the same text for the same
    // unreadable path, so two failed readings would otherwise compare equal at the end.
    QVERIFY(englishLog.startsWith("START-OF-LOG: 2.0\r\n"));
    // Without the first log the Polish run has to write its own; otherwise the old file could pass
    // for the new one.
    QVERIFY(QFile::remove(QString::fromUtf8(english.out.trimmed())));
    const Outcome polish = runCli(entry + QStringList{path}, false, kPolishDesktop);
    // This check and the two comparisons at the end hold on every platform. What depends on the
    // locale is the wording of the finding alone.
    QCOMPARE(polish.exitCode, 0);
    // The finding in Polish words, the listing's own pieces as they are.
    if (quenlo::test::localeVariablesChooseTheLanguage())
        QCOMPARE(QString::fromUtf8(polish.err),
                 path + ":3: wymiana „R” od QQ3CCC/P nie jest numerem kolejnym\n");
    QCOMPARE(polish.out, english.out);
    QCOMPARE(contentOf(QString::fromUtf8(polish.out.trimmed())), englishLog);
}

// One explanation in Polish is enough here: the reasons themselves are tested in English, and this
// run shows that they pass through the translation.
void TestQuenloConvert::polish_explainSaysWhyInPolish() {
    if (!quenlo::test::localeVariablesChooseTheLanguage())
        QSKIP("The locale variables choose no language here");
    const QString path = typed("cli/spdx.txt");
    QFile file(path);
    const QByteArray qso = "   157  2004-04-04 0712     7085 SSB SP5AAA         59  59 R     \r\n";
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(qso + qso) == 2 * qso.size());
    file.close();
    const Outcome outcome = runCli({"--summary", "--explain", "--call", "DL9ZZZ", "--mode", "phone", path},
                                   false, kPolishDesktop);
    QCOMPARE(outcome.exitCode, 0);
    // Compared at the end of the output, since the explanation comes after the table and its
    // score. The path in front stays as it is in any language.
    QVERIFY2(outcome.out.endsWith(QFile::encodeName(path) + ":2: nie daje punktów: duplikat wiersza 1\n"),
             outcome.out.constData());
}

// Supplies main() with an application object that can show widgets, which TForm1 needs. The
// include after it brings in the generated code for the Q_OBJECT class, which is necessary because
// the class is declared in a source file and not in a header.
QTEST_MAIN(TestQuenloConvert)
#include "tst_quenlo_convert.moc"
