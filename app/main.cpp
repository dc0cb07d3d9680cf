#include "Unit1.h"
#include "Unit9.h"
#include "dialogs.h"
#include "display_guard.h"
#include "quenlo_texts.h"
#include "startup.h"
#include "station_settings.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

#include <cstdio>

namespace {

int answerOnTerminal(const quenlo::app::StartRequest& request) {
    QTextStream(*request.exitCode == 0 ? stdout : stderr) << request.message;
    return *request.exitCode;
}

} // namespace

int main(int argc, char* argv[]) {
    // Whatever ends on the terminal (--help, --version, a usage error) must be answered
    // without a display, over SSH say: QApplication cannot even be created there. So the
    // command line is judged first without the window toolkit and without its own options,
    // which are left for QApplication to take. Both speak the user's language.
    QByteArray noDisplayLine;
    {
        const QCoreApplication terminal(argc, argv);
        const quenlo::text::Translations translations(quenlo::text::userLanguages());
        const quenlo::app::StartRequest request =
            quenlo::app::readCommandLine(quenlo::app::withoutToolkitOptions(QCoreApplication::arguments()));
        if (request.exitCode)
            return answerOnTerminal(request);
        noDisplayLine = QCoreApplication::translate("quenlo", quenlo::app::kNoDisplayLine).toLocal8Bit();
    }

    // Without a display the toolkit cannot start: one line says so, rather than an abort.
    quenlo::app::DisplayGuard noDisplay(noDisplayLine);
    QApplication application(argc, argv);
    noDisplay.started();
    const quenlo::text::Translations translations(quenlo::text::userLanguages());
    QApplication::setApplicationName(QString::fromUtf8(quenlo::gui::texts::kAppTitle));
    QApplication::setApplicationVersion(QStringLiteral(QUENLO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quenlo.Quenlo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.quenlo.Quenlo.png")));

    const quenlo::app::StartRequest request = quenlo::app::readCommandLine(QCoreApplication::arguments());
    if (request.exitCode)
        return answerOnTerminal(request);

    quenlo::gui::StationSettings kept(quenlo::gui::StationSettings::userStore());
    if (request.fresh)
        kept.forget();

    quenlo::gui::QtDialogs dialogs;
    TForm1 form1(dialogs);
    form1.keepStationDataIn(kept);
    TForm9 form9;
    form1.setPreview(&form9);
    if (!request.listing.isEmpty())
        form1.takeSourceFile(request.listing);
    form1.show();
    return QApplication::exec();
}
