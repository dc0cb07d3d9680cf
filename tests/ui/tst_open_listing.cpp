// A listing opened from outside the window: named on the command line or dropped on the
// window. Either way it becomes the source as a confirmed Browse makes it, and nothing else
// on the window changes.

#include "Unit1.h"
#include "fake_dialogs.h"
#include "startup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// Every named control with what the operator can see of it, to show that nothing but the
// source field changed.
QStringList controlStates(const QWidget& form) {
    // The form itself is not among its children, so its own title or size is not compared. Two
    // forms built alike list their children in the same order, which lets the tests compare the
    // lists entry by entry.
    QStringList states;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        // Unnamed widgets and Qt's own inner parts, such as the viewport "qt_scrollarea_viewport"
        // of a text edit, are left out.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        // isVisibleTo asks whether the control would show if the form did. isVisible would be
        // false for every control of a form never shown, and
        // startUp_listingFillsSourceFieldAndNothingElse compares two such forms.
        QString state = QStringLiteral("%1 enabled=%2 shown=%3")
                            .arg(widget->objectName())
                            .arg(widget->isEnabled())
                            .arg(widget->isVisibleTo(&form));
        // A widget of any other class, such as a label, adds only its name, enabled and shown, so
        // a changed label text goes unnoticed here.
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            state += " text=" + edit->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            state += QStringLiteral(" checked=%1").arg(button->isChecked());
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            state += " text=" + combo->currentText();
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
            state += " text=" + memo->toPlainText();
        states << state;
    }
    return states;
}

// Drags `data` over the middle of `target` and drops it there, delivered to the window as
// the window system delivers it, so that the drop goes wherever Qt routes it. Returns
// whether the window took the drag and whether it took the drop.
std::pair<bool, bool> dropOn(QWidget& target, const QMimeData& data) {
    // Only a window that has been created has a windowHandle(), so callers show the form and wait
    // for it before they drop.
    QWidget* window = target.window();
    // The event goes to the window, so its position has to be in the window's coordinates, not the
    // target's.
    const QPoint at = target.mapTo(window, target.rect().center());
    // Both events keep a pointer to `data` and do not own it, so it must live until this function
    // returns.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    // Sent even when the drag was refused, where the window system would not: the drop
    // must be refused on its own account too.
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &drop);
    // Qt creates these events unaccepted, so true means that a handler on the way took the event.
    return {enter.isAccepted(), drop.isAccepted()};
}

// The locales the program runs in: a script's C, which keeps the texts as written whatever
// LANGUAGE asks, and a Polish desktop's.
const QStringList kScriptLocale = {"LC_ALL=C", "LANGUAGE=pl"};
// LANG ranks below LANGUAGE, LC_ALL and LC_MESSAGES, so it takes effect only because setLocale
// first removes those of the test's own environment.
const QStringList kPolishDesktop = {"LANG=pl_PL.UTF-8"};

// `environment` with the locale that `settings` set and none of the test's own.
void setLocale(QProcessEnvironment& environment, const QStringList& settings) {
    // keys() returns a list of its own, so removing variables inside the loop does not disturb it.
    for (const QString& name : environment.keys()) {
        if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_"))
            environment.remove(name);
    }
    // The setting is split at its first "=": "LC_ALL=C" sets LC_ALL to "C", and any later "="
    // would stay in the value.
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
}

} // namespace

// Covers three levels: the command line functions called directly, the built program run as a
// child process, and the form given a path or drop events. Qt Test calls each _data slot once
// before its test, then runs the test once per row with init and cleanup around each row, so no
// row sees the form or files of another.
class TestOpenListing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandLine_takesOneOptionalFileAndAnswersOptions_data();
    void commandLine_takesOneOptionalFileAndAnswersOptions();
    void commandLine_toolkitOptionsAreLeftForTheToolkit_data();
    void commandLine_toolkitOptionsAreLeftForTheToolkit();
    void program_answersTerminalRequestsWithoutDisplay_data();
    void program_answersTerminalRequestsWithoutDisplay();
    void program_withoutDisplayEndsWithOneLine_data();
    void program_withoutDisplayEndsWithOneLine();
    void startUp_listingFillsSourceFieldAndNothingElse();
    void drop_ofOneFileAnywhereTakesItAsBrowseWould_data();
    void drop_ofOneFileAnywhereTakesItAsBrowseWould();
    void drop_ofAnythingButOneFileIsRefused_data();
    void drop_ofAnythingButOneFileIsRefused();

