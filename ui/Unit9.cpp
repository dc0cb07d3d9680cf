#include "Unit9.h"

#include "form_design.h"
#include "io_error.h"
#include "quenlo_texts.h"
#include "ui_Unit9.h"
#include "windows1250.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

// Reads the whole file byte for byte. The path is handed to the system unchanged: it may
// hold bytes that are no valid text in the locale (a call sign typed in Windows-1250).
QByteArray readWholeFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        throw quenlo::IoError(quenlo::gui::texts::kCannotOpenFile + path);
    QByteArray bytes;
    char buffer[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, static_cast<qsizetype>(got));
    if (std::ferror(file.get()))
        throw quenlo::ioErrorFor(errno, path);
    return bytes;
}

// One line of the text area per line of the file: CR LF, LF or CR ends a line, and the
// break after the last line opens no empty one.
QString asDisplayedLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

TForm9::TForm9(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm9>()) {
    m_ui->setupUi(this);
    quenlo::gui::applyFormDesign(*this);
    move(189, 101);
    // Hidden or not, the preview never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_ui->Memo1->installEventFilter(this);
}

TForm9::~TForm9() = default;

void TForm9::showLog(const std::string& path, const QString& callSign) {
    m_ui->Memo1->clear();
    const QByteArray bytes = readWholeFile(path);
    m_ui->Memo1->setPlainText(asDisplayedLines(quenlo::gui::fromWindows1250(bytes)));
    setWindowTitle(callSign);
    show();
    raise();
    activateWindow();
    m_ui->Memo1->setFocus();
}

bool TForm9::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Memo1 && event->type() == QEvent::KeyPress)
        return Memo1KeyPress(*static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool TForm9::Memo1KeyPress(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Escape)
        return false;
    hide();
    return true;
}

void TForm9::closeEvent(QCloseEvent* event) {
    // Accepting hides the window without destroying it. Ignoring would also veto
    // QCoreApplication::quit(), which closes every window before it ends the program.
    event->accept();
}
