#include "Unit1.h"
#include "Unit9.h"
#include "dialogs.h"
#include "quenlo_texts.h"
#include "startup.h"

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
    // --help and --version answer on the terminal and must work without a display, so the
    // command line is read first without the window toolkit. Anything else, a usage error
    // included (it may be one of the toolkit's own options), is read again once
    // QApplication has taken out what is its own.
    {
        const QCoreApplication terminal(argc, argv);
        const quenlo::app::StartRequest request = quenlo::app::readCommandLine(QCoreApplication::arguments());
        if (request.exitCode == 0)
            return answerOnTerminal(request);
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quenlo::gui::texts::kAppTitle));
    QApplication::setApplicationVersion(QStringLiteral(QUENLO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quenlo.Quenlo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.quenlo.Quenlo.png")));

    const quenlo::app::StartRequest request = quenlo::app::readCommandLine(QCoreApplication::arguments());
    if (request.exitCode)
        return answerOnTerminal(request);

    quenlo::gui::QtDialogs dialogs;
    TForm1 form1(dialogs);
    TForm9 form9;
    form1.setPreview(&form9);
    if (!request.listing.isEmpty())
        form1.takeSourceFile(request.listing);
    form1.show();
    return QApplication::exec();
}