private:
    // Owns the folder with the fixture files and is declared first, so it outlives the form that
    // is given paths into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_listing;
    // The form works on this very object, and the tests read the recorded calls from it, so it
    // must outlive m_form. The order of declaration ensures that even without cleanup.
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form;
};

void TestOpenListing::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test skip the test itself but still call cleanup, which copes with
    // the pointers left null.
    QVERIFY(m_dir->isValid());
    m_listing = m_dir->filePath("SPDX.TXT");
    // OTHER.TXT exists so that the row dropping two files is refused for their number and not
    // because one is missing.
    for (const QString& path : {m_listing, m_dir->filePath("OTHER.TXT")}) {
        // The file closes at the end of each pass, so both are complete on disk before the form is
        // built.
        QFile listing(path);
        QVERIFY(listing.open(QIODevice::WriteOnly));
        listing.write("  157  2004-04-04 0712     7085 SSB QQ1AAA         59  59 057  \r\n");
    }
    m_dialogs = std::make_unique<FakeDialogs>();
    m_form = std::make_unique<TForm1>(*m_dialogs);
}

void TestOpenListing::cleanup() {
    // The form goes before the dialogs it refers to. The folder goes last, and its destructor
    // deletes the files.
    m_form.reset();
    m_dialogs.reset();
    m_dir.reset();
}

void TestOpenListing::commandLine_takesOneOptionalFileAndAnswersOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("listing");
    QTest::addColumn<int>("exitCode"); // -1: no exit, the window opens
    QTest::addColumn<QString>("message");

    const QString absolute = QDir::root().absoluteFilePath("logs/spdx.txt");
    QTest::newRow("no file") << QStringList{"quenlo"} << QString() << -1 << QString();
    QTest::newRow("absolute path") << QStringList{"quenlo", absolute} << absolute << -1 << QString();
    QTest::newRow("relative path from the current folder")
        << QStringList{"quenlo", "logs/spdx.txt"} << QDir::current().absoluteFilePath("logs/spdx.txt") << -1
        << QString();
    QTest::newRow("version") << QStringList{"quenlo", "--version"} << QString() << 0
                             << "^quenlo \\d+\\.\\d+\\n$";
    // The program name after "Usage:" is left open here; the runs of the real program pin it down.
    // (.|\n)* is needed to cross lines, as a dot alone does not match a line break.
    QTest::newRow("help") << QStringList{"quenlo", "--help"} << QString() << 0
                          << "^Usage: .* \\[options\\] \\[FILE\\]\\n(.|\\n)*--version";
    QTest::newRow("two files") << QStringList{"quenlo", "a.txt", "b.txt"} << QString() << 2
                               << "^quenlo: one FILE at most\\r?\\nTry 'quenlo --help'";
    QTest::newRow("unknown option") << QStringList{"quenlo", "--frobnicate"} << QString() << 2
                                    << "^quenlo: Unknown option 'frobnicate'";
    // The option must not be counted as the FILE, nor hide it. Only the listing and the exit code
    // are checked, not what --fresh does.
    QTest::newRow("fresh, with a file")
        << QStringList{"quenlo", "--fresh", absolute} << absolute << -1 << QString();
}

void TestOpenListing::commandLine_takesOneOptionalFileAndAnswersOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, listing);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const quenlo::app::StartRequest request = quenlo::app::readCommandLine(arguments);
    QCOMPARE(request.listing, listing);
    // An absent exit code becomes -1, the value the rows use for a window that opens.
    QCOMPARE(request.exitCode.value_or(-1), exitCode);
    // Rows that open the window have an empty pattern, which matches any text, so their message is
    // not checked.
    QVERIFY2(QRegularExpression(message).match(request.message).hasMatch(), qPrintable(request.message));
}

