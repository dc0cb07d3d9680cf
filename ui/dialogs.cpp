#include "dialogs.h"

#include "quenlo_texts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quenlo::gui {

void QtDialogs::messageBox(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) {
    const auto qtIcon = icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(qtIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::errorDialog(QWidget* parent, const QString& text) {
    messageBox(parent, QString::fromUtf8(texts::kErrorDialogTitle), text, MessageIcon::Error);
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

void reportFailure(Dialogs& dialogs, QWidget* parent, const std::exception& failure) {
    // Descriptions may carry a path, which is in the platform's own encoding.
    const QString text = QString::fromLocal8Bit(failure.what()) + QString::fromUtf8(texts::kFailureEnd);
    dialogs.messageBox(parent, QString::fromUtf8(texts::kAppTitle), text, MessageIcon::Error);
}

} // namespace quenlo::gui
