// The real message windows and file dialog behind the seam, answered from a timer while
// their modal loop runs, and the general error handler.

#include "dialogs.h"
#include "io_error.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using quenlo::gui::MessageIcon;

namespace {

// Runs `inspect` on the modal window as soon as it is open, then closes it with `close`.
void whenModalOpens(const std::function<void(QWidget*)>& inspect) {
    QTimer::singleShot(0, qApp, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModalOpens(inspect);
            return;
        }
        inspect(modal);
    });
}

class RecordingDialogs final : public quenlo::gui::Dialogs {
public:
    void messageBox(QWidget*, const QString& c, const QString& t, MessageIcon i) override {
        caption = c;
        text = t;
        icon = i;
    }
    void errorDialog(QWidget*, const QString&) override {}
    std::optional<QString> openFileName(QWidget*, const QStringList&, const QString&) override { return {}; }
    QString caption, text;
    MessageIcon icon = MessageIcon::Information;
};

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void messageBox_hasCaptionTextIconAndOneOk_data();
    void messageBox_hasCaptionTextIconAndOneOk();
    void openFileName_offersFiltersAndReturnsChoiceOrNothing();
    void generalHandler_showsDescriptionWithFullStop();
};

void TestDialogs::messageBox_hasCaptionTextIconAndOneOk_data() {
    QTest::addColumn<bool>("errorDialog");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");

    QTest::newRow("information box") << false << int(QMessageBox::Information) << "Information";
    QTest::newRow("error box") << false << int(QMessageBox::Critical) << "Quenlo";
    QTest::newRow("error dialog") << true << int(QMessageBox::Critical) << "Error";
}

void TestDialogs::messageBox_hasCaptionTextIconAndOneOk() {
    QFETCH(bool, errorDialog);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QString seenTitle, seenText;
    int seenIcon = -1;
    qsizetype buttons = -1;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    quenlo::gui::QtDialogs dialogs;
    if (errorDialog)
        dialogs.errorDialog(nullptr, "No source file!");
    else
        dialogs.messageBox(nullptr, title, "No source file!",
                           icon == QMessageBox::Critical ? MessageIcon::Error : MessageIcon::Information);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, QString("No source file!"));
    QCOMPARE(seenIcon, icon);
    QCOMPARE(buttons, 1);
}

void TestDialogs::openFileName_offersFiltersAndReturnsChoiceOrNothing() {
    QTemporaryDir dir;
    const QString listing = dir.filePath("SPDX.TXT");
    QFile file(listing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList filters = {"TXT Files (*.TXT)", "All files (*)"};
    quenlo::gui::QtDialogs dialogs;

    QStringList seenFilters;
    QString seenFilter;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        seenFilters = dialog->nameFilters();
        seenFilter = dialog->selectedNameFilter();
        dialog->selectFile(listing);
        static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(dialogs.openFileName(nullptr, filters, QString()), std::optional<QString>(listing));
    QCOMPARE(seenFilters, filters);
    QCOMPARE(seenFilter, filters.first());

    QStringList preselected;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        preselected = dialog->selectedFiles();
        dialog->reject();
    });
    QCOMPARE(dialogs.openFileName(nullptr, filters, listing), std::nullopt);
    QCOMPARE(preselected, QStringList{listing});
}

void TestDialogs::generalHandler_showsDescriptionWithFullStop() {
    RecordingDialogs dialogs;
    bool ranOn = false;
    quenlo::gui::runReportingFailures(dialogs, nullptr, [&] {
        ranOn = true;
        throw quenlo::IoError("File access denied");
    });
    QVERIFY(ranOn);
    QCOMPARE(dialogs.caption, QString("Quenlo"));
    QCOMPARE(dialogs.text, QString("File access denied."));
    QCOMPARE(dialogs.icon, MessageIcon::Error);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
