#include "Unit1.h"
#include "Unit9.h"
#include "dialogs.h"
#include "quenlo_texts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(quenlo::gui::texts::kAppTitle));
    QApplication::setApplicationVersion(QStringLiteral("4.01"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quenlo.Quenlo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.quenlo.Quenlo.png")));

    quenlo::gui::QtDialogs dialogs;
    TForm1 form1(dialogs);
    TForm9 form9;
    form1.setPreview(&form9);
    form1.show();
    return QApplication::exec();
}
