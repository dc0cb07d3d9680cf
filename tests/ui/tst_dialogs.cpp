// The real message windows and file dialog behind the seam, answered from a timer while
// their modal loop runs, and the general error handler.

#include "dialogs.h"
#include "modal_window.h"
#include "platform/io_error.h"
#include "quenlo_texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using quenlo::gui::MessageIcon;

namespace {

// Lets the failure handler be tested without a window or a modal loop. messageBox keeps the
// caption, text and icon of the latest call only; the other calls answer like a user who declines,
// with no file and no go-ahead.
class RecordingDialogs final : public quenlo::gui::Dialogs {
public:
    void messageBox(QWidget*, const QString& c, const QString& t, MessageIcon i) override {
        caption = c;
        text = t;
        icon = i;
    }
    void errorDialog(QWidget*, const QString&) override {}
    std::optional<QString> openFileName(QWidget*, const QStringList&, const QString&) override { return {}; }
    bool warningBox(QWidget*, const QString&, const QString&, const QString&, const QString&,
                    const QString&) override {
        return false;
    }
    QString caption, text;
    // Starts as Information, so an Error seen by a test can only have come from a messageBox call.
    MessageIcon icon = MessageIcon::Information;
};

} // namespace

// The tests of the real windows arm whenModalOpens before the call that blocks, since nothing
// after that call runs until the window closes. The callback copies what it sees into locals, and
// the comparisons follow once the call has returned.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void messageBox_hasCaptionTextIconAndOneOk_data();
    void messageBox_hasCaptionTextIconAndOneOk();
    void messageBox_breaksLinesOnlyAtLineFeeds_data();
    void messageBox_breaksLinesOnlyAtLineFeeds();
    void openFileName_offersFiltersAndReturnsChoiceOrNothing();
    void generalHandler_showsDescriptionWithFullStop();
    void generalHandler_namesTheFileOnASecondLine();
    void warningBox_answersWithTheButtonChosen_data();
    void warningBox_answersWithTheButtonChosen();
};

// The title column is the caption handed to messageBox and also the one expected back. In the
// "error dialog" row it is an expectation only, because errorDialog takes no caption.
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
    // Neither an icon nor a button count can be -1, so the comparisons fail if the callback never
    // ran.
    int seenIcon = -1;
    qsizetype buttons = -1;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed check here returns from the lambda only, not from the test function.
        QVERIFY(box);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        buttons = box->buttons().size();
        // The click comes last because it closes the box and lets the blocked call below return;
        // the values have to be read before that.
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
    // The Ok button clicked above is one, so a count of 1 leaves room for no other.
    QCOMPARE(buttons, 1);
}

void TestDialogs::messageBox_breaksLinesOnlyAtLineFeeds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fitsScreen");

    QTest::newRow("help text") << QString::fromUtf8(quenlo::gui::texts::kHelpText) << true;
    // 17 characters and 60 times 19 make a single line of 1157 characters without a line feed.
    QTest::newRow("line wider than the screen")
        << QString("Cannot open file ") + QString("/a long folder name").repeated(60) << false;
}

void TestDialogs::messageBox_breaksLinesOnlyAtLineFeeds() {
    QFETCH(QString, text);
    QFETCH(bool, fitsScreen);
    int labelWidth = 0, labelRight = 0, boxWidth = 0, widestLine = 0;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        // This is the object name Qt itself gives the text label. The box has another label for
        // its icon, so a search by type alone could find the wrong one.
        const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label);
        // Measured in the label's own font and split at line feeds only, the one place where a
        // break is allowed.
        for (const QString& line : text.split('\n'))
            widestLine = std::max(widestLine, label->fontMetrics().horizontalAdvance(line));
        // The contents rectangle leaves out the label's frame, so it compares directly with the
        // width of the text.
        labelWidth = label->contentsRect().width();
        // right() is the last pixel column inside the label: in a box 400 wide it may be 399 at
        // most, hence the strict comparison below.
        labelRight = label->geometry().right();
        boxWidth = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    quenlo::gui::QtDialogs().messageBox(nullptr, "Information", text, MessageIcon::Information);
    // The label is never cut off by the box; it is as wide as the widest line whenever the
    // screen has room for it, so the box adds no line breaks.
    QVERIFY2(labelRight < boxWidth,
             qPrintable(QString("label ends at %1 in a box %2 wide").arg(labelRight).arg(boxWidth)));
    // A line wider than the screen has to be wrapped, so for that row only the check against
    // cutting off applies.
    if (fitsScreen)
        QVERIFY2(labelWidth >= widestLine,
                 qPrintable(QString("label %1, widest line %2").arg(labelWidth).arg(widestLine)));
}

void TestDialogs::openFileName_offersFiltersAndReturnsChoiceOrNothing() {
    QTemporaryDir dir;
    const QString listing = dir.filePath("SPDX.TXT");
    // The file is left empty, as only its path is compared, but it has to exist for a dialog that
    // accepts nothing but existing files.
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
        // QFileDialog makes accept() protected while QDialog has it public; the call through the
        // base is virtual and still reaches the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(dialogs.openFileName(nullptr, filters, QString()), std::optional<QString>(listing));
    QCOMPARE(seenFilters, filters);
    QCOMPARE(seenFilter, filters.first());

    QStringList preselected;
    // The second round passes the listing as the starting choice and then rejects, so a
    // preselected file must not come back as the answer.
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
    // Proves that the action itself was run, and not merely that a message appeared.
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

// The full stop follows the description, "I/O error 28", and the detail goes below it unchanged,
// with none added.
void TestDialogs::generalHandler_namesTheFileOnASecondLine() {
    RecordingDialogs dialogs;
    quenlo::gui::runReportingFailures(dialogs, nullptr, [] {
        throw quenlo::IoError("I/O error 28", "Could not write /home/op/sq0qqq.cbr: No space left on device");
    });
    QCOMPARE(dialogs.text,
             QString("I/O error 28.\nCould not write /home/op/sq0qqq.cbr: No space left on device"));
}

// The first two answers are button texts and the last two are keys. Enter has to give false, so
// the default button must be the one that declines.
void TestDialogs::warningBox_answersWithTheButtonChosen_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("proceeds");
    QTest::newRow("convert anyway") << "Convert anyway" << true;
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("escape") << "Escape" << false;
    QTest::newRow("enter on the default button") << "Enter" << false;
}

void TestDialogs::warningBox_answersWithTheButtonChosen() {
    QFETCH(QString, answer);
    QFETCH(bool, proceeds);
    QString caption, text, details;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        details = box->detailedText();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) != QMessageBox::ActionRole) // the details button
                buttons << button->text();
        // The keys go to the box itself, which chooses the button for them; the early return skips
        // the search by text.
        if (answer == "Escape" || answer == "Enter") {
            QTest::keyClick(box, answer == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text() == answer)
                button->click();
    });
    const bool result = quenlo::gui::QtDialogs().warningBox(
        nullptr, "Warning", "2 lines", "line 1: x\nline 2: y", "Convert anyway", "Cancel");
    QCOMPARE(result, proceeds);
    QCOMPARE(caption, QString("Warning"));
    QCOMPARE(text, QString("2 lines"));
    QCOMPARE(details, QString("line 1: x\nline 2: y"));
    QCOMPARE(icon, QMessageBox::Warning);
    // buttons() promises no order that suits the comparison, so both sides are in alphabetical
    // order.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancel", "Convert anyway"}));
}

// Widgets need a QApplication, which this macro creates. The moc include below is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
