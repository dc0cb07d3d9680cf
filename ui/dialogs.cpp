#include "dialogs.h"

#include "engine_texts.h"
#include "quenlo_texts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

namespace quenlo::gui {

namespace {

// A message box whose text breaks only where the text has a line feed. QMessageBox wraps any
// text wider than about 500 pixels, which tears the help text's lines apart; every message
// is written with its line breaks in place, so none needs the box to add more.
class LineKeepingMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        // QMessageBox sizes itself in its show event: a label at least as wide as its longest
        // line leaves nothing to wrap.
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            label->setWordWrap(false);
            label->setMinimumWidth(label->sizeHint().width());
        }
        QMessageBox::showEvent(event);
        // A line wider than the box may grow (a long path on a small screen) would be cut
        // off; then let the box wrap it as it would anyway.
        if (label && width() < layout()->totalMinimumSize().width()) {
            label->setMinimumWidth(0);
            QEvent resize(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(this, &resize);
        }
    }
};

} // namespace

void QtDialogs::messageBox(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) {
    const auto qtIcon = icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
    LineKeepingMessageBox box(qtIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::errorDialog(QWidget* parent, const QString& text) {
    messageBox(parent, texts::shown(texts::kErrorDialogTitle), text, MessageIcon::Error);
}

std::optional<QString> QtDialogs::openFileName(QWidget* parent, const QStringList& filters,
                                               const QString& lastFileName) {
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    if (!lastFileName.isEmpty())
        dialog.selectFile(lastFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

bool QtDialogs::warningBox(QWidget* parent, const QString& caption, const QString& text,
                           const QString& details, const QString& proceed, const QString& cancel) {
    LineKeepingMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent);
    // The text quotes the listing: a "<b>" in a call column is shown, not taken as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* proceedButton = box.addButton(proceed, QMessageBox::AcceptRole);
    QPushButton* cancelButton = box.addButton(cancel, QMessageBox::RejectRole);
    // Enter as well as Escape keeps the log unwritten: going on must be a choice.
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);
    box.setDetailedText(details);
    box.exec();
    return box.clickedButton() == proceedButton;
}

void reportFailure(Dialogs& dialogs, QWidget* parent, const std::exception& failure) {
    const QString description = text::failureDescription(failure);
    const QString detail = text::failureDetail(failure);
    const QString text = detail.isEmpty() ? texts::shown(texts::kFailure).arg(description)
                                          : texts::shown(texts::kFailureWithDetail).arg(description, detail);
    dialogs.messageBox(parent, QString::fromUtf8(texts::kAppTitle), text, MessageIcon::Error);
}

} // namespace quenlo::gui