void TestOpenListing::commandLine_toolkitOptionsAreLeftForTheToolkit_data() {
    QTest::addColumn<QStringList>("arguments");
    // What must be left for readCommandLine's kind of parsing, with the program name still first.
    QTest::addColumn<QStringList>("ours");

    // The value goes with its option. Left behind, "offscreen" would count as a FILE, and together
    // with "a.txt" make two.
    QTest::newRow("platform and its value")
        << QStringList{"quenlo", "-platform", "offscreen", "a.txt"} << QStringList{"quenlo", "a.txt"};
    // --platform takes the next argument with it, while --reverse has no value. If it were treated
    // as having one, --fresh would be lost.
    QTest::newRow("two dashes") << QStringList{"quenlo", "--platform", "xcb", "--reverse", "--fresh"}
                                << QStringList{"quenlo", "--fresh"};
    // "-style=fusion" carries its value and is dropped alone; "--style" and "-stylesheet" each
    // take the following argument too. Of the six arguments before it, none may survive beside
    // "a.txt".
    QTest::newRow("style with = and without")
        << QStringList{"quenlo", "-style=fusion", "--style", "windows", "-stylesheet", "a.qss", "a.txt"}
        << QStringList{"quenlo", "a.txt"};
    QTest::newRow("X11's own") << QStringList{"quenlo", "-display",  ":1",  "-name",
                                              "q",      "-geometry", "1x1", "-nograb"}
                               << QStringList{"quenlo"};
    // Unknown options stay in place, so that the program's own parsing can still report them.
    QTest::newRow("ours and unknown stay") << QStringList{"quenlo", "--version", "--bogus", "-h", "a", "b"}
                                           << QStringList{"quenlo", "--version", "--bogus", "-h", "a", "b"};
    // The name must match whole, up to any "=": "-platforms" is not "-platform", and "-styles=x"
    // is not "-style".
    QTest::newRow("a name that only begins like one") << QStringList{"quenlo", "-platforms", "-styles=x"}
                                                      << QStringList{"quenlo", "-platforms", "-styles=x"};
    // The argument after -qwindowtitle is its value even with leading dashes, so "--bogus" must
    // not be reported as unknown.
    QTest::newRow("a value that looks like an option")
        << QStringList{"quenlo", "-qwindowtitle", "--bogus"} << QStringList{"quenlo"};
}

void TestOpenListing::commandLine_toolkitOptionsAreLeftForTheToolkit() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, ours);
    QCOMPARE(quenlo::app::withoutToolkitOptions(arguments), ours);
}

void TestOpenListing::program_answersTerminalRequestsWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // "^$" allows nothing on the stream but at most a single line break, since $ also matches just
    // before a final one.
    QTest::addColumn<QString>("stdoutPattern");
    QTest::addColumn<QString>("stderrPattern");
    QTest::addColumn<QStringList>("locale");

    // The arguments leave out the program name, which QProcess supplies. Usage errors exit with 2
    // and write to stderr only; answered requests exit with 0 and write to stdout only.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "^$"
                                    << "^quenlo: Unknown option 'bogus'" << kScriptLocale;
    QTest::newRow("two files") << QStringList{"a", "b"} << 2 << "^$"
                               << "^quenlo: one FILE at most\\r?\\nTry 'quenlo --help'" << kScriptLocale;
    // Named as typed, in the voice of quenlo-convert's help.
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << "^Usage: quenlo \\[options\\] \\[FILE\\]\\r?\\n(.|\\n)*"
                             "-h, --help +Show this help and exit\\.\\r?\\n"
                             " *-v, --version +Show the version and exit\\.\\r?\\n(.|\\n)*--fresh"
                          << "^$" << kScriptLocale;
    // The toolkit's option and its value must be gone before parsing, or "-style" would be taken
    // for an unknown option and the version never printed.
    QTest::newRow("a toolkit option before the version")
        << QStringList{"-style", "fusion", "--version"} << 0 << "^quenlo \\d"
        << "^$" << kScriptLocale;
    QTest::newRow("a toolkit option before a usage error")
        << QStringList{"-platform", "offscreen", "--bogus"} << 2 << "^$"
        << "Unknown option 'bogus'" << kScriptLocale;
    QTest::newRow("two files, Polish desktop")
        << QStringList{"a", "b"} << 2 << "^$"
        << "^quenlo: najwyżej jeden PLIK\\r?\\nWięcej informacji: „quenlo --help”" << kPolishDesktop;
    QTest::newRow("help, Polish desktop")
        << QStringList{"--help"} << 0
        << "^Sposób użycia: quenlo \\[opcje\\] \\[PLIK\\]\\r?\\n(.|\\n)*"
           "-h, --help +Wyświetl tę pomoc i zakończ\\.\\r?\\n"
           " *-v, --version +Wyświetl wersję i zakończ\\.\\r?\\n(.|\\n)*--fresh"
        << "^$" << kPolishDesktop;
}

// As over SSH: no display of any kind, so QApplication would abort the program.
void TestOpenListing::program_answersTerminalRequestsWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutPattern);
    QFETCH(QString, stderrPattern);
    QFETCH(QStringList, locale);
#ifdef Q_OS_WIN
    // Only the rows with the Polish locale are skipped; those with the script's locale still run.
    if (locale != kScriptLocale)
        QSKIP("A Windows program speaks Windows' display language, which no environment variable sets");
