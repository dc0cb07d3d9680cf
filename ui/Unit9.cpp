#include "Unit9.h"

#include "find_bar.h"
#include "form_design.h"
#include "log_view.h"
#include "ui_Unit9.h"

#include <QCloseEvent>
#include <QKeyEvent>

TForm9::TForm9(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm9>()) {
    m_ui->setupUi(this);
    m_findBar = new quenlo::gui::FindBar(*m_ui->Memo1, this);
    m_ui->verticalLayout->addWidget(m_findBar);
    quenlo::gui::applyFormDesign(*this);
    move(189, 101);
    // Hidden or not, the preview never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_ui->Memo1->installEventFilter(this);
}

TForm9::~TForm9() = default;

void TForm9::showLog(const std::string& path, const QString& callSign) {
    m_ui->Memo1->loadFile(path);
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
    // Find's keys, and Escape while the find bar is open, are the bar's.
    if (m_findBar->takeViewKey(key))
        return true;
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