#endif

    // The test's own QT_QPA_PLATFORM, often "offscreen", would give the child a working platform
    // and hide a QApplication created too early.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    setLocale(environment, locale);
    // Nothing the program might keep lands in the operator's own folder.
    environment.insert("XDG_CONFIG_HOME", m_dir->filePath("config"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QUENLO_BINARY, arguments);
    // Also false if the program fails to start, or opens a window and stays. The QProcess
    // destructor then kills it, so a failed row leaves nothing running.
    QVERIFY(program.waitForFinished(20000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // Checked first because the exit code means something only after a normal exit; an abort shows
    // up here as CrashExit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(QRegularExpression(stdoutPattern).match(out).hasMatch(), qPrintable(out));
    QVERIFY2(QRegularExpression(stderrPattern).match(err).hasMatch(), qPrintable(err));
}

void TestOpenListing::program_withoutDisplayEndsWithOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<QString>("display");  // DISPLAY; empty: not set
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("line");

    // Compared whole and not as a pattern, so an additional line from the toolkit fails the row.
    const QString english = "quenlo: no display: Quenlo needs a desktop session (or run it under xvfb-run)\n";
    QTest::newRow("no display, X11 named") << QStringList{} << "xcb"
                                           << "" << kScriptLocale << english;
    // Neither the variable nor an option names a platform, so the check has to cover the one the
    // toolkit would pick by itself.
    QTest::newRow("no display, the toolkit's own choice") << QStringList{} << ""
                                                          << "" << kScriptLocale << english;
    // The platform comes from the arguments alone, so looking only at QT_QPA_PLATFORM would miss
    // it.
    QTest::newRow("no display, X11 by the option, with a listing")
        << QStringList{"-platform", "xcb", "spdx.txt"} << ""
        << "" << kScriptLocale << english;
    // DISPLAY is set here, so testing whether it is set is not enough: the display has to prove
    // unreachable. --fresh also makes this the row where kept settings are most at risk.
    QTest::newRow("a display that cannot be opened") << QStringList{"--fresh"} << "xcb"
                                                     << ":65535" << kScriptLocale << english;
    QTest::newRow("no display, Polish desktop")
        << QStringList{} << "xcb"
        << "" << kPolishDesktop
        << "quenlo: brak ekranu: Quenlo wymaga sesji graficznej (albo uruchom je przez xvfb-run)\n";
}

// Started from a terminal with no desktop session: one line on stderr tells the operator what
// is missing, instead of an abort with the toolkit's advice to reinstall. Nothing is kept
// or forgotten.
void TestOpenListing::program_withoutDisplayEndsWithOneLine() {
#ifdef Q_OS_WIN
    QSKIP("X11 is not the window system there, and Windows' own platform always has a display");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QStringList, locale);
    QFETCH(QString, line);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    setLocale(environment, locale);
    // An empty column leaves the variable out altogether; a variable set to an empty string is not
    // the same as one not set.
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    const QString config = m_dir->filePath("config");
    // The settings are placed below XDG_CONFIG_HOME, so the program finds something it could
    // alter, and the operator's real ones stay out of reach.
    QVERIFY(QDir().mkpath(config + "/Quenlo"));
    QFile kept(config + "/Quenlo/Quenlo.conf");
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("[Station]\nCallSign=SP5ABC\n");
    // Closing writes the buffered text out before the program starts, and lets the same QFile be
    // opened again for the comparison below.
    kept.close();
    environment.insert("XDG_CONFIG_HOME", config);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_dir->path());
    program.start(QUENLO_BINARY, arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), line);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // 1 sets a missing display apart from a usage error, which exits with 2.
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The settings must be byte for byte as written, also after --fresh, since the program ended
    // before its window could open.
    QCOMPARE(kept.readAll(), QByteArray("[Station]\nCallSign=SP5ABC\n"));
}

void TestOpenListing::startUp_listingFillsSourceFieldAndNothingElse() {
    // A second form, as built, with only the source field filled in by hand, serves as the
    // expected state. Neither form is shown.
    TForm1 designed(*m_dialogs);
    // The field shows the path as the operator would type it (tst_shown_paths).
    designed.findChild<QLineEdit*>("Edit9")->setText(QDir::toNativeSeparators(m_listing));

    const quenlo::app::StartRequest request = quenlo::app::readCommandLine({"quenlo", m_listing});
    // The path goes through the same parsing as at a real start, so the test covers the hand-over
    // between the two as well.
    m_form->takeSourceFile(request.listing);
    QCOMPARE(controlStates(*m_form), controlStates(designed));

    // Taken as a confirmed Browse takes it: the next open dialog starts on it.
    control<QPushButton>(*m_form, "Button2")->click();
    QCOMPARE(m_dialogs->fileDialogCalls.size(), 1);
    // The dialog is given the path with Qt's "/" separators, unlike the field, which shows it in
    // the platform's form.
    QCOMPARE(m_dialogs->fileDialogCalls.first().lastFileName, m_listing);
}

void TestOpenListing::drop_ofOneFileAnywhereTakesItAsBrowseWould_data() {
    QTest::addColumn<QString>("target");

    // The edits take dropped text themselves unless the window stops them.
    QTest::newRow("on the picture") << "Image1";
    QTest::newRow("on the source field") << "Edit9";
    QTest::newRow("on the call field") << "Edit1";
    QTest::newRow("on the soapbox memo") << "Memo1";
}

void TestOpenListing::drop_ofOneFileAnywhereTakesItAsBrowseWould() {
    QFETCH(QString, target);
    m_form->show();
    // The drop is sent to the native window, which exists only once the form has been shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QStringList before = controlStates(*m_form);

    // As file managers offer a file: its address, and its path as text.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_listing)});
    // An edit that handled the drop itself would insert this text, and the comparison of states
    // below would show it.
    data.setText(m_listing);
    const auto [dragTaken, dropTaken] = dropOn(*control<QWidget>(*m_form, qPrintable(target)), data);
    QVERIFY(dragTaken);
    QVERIFY(dropTaken);

    // In the platform's form, as Browse gives it (tst_shown_paths).
    QCOMPARE(control<QLineEdit>(*m_form, "Edit9")->text(), QDir::toNativeSeparators(m_listing));
    // `before` was taken with the field empty, so it is emptied again; any difference left is a
    // change to something else.
    control<QLineEdit>(*m_form, "Edit9")->setText(QString());
    QCOMPARE(controlStates(*m_form), before);

    control<QPushButton>(*m_form, "Button2")->click();
    QCOMPARE(m_dialogs->fileDialogCalls.size(), 1);
    QCOMPARE(m_dialogs->fileDialogCalls.first().lastFileName, m_listing);
}

void TestOpenListing::drop_ofAnythingButOneFileIsRefused_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");

    // Words starting with "@" stand for paths and are replaced in the test. Each row breaks one
    // condition: the number of files, being a file, existing, being local, or being offered as a
    // file at all.
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile("@listing"), QUrl::fromLocalFile("@other")}
                               << QString();
    QTest::newRow("a folder") << QList<QUrl>{QUrl::fromLocalFile("@folder")} << QString();
    QTest::newRow("a file that is not there") << QList<QUrl>{QUrl::fromLocalFile("@missing")} << QString();
    QTest::newRow("a web address") << QList<QUrl>{QUrl("https://quenlo.invalid/spdx.txt")} << QString();
    QTest::newRow("a path as plain text") << QList<QUrl>{} << "@listing";
}

void TestOpenListing::drop_ofAnythingButOneFileIsRefused() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    // The rows name the fixture's paths, which exist only once init has run.
    const auto fixturePath = [this](QString path) {
        // `path` is the lambda's own copy, so replacing in it leaves the row's text as it was.
        return path.replace("@listing", m_listing)
            .replace("@other", m_dir->filePath("OTHER.TXT"))
            .replace("@folder", m_dir->path())
            .replace("@missing", m_dir->filePath("missing.txt"));
    };
    // The web address is not a local file and is dropped as it stands.
    for (QUrl& url : urls)
        if (url.isLocalFile())
            url = QUrl::fromLocalFile(fixturePath(url.toLocalFile()));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    auto* sourceField = control<QLineEdit>(*m_form, "Edit9");
    // Text already in the field shows that a refused drop neither replaces nor clears it.
    sourceField->setText("typed.txt");
    const QStringList before = controlStates(*m_form);

    QMimeData data;
    data.setUrls(urls);
    // Plain text is offered only in the row that has some, so the other rows are judged by their
    // addresses alone.
    if (!text.isEmpty())
        data.setText(fixturePath(text));
    // The source field is the hardest target here, as a line edit by default accepts dropped text
    // on its own.
    const auto [dragTaken, dropTaken] = dropOn(*sourceField, data);
    QVERIFY(!dragTaken);
    QVERIFY(!dropTaken);
    QCOMPARE(controlStates(*m_form), before);
}

QTEST_MAIN(TestOpenListing)
#include "tst_open_listing.moc"
