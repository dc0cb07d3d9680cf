// The main window on its own: start-up state, layout, the call and claimed-score fields,
// gathering the entry, Browse, Info and Exit. Convert has tst_convert.cpp.

#include "Unit1.h"
#include "Unit9.h"
#include "fake_dialogs.h"
#include "quenlo_engine.h"
#include "windows1250.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using quenlo::gui::MessageIcon;

namespace {

// The selector must hold these items in this very order. The character before the dash is the
// province letter, so "B - Lubuskie" stands for 'B'.
const QStringList kProvinces = {
    "B - Lubuskie",       "C - Łódzkie",         "D - Dolnośląskie",     "F - Pomorskie",
    "G - Śląskie",        "J - Warm.-Mazurskie", "K - Podkarpackie",     "L - Lubelskie",
    "M - Małopolskie",    "O - Podlaskie",       "P - Kujaw.-Pomorskie", "R - Mazowieckie",
    "S - Świętokrzyskie", "U - Opolskie",        "W - Wielkopolskie",    "Z - Zach.-Pomorskie"};

// Presses the keys of a short script on a widget: plain characters are typed, and
// {BS} {Del} {Home} {End} {Left} {Right} {Tab} {^V} {^A} are the keys they name.
void pressKeys(QWidget* widget, const QString& script) {
    // Built on the first call and shared by later ones. The keys are the names without their
    // braces. An unknown name is not reported: value() then gives a default pair with key 0, so a
    // new name has to be entered here before a script uses it.
    static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"BS", {Qt::Key_Backspace, Qt::NoModifier}}, {"Del", {Qt::Key_Delete, Qt::NoModifier}},
        {"Home", {Qt::Key_Home, Qt::NoModifier}},    {"End", {Qt::Key_End, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},    {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},      {"^V", {Qt::Key_V, Qt::ControlModifier}},
        {"^A", {Qt::Key_A, Qt::ControlModifier}}};
    // Each '{' needs its '}', because the index goes on from the closing brace. In "12{^A}3" the
    // brace is at 2 and its end at 5, mid(3, 2) gives "^A", and after i = 5 the loop's increment
    // lands on '3'.
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script[i] == '{') {
            const qsizetype close = script.indexOf('}', i);
            const auto [key, modifiers] = named.value(script.mid(i + 1, close - i - 1));
            QTest::keyClick(widget, key, modifiers);
            i = close;
        } else {
            // One character at a time, so the widget handles every key as a separate event, as it
            // would from a keyboard.
            QTest::keyClicks(widget, QString(script[i]));
        }
    }
}

} // namespace

// Drives a real TForm1 whose dialogs are replaced by FakeDialogs, which records what was shown and
// supplies the file answers. Qt Test calls the private slots as tests, with init() before and
// cleanup() after each test function and each data row, so no test depends on what another left
// behind. Tests type or click on named controls and then read the controls, the recorded dialogs
// or the result of gatherEntry().
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp_leavesFieldsAndOptionsInDesignedState();
    // Qt Test pairs the functions by name: the one ending in _data fills a table, and its partner
    // runs once for each row. Renaming one of a pair means renaming the other.
    void layout_controlsStandWhereDesigned_data();
    void layout_controlsStandWhereDesigned();
    void layout_noCaptionIsClipped();
    void layout_markedFieldsStandOut();
    void size_isTheDesignedOneAndCannotChange();
    void picture_jpegLoadsFromResource();
    void provinceSelector_holdsSixteenPolishItems();
    void provinceSelector_startsEmptyWithAGreyPlaceholder();
    void tabKey_walksTheDesignedOrderWithoutGettingStuck();

    void callField_upperCasesAndShowsSelectorForHomePrefixes_data();
    void callField_upperCasesAndShowsSelectorForHomePrefixes();
    void callField_upperCasesPastedText();
    void callField_selectorKeepsChosenProvinceWhileHidden();

    void claimedScore_takesOnlyDigitsFromKeyboard_data();
    void claimedScore_takesOnlyDigitsFromKeyboard();

    void gatherEntry_takesEveryFieldAsWindows1250();
    void gatherEntry_mapsRadioGroups_data();
    void gatherEntry_mapsRadioGroups();
    void gatherEntry_countsMarkedBandBoxesEvenDisabledOrHidden();
    void gatherEntry_eachBandBoxMarksItsOwnBand_data();
    void gatherEntry_eachBandBoxMarksItsOwnBand();
    void gatherEntry_soapboxLinesAreTheDisplayedLines();

    void browse_confirmedPathEntersAndIsRemembered();
    void browse_cancelLeavesFieldAsItWas();
    void info_showsHelpTextInSevenLines();
    void exit_endsTheProgramWhilePreviewIsOpen_data();
    void exit_endsTheProgramWhilePreviewIsOpen();

private:
    // Looks in the form of the current test, so a pointer obtained here must not be kept beyond
    // that test: cleanup() destroys the form and its controls.
    template <class Widget> Widget* child(const char* name) const { return control<Widget>(*m_form, name); }
    void showAndActivate();

    // Declared before m_form because the form is constructed with a reference to it. Members are
    // destroyed in reverse order, so the form goes first even without cleanup().
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TForm1> m_form;
};

// A fresh fake has no recorded messages or file dialogs, so tests can count them from zero.
void TestForm1::init() {
    m_dialogs = std::make_unique<FakeDialogs>();
    m_form = std::make_unique<TForm1>(*m_dialogs);
}

// The form goes before the dialogs it was given by reference.
void TestForm1::cleanup() {
    m_form.reset();
    m_dialogs.reset();
    // The clipboard belongs to the whole application and outlives the form. Without this, text
    // placed there by the paste and score tests would still be there for the next test.
    QApplication::clipboard()->clear();
}

// For tests that depend on focus, real visibility or a finished layout. A failed QVERIFY returns
// only from this helper: the calling test is marked as failed but carries on with its next line.
void TestForm1::showAndActivate() {
    m_form->show();
    // QApplication::focusWidget() gives null while no window of the program is active, so showing
    // the form is not enough for the focus checks.
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestForm1::startUp_leavesFieldsAndOptionsInDesignedState() {
    showAndActivate();
    QCOMPARE(m_form->windowTitle(), QString("Quenlo"));
    QCOMPARE(m_form->size(), QSize(575, 418));
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("Edit1"));

    QCOMPARE(child<QLineEdit>("Edit1")->text(), QString());
    QVERIFY(child<QComboBox>("ComboBox4")->isHidden());
    QCOMPARE(child<QComboBox>("ComboBox4")->currentIndex(), -1);
    QCOMPARE(child<QComboBox>("ComboBox4")->currentText(), QString());
    // The claimed score is the one text field that does not start empty, which is why the score
    // test clears it before typing.
    QCOMPARE(child<QLineEdit>("Edit7")->text(), QString("0"));
    for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit8", "Edit9"})
        QVERIFY2(child<QLineEdit>(name)->text().isEmpty(), name);
    QCOMPARE(child<QPlainTextEdit>("Memo1")->toPlainText(), QString());

    // One button from each of the four radio groups: power, operator, mode and band scope. Radio
    // buttons with the same parent exclude each other, so a checked one implies that its
    // neighbours are unchecked.
    for (const char* name : {"RadioButton1", "RadioButton5", "RadioButton7", "RadioButton10"})
        QVERIFY2(child<QRadioButton>(name)->isChecked(), name);
    for (int i = 1; i <= 12; ++i)
        QVERIFY(child<QRadioButton>(qPrintable(QString("RadioButton%1").arg(i)))->isEnabled());
    QVERIFY(!child<QCheckBox>("CheckBox7")->isChecked());
    QVERIFY(child<QCheckBox>("CheckBox7")->isEnabled());
    // The band boxes start visible but disabled, while RadioButton10, the choice of all bands, is
    // the checked band scope.
    for (int i = 1; i <= 6; ++i) {
        const auto* band = child<QCheckBox>(qPrintable(QString("CheckBox%1").arg(i)));
        QVERIFY(!band->isChecked());
        QVERIFY(!band->isEnabled());
        QVERIFY(band->isVisible());
    }

    const auto* bar = child<QProgressBar>("ProgressBar1");
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    // Building and showing the form must not raise a message by itself.
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestForm1::layout_controlsStandWhereDesigned_data() {
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry"); // width 0: a label sized to its text

    // The control's name serves as the row's tag, and the test looks the control up by that tag. A
    // wrong name in a row therefore fails as a lookup, and the failure report names the control.
    const auto row = [](const char* name, const char* parent, const char* kind, QRect geometry) {
        QTest::newRow(name) << QString(parent) << QString(kind) << geometry;
    };
    // Only the top left corner of such a label is compared. The height of 13 is given but not
    // checked, because the label's size follows its font.
    row("Label4", "TForm1", "QLabel", {24, 8, 0, 13});
    row("Edit1", "TForm1", "QLineEdit", {24, 24, 185, 28});
    row("Label8", "TForm1", "QLabel", {24, 56, 0, 13});
    row("Edit7", "TForm1", "QLineEdit", {24, 72, 185, 21});
    row("Label5", "TForm1", "QLabel", {24, 96, 0, 13});
    row("Edit2", "TForm1", "QLineEdit", {24, 112, 185, 21});
    row("Label6", "TForm1", "QLabel", {24, 136, 0, 13});
    row("Edit3", "TForm1", "QLineEdit", {24, 152, 185, 21});
    row("Label7", "TForm1", "QLabel", {72, 176, 0, 13});
    row("Label11", "TForm1", "QLabel", {24, 196, 0, 13});
    // The address fields share their right edge with Edit8 and the picture: 68 + 229, 24 + 273 and
    // 224 + 73 all give 297. Moving a left edge means changing the width by the same amount.
    row("Edit4", "TForm1", "QLineEdit", {68, 192, 229, 21});
    row("Label12", "TForm1", "QLabel", {24, 220, 0, 13});
    row("Edit5", "TForm1", "QLineEdit", {68, 216, 229, 21});
    row("Label13", "TForm1", "QLabel", {24, 244, 0, 13});
    // Moved right from 64, narrowed to keep their right edge, so that "Country" does not touch
    // its field.
    row("Edit6", "TForm1", "QLineEdit", {68, 240, 229, 21});
    row("Label9", "TForm1", "QLabel", {24, 264, 0, 13});
    row("Edit8", "TForm1", "QLineEdit", {24, 280, 273, 21});
    row("Label10", "TForm1", "QLabel", {24, 304, 0, 13});
    row("Memo1", "TForm1", "QPlainTextEdit", {24, 320, 273, 73});
    row("Image1", "TForm1", "QLabel", {224, 24, 73, 153});
    row("GroupBox1", "TForm1", "QGroupBox", {312, 8, 241, 209});
    row("GroupBox3", "TForm1", "QGroupBox", {312, 224, 241, 81});
    row("Button3", "TForm1", "QPushButton", {312, 320, 241, 33});
    // The lower buttons line up with the wide one above: 312 is the shared left edge, and 440 +
    // 113 = 553 equals 312 + 241.
    row("Button4", "TForm1", "QPushButton", {312, 368, 113, 25});
    row("Button1", "TForm1", "QPushButton", {440, 368, 113, 25});
    // Spans the full width and ends on the window's lower edge: 407 + 11 = 418.
    row("ProgressBar1", "TForm1", "QProgressBar", {0, 407, 575, 11});
    // Widened from 81, and the selector moved right from 88 and narrowed to keep its right
    // edge, for the Polish caption.
    row("CheckBox7", "GroupBox1", "QCheckBox", {8, 16, 88, 17});
    row("ComboBox4", "GroupBox1", "QComboBox", {96, 16, 137, 21});
    // Positions are relative to the direct parent, so nested boxes add up. RadioButton4 at 8, 16
    // lies in GroupBox4 at 8, 40, which lies in GroupBox1 at 312, 8; in the window that is 328,
    // 64.
    row("GroupBox4", "GroupBox1", "QGroupBox", {8, 40, 73, 57});
    row("RadioButton4", "GroupBox4", "QRadioButton", {8, 16, 49, 17});
    row("RadioButton5", "GroupBox4", "QRadioButton", {8, 32, 49, 17});
    row("GroupBox2", "GroupBox1", "QGroupBox", {88, 40, 145, 73});
    // Widened from 113 so that its caption is not cut off.
    row("RadioButton1", "GroupBox2", "QRadioButton", {8, 16, 115, 17});
    row("RadioButton2", "GroupBox2", "QRadioButton", {8, 32, 129, 17});
    row("RadioButton3", "GroupBox2", "QRadioButton", {8, 48, 113, 17});
    row("GroupBox5", "GroupBox1", "QGroupBox", {8, 104, 73, 97});
    row("RadioButton7", "GroupBox5", "QRadioButton", {8, 16, 49, 17});
    row("RadioButton8", "GroupBox5", "QRadioButton", {8, 32, 57, 17});
    row("RadioButton9", "GroupBox5", "QRadioButton", {8, 48, 57, 17});
    row("RadioButton6", "GroupBox5", "QRadioButton", {8, 72, 57, 17});
    row("GroupBox6", "GroupBox1", "QGroupBox", {88, 120, 145, 41});
    // Moved from 8, 46 and 94 (the last widened from 49), so that "Three" keeps clear of the
    // circle of "Single".
    row("RadioButton10", "GroupBox6", "QRadioButton", {6, 16, 49, 17});
    // The rectangles in this group overlap on purpose of their numbers: the first ends at 6 + 49 =
    // 55, past 41, and the second at 41 + 57 = 98, past 91. The last ends at 91 + 52 = 143, just
    // inside the box's width of 145.
    row("RadioButton11", "GroupBox6", "QRadioButton", {41, 16, 57, 17});
    row("RadioButton12", "GroupBox6", "QRadioButton", {91, 16, 52, 17});
    // Three columns of two, 48 apart. Each box is 50 wide, so neighbours share 2 pixels, and the
    // last column ends at 184 + 50 = 234 within the 241 of GroupBox1.
    row("CheckBox1", "GroupBox1", "QCheckBox", {88, 168, 50, 17});
    row("CheckBox2", "GroupBox1", "QCheckBox", {88, 184, 50, 17});
    row("CheckBox3", "GroupBox1", "QCheckBox", {136, 168, 50, 17});
    row("CheckBox4", "GroupBox1", "QCheckBox", {136, 184, 50, 17});
    row("CheckBox5", "GroupBox1", "QCheckBox", {184, 168, 50, 17});
    row("CheckBox6", "GroupBox1", "QCheckBox", {184, 184, 50, 17});
    row("Edit9", "GroupBox3", "QLineEdit", {8, 16, 225, 21});
    row("Button2", "GroupBox3", "QPushButton", {160, 48, 75, 25});
    row("CountryFileButton", "GroupBox3", "QPushButton", {8, 48, 97, 25});
}

// Runs on a form that was never shown: the controls get their places when the form is built, not
// from a layout that settles on showing.
void TestForm1::layout_controlsStandWhereDesigned() {
    QFETCH(QString, parentName);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    const auto* widget = child<QWidget>(QTest::currentDataTag());
    // Compares the exact class name, so replacing a control by a subclass with its own Q_OBJECT
    // fails here even if it behaves the same.
    QCOMPARE(widget->metaObject()->className(), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    if (geometry.width() == 0)
        QCOMPARE(widget->pos(), geometry.topLeft());
    else
        QCOMPARE(widget->geometry(), geometry);
}

// Measures with the fonts and style in use at run time, so the result can differ between platforms
// even when the designed geometry is unchanged.
void TestForm1::layout_noCaptionIsClipped() {
    for (const QLabel* label : m_form->findChildren<QLabel*>()) {
        // The picture is a QLabel too and has no caption to measure.
        if (label->text().isEmpty())
            continue;
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    }
    // A button's caption does not have the whole width to itself. The style is asked for the
    // rectangle left beside the circle or tick box, or inside the frame of a push button, and the
    // text must fit into that.
    for (QAbstractButton* button : m_form->findChildren<QAbstractButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const auto contents = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                              : qobject_cast<QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                  : QStyle::SE_PushButtonContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room.width(),
                 qPrintable(button->objectName()));
    }
    // A group box's minimum size hint takes its title into account, so a box narrower than the
    // hint would cut the title off.
    for (const QGroupBox* group : m_form->findChildren<QGroupBox*>())
        QVERIFY2(group->minimumSizeHint().width() <= group->width(), qPrintable(group->objectName()));
}

void TestForm1::layout_markedFieldsStandOut() {
    // Edit3 serves as the reference for an unmarked field. Comparing against it rather than a
    // fixed colour keeps the test independent of the platform's palette.
    const QColor plain = child<QLineEdit>("Edit3")->palette().color(QPalette::Base);
    for (const char* name : {"Edit1", "Edit2", "Edit4", "Edit5", "Edit9"})
        QVERIFY2(child<QLineEdit>(name)->palette().color(QPalette::Base) != plain, name);
    for (const char* name : {"Edit6", "Edit7", "Edit8"})
        QCOMPARE(child<QLineEdit>(name)->palette().color(QPalette::Base), plain);
    // The call field alone is checked for its larger bold type, at 16 pixels against the form's
    // 11. Pixel sizes keep the text in step with a layout that is itself given in pixels.
    const QFont callFont = child<QLineEdit>("Edit1")->font();
    QVERIFY(callFont.bold());
    QCOMPARE(callFont.pixelSize(), 16);
    QCOMPARE(m_form->font().pixelSize(), 11);
}

// The controls stand at places of their own: a larger window would add an empty area,
// a smaller one cut them off.
void TestForm1::size_isTheDesignedOneAndCannotChange() {
    showAndActivate();
    QCOMPARE(m_form->minimumSize(), QSize(575, 418));
    QCOMPARE(m_form->maximumSize(), QSize(575, 418));
    // One size above and one below the designed one, because the maximum stops the first and the
    // minimum stops the second.
    for (const QSize asked : {QSize(700, 500), QSize(400, 300)}) {
        m_form->resize(asked);
        QCOMPARE(m_form->size(), QSize(575, 418));
    }
    // The bar lies along the lower edge, so it would show a shift or stretch left behind by the
    // resize attempts.
    QCOMPARE(child<QProgressBar>("ProgressBar1")->geometry(), QRect(0, 407, 575, 11));
    // Windows draws the frame of a window that cannot be resized, with no maximize button.
    QVERIFY(m_form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
}

void TestForm1::picture_jpegLoadsFromResource() {
    // Reads the resource directly first, so that a missing file or a missing JPEG plugin is
    // reported with the reader's own error rather than as an empty label.
    QImageReader reader(":/images/Image1.jpg");
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(548, 1192));
    // A decoded picture of the right size could still have lost its colours.
    QVERIFY(!image.allGray());

    const auto* picture = child<QLabel>("Image1");
    QVERIFY(picture->hasScaledContents());
    // The label keeps the pixmap in full size and scales it to its own 73 by 153 when painting, so
    // the pixmap must not have been shrunk beforehand.
    QCOMPARE(picture->pixmap().size(), QSize(548, 1192));
}

void TestForm1::provinceSelector_holdsSixteenPolishItems() {
    const auto* selector = child<QComboBox>("ComboBox4");
    QVERIFY(selector->isEditable());
    QStringList items;
    for (int i = 0; i < selector->count(); ++i)
        items << selector->itemText(i);
    // Compares the order as well as the texts; a sorted or regrouped list would fail.
    QCOMPARE(items, kProvinces);
    QCOMPARE(selector->toolTip(), QString("Nadawany skrót województwa"));
    // Every item passes the province rule and gives its own letter to the QSO lines.
    for (const QString& item : items)
        QCOMPARE(quenlo::provinceLetterOf(quenlo::text::toWindows1250(item)),
                 std::optional<char>(item[0].toLatin1()));
}

// No province is taken for granted: a home station's selector holds none until the
// operator chooses one, and says so in grey where the chosen one will stand.
void TestForm1::provinceSelector_startsEmptyWithAGreyPlaceholder() {
    showAndActivate();
    auto* selector = child<QComboBox>("ComboBox4");
    QTest::keyClicks(child<QLineEdit>("Edit1"), "sp5abc");
    QVERIFY(selector->isVisible());
    QCOMPARE(selector->currentIndex(), -1);
    QCOMPARE(selector->currentText(), QString());
    // The entry has to tell a shown but unanswered selector from a hidden one: provinceShown is
    // true while the text is empty. The placeholder must not end up in the entry as if it were a
    // province.
    const quenlo::ContestEntry entry = m_form->gatherEntry();
    QVERIFY(entry.provinceShown);
    QCOMPARE(entry.provinceText, std::string());

    // The editable selector's line edit covers it and draws the placeholder, in the
    // palette's placeholder colour rather than that of a chosen province.
    QLineEdit* edit = selector->lineEdit();
    QCOMPARE(edit->placeholderText(), QString("Choose your province"));
    QCOMPARE(selector->placeholderText(), QString("Choose your province"));
    QVERIFY(edit->palette().color(QPalette::PlaceholderText) != edit->palette().color(QPalette::Text));
    // Checks the painting rather than the property: the field is captured, the placeholder removed
    // and the field captured again. If both pictures were equal, the placeholder had never been
    // visible.
    const QImage withPlaceholder = edit->grab().toImage();
    edit->setPlaceholderText(QString());
    QVERIFY2(edit->grab().toImage() != withPlaceholder, "the placeholder is drawn");
}

void TestForm1::tabKey_walksTheDesignedOrderWithoutGettingStuck() {
    // Shown selector and enabled band boxes, so that every stop takes part.
    QTest::keyClicks(child<QLineEdit>("Edit1"), "sp");
    // Enabled directly instead of through the band scope, so the radio buttons keep their start-up
    // choice and the expected stops below stay valid.
    for (int i = 1; i <= 6; ++i)
        child<QCheckBox>(qPrintable(QString("CheckBox%1").arg(i)))->setEnabled(true);
    showAndActivate();

    // A radio group is one stop, at its checked button, as in the designed window.
    const QStringList expected = {
        "Edit7",     "Edit2",        "Edit3",     "Edit4",        "Edit5",
        "Edit6",     "Edit8",        "Memo1",     "RadioButton1", "CheckBox1",
        "CheckBox2", "CheckBox3",    "CheckBox4", "CheckBox5",    "CheckBox6",
        "ComboBox4", "RadioButton5", "CheckBox7", "RadioButton7", "RadioButton10",
        "Button3",   "Button1",      "Edit9",     "Button2",      "CountryFileButton",
        "Button4",   "Edit1"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus at that moment, so a control that
        // swallowed Tab would show up as the same name repeated.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The editable selector's focus sits in its line edit.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : QString("(none)"));
    }
    QCOMPARE(visited, expected);
    // The two fields where Tab could leave a trace: Edit7 filters its keys itself, and a
    // QPlainTextEdit inserts a tab character unless told to change focus.
    QCOMPARE(child<QLineEdit>("Edit7")->text(), QString("0"));
    QCOMPARE(child<QPlainTextEdit>("Memo1")->toPlainText(), QString());
}

// The selector is expected only when the text, after leading blanks, starts with a home prefix.
// The rows cover matching prefixes, a near miss with SV, a prefix in the middle of the text and
// text that shrinks and grows again.
void TestForm1::callField_upperCasesAndShowsSelectorForHomePrefixes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selectorShown");

    QTest::newRow("one letter") << "s"
                                << "S" << false;
    QTest::newRow("SP") << "sp"
                        << "SP" << true;
    QTest::newRow("SQ") << "sq9abc"
                        << "SQ9ABC" << true;
    QTest::newRow("SO") << "so1a"
                        << "SO1A" << true;
    QTest::newRow("3Z") << "3z0x"
                        << "3Z0X" << true;
    QTest::newRow("SN") << "sn2k"
                        << "SN2K" << true;
    QTest::newRow("HF") << "hf0pol"
                        << "HF0POL" << true;
    QTest::newRow("SQ") << "sq9abc"
                        << "SQ9ABC" << true;
    QTest::newRow("SR") << "sr5xyz"
                        << "SR5XYZ" << true;
    // The blanks are skipped for the prefix check but remain in the field's text.
    QTest::newRow("home call after blanks") << "  sp5abc"
                                            << "  SP5ABC" << true;
    QTest::newRow("foreign SV") << "sv1abc"
                                << "SV1ABC" << false;
    QTest::newRow("prefix not at start") << "qsp1"
                                         << "QSP1" << false;
    // The selector appears at "SP" and has to disappear again when the backspace leaves only "S",
    // so the check must run on deletions as well as on typed letters.
    QTest::newRow("deleted to one character") << "sp{BS}"
                                              << "S" << false;
    QTest::newRow("deleted and retyped") << "sp5{BS}{BS}{BS}hf"
                                         << "HF" << true;
}

void TestForm1::callField_upperCasesAndShowsSelectorForHomePrefixes() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(bool, selectorShown);
    pressKeys(child<QLineEdit>("Edit1"), typed);
    QCOMPARE(child<QLineEdit>("Edit1")->text(), text);
    // Uses isHidden() because the form is not shown in this test. isVisible() would be false for
    // every child then, whatever the call field had decided.
    QCOMPARE(!child<QComboBox>("ComboBox4")->isHidden(), selectorShown);
}

void TestForm1::callField_upperCasesPastedText() {
    QApplication::clipboard()->setText("sp5łódź/p");
    // Pasting reaches the field without a key press for each letter, so upper-casing that relied
    // on key events would miss it. The Polish letters also show that the conversion goes beyond
    // ASCII.
    child<QLineEdit>("Edit1")->paste();
    QCOMPARE(child<QLineEdit>("Edit1")->text(), QString("SP5ŁÓDŹ/P"));
    QVERIFY(!child<QComboBox>("ComboBox4")->isHidden());
}

void TestForm1::callField_selectorKeepsChosenProvinceWhileHidden() {
    auto* call = child<QLineEdit>("Edit1");
    auto* selector = child<QComboBox>("ComboBox4");
    QTest::keyClicks(call, "sp5abc");
    selector->setCurrentIndex(selector->findText("R - Mazowieckie"));
    // Emptying the field and typing a foreign call hides the selector, which must neither reset
    // nor forget the choice, so that retyping a home call brings the same province back.
    call->clear();
    QTest::keyClicks(call, "dl1abc");
    QVERIFY(selector->isHidden());
    QCOMPARE(selector->currentText(), QString("R - Mazowieckie"));
    call->clear();
    QTest::keyClicks(call, "sp5abc");
    QVERIFY(!selector->isHidden());
    QCOMPARE(selector->currentText(), QString("R - Mazowieckie"));
}

// The test puts "99" on the clipboard and empties the field before sending the keys. The expected
// texts are therefore exactly what the keys leave behind.
void TestForm1::claimedScore_takesOnlyDigitsFromKeyboard_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("letters dropped") << "12a3"
                                     << "123";
    QTest::newRow("punctuation and space dropped") << "1 2-3.4,5+"
                                                   << "12345";
    QTest::newRow("backspace deletes") << "123{BS}"
                                       << "12";
    // A working paste would give "799".
    QTest::newRow("Ctrl+V pastes nothing") << "7{^V}"
                                           << "7";
    // If the selection took effect, the 3 would replace the whole text and leave "3".
    QTest::newRow("Ctrl+A selects nothing") << "12{^A}3"
                                            << "123";
    QTest::newRow("Home and Delete work") << "123{Home}{Del}"
                                          << "23";
    // Left puts the cursor between 1 and 3, the 2 goes in there to make "123", and End moves past
    // the 3 before the 4 is typed.
    QTest::newRow("arrows and End work") << "13{Left}2{End}4"
                                         << "1234";
}

void TestForm1::claimedScore_takesOnlyDigitsFromKeyboard() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QApplication::clipboard()->setText("99");
    auto* score = child<QLineEdit>("Edit7");
    // The field starts with "0", which would otherwise stand in front of the typed digits.
    score->clear();
    pressKeys(score, keys);
    QCOMPARE(score->text(), text);
}

// The expected strings are written as Windows-1250 bytes, one byte for each character. A character
// which that code page lacks comes out as a single question mark.
void TestForm1::gatherEntry_takesEveryFieldAsWindows1250() {
    showAndActivate();
    child<QLineEdit>("Edit1")->setText("SP5ŁA/P");
    child<QLineEdit>("Edit7")->setText("12345");
    child<QLineEdit>("Edit2")->setText("Łukasz Żółć");
    child<QLineEdit>("Edit3")->setText("sp5la@example.org");
    // The last character has no place in Windows-1250 and becomes '?', while the Polish letters
    // before it keep their own codes.
    child<QLineEdit>("Edit4")->setText("ul. Świętej Zofii 1 中");
    child<QLineEdit>("Edit5")->setText("Kraków €");
    child<QLineEdit>("Edit6")->setText(QString("Poland") + QChar(0x1A));
    child<QLineEdit>("Edit8")->setText(" SP5ŁA  SQ5ZZ ");
    child<QLineEdit>("Edit9")->setText("/tmp/łódź/Log.TXT");
    // The emoji takes two UTF-16 units in a QString but must still give one question mark, not
    // two.
    child<QPlainTextEdit>("Memo1")->setPlainText("Źle 😀");
    auto* selector = child<QComboBox>("ComboBox4");
    selector->setCurrentIndex(selector->findText("G - Śląskie"));

    const quenlo::ContestEntry entry = m_form->gatherEntry();
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, \xA3A would be read as a single code. The same reason splits the operators and
    // the path below.
    QCOMPARE(entry.callSign, std::string("SP5\xA3"
                                         "A/P"));
    QCOMPARE(entry.claimedScore, std::string("12345"));
    QCOMPARE(entry.fullName, std::string("\xA3ukasz \xAF\xF3\xB3\xE6"));
    QCOMPARE(entry.email, std::string("sp5la@example.org"));
    QCOMPARE(entry.street, std::string("ul. \x8Cwi\xEAtej Zofii 1 ?"));
    QCOMPARE(entry.city, std::string("Krak\xF3w \x80"));
    QCOMPARE(entry.country, std::string("Poland")); // the field drops control characters
    // Leading, doubled and trailing blanks are passed on as typed; gathering does not trim this
    // field.
    QCOMPARE(entry.operators, std::string(" SP5\xA3"
                                          "A  SQ5ZZ "));
    QCOMPARE(entry.soapboxLines, std::vector<std::string>{"\x8Fle ?"});
    // Paths stay in the platform's own encoding: the listing must be found again.
    QCOMPARE(entry.sourcePath, std::string("/tmp/\xC5\x82\xC3\xB3"
                                           "d\xC5\xBA/Log.TXT"));
    // The call was set from code, not typed, and that too must have brought up the selector.
    QVERIFY(entry.provinceShown);
    QCOMPARE(entry.provinceText, std::string("G - \x8Cl\xB9skie"));
}

void TestForm1::gatherEntry_mapsRadioGroups_data() {
    // One table serves four enumerations of different types, so values travel as int, and the
    // field number tells the test which part of the entry to compare.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("field"); // 0 operator, 1 mode, 2 band scope, 3 power
    QTest::addColumn<int>("value"); // the enumeration's value as int

    QTest::newRow("Multi") << "RadioButton4" << 0 << int(quenlo::OperatorClass::Multi);
    QTest::newRow("Single op") << "RadioButton5" << 0 << int(quenlo::OperatorClass::Single);
    QTest::newRow("RTTY") << "RadioButton6" << 1 << int(quenlo::ModeChoice::RTTY);
    QTest::newRow("Mixed") << "RadioButton7" << 1 << int(quenlo::ModeChoice::Mixed);
    QTest::newRow("CW") << "RadioButton8" << 1 << int(quenlo::ModeChoice::CW);
    QTest::newRow("Phone") << "RadioButton9" << 1 << int(quenlo::ModeChoice::Phone);
    QTest::newRow("All") << "RadioButton10" << 2 << int(quenlo::BandScope::AllBands);
    QTest::newRow("Three") << "RadioButton11" << 2 << int(quenlo::BandScope::ThreeBands);
    QTest::newRow("Single band") << "RadioButton12" << 2 << int(quenlo::BandScope::SingleBand);
    QTest::newRow("High") << "RadioButton1" << 3 << int(quenlo::PowerClass::High);
    QTest::newRow("Low") << "RadioButton2" << 3 << int(quenlo::PowerClass::Low);
    QTest::newRow("QRP") << "RadioButton3" << 3 << int(quenlo::PowerClass::QRP);
}

void TestForm1::gatherEntry_mapsRadioGroups() {
    QFETCH(QString, button);
    QFETCH(int, field);
    QFETCH(int, value);
    // Checked in code, not clicked: the option handlers are not what this test is about.
    child<QRadioButton>(qPrintable(button))->setChecked(true);
    const quenlo::ContestEntry entry = m_form->gatherEntry();
    // The order must match the field numbers in the data table. A row with field 2 and the value
    // of ThreeBands, for example, is compared with the band scope.
    const int fields[] = {int(entry.operatorClass), int(entry.mode), int(entry.bandScope), int(entry.power)};
    QCOMPARE(fields[field], value);
}

void TestForm1::gatherEntry_countsMarkedBandBoxesEvenDisabledOrHidden() {
    child<QCheckBox>("CheckBox1")->setChecked(true);
    // The boxes are disabled from the start and this one is hidden as well. Only the tick may
    // count, so gathering must not ask isEnabled() or isVisible().
    child<QCheckBox>("CheckBox1")->hide();
    child<QCheckBox>("CheckBox4")->setChecked(true);
    child<QCheckBox>("CheckBox6")->setChecked(true);
    child<QCheckBox>("CheckBox7")->setChecked(true);
    const quenlo::ContestEntry entry = m_form->gatherEntry();
    // Held in a variable because QCOMPARE and QVERIFY are macros, and commas inside braces would
    // be taken as separators between their arguments.
    const quenlo::BandSet expected{quenlo::ContestBand::Band160m, quenlo::ContestBand::Band20m,
                                   quenlo::ContestBand::Band10m};
    QVERIFY(entry.bands == expected);
    QVERIFY(entry.checkLog);
    // The call field is still empty, so the selector is hidden and no province is reported.
    QVERIFY(!entry.provinceShown);
    QCOMPARE(entry.provinceText, std::string());
}

// Marks one box at a time. The test with several boxes would not notice if two of the marked ones
// had their bands swapped, since the set would be the same.
void TestForm1::gatherEntry_eachBandBoxMarksItsOwnBand_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("band"); // the enumeration's value as int

    QTest::newRow("160m") << "CheckBox1" << int(quenlo::ContestBand::Band160m);
    QTest::newRow("80m") << "CheckBox2" << int(quenlo::ContestBand::Band80m);
    QTest::newRow("40m") << "CheckBox3" << int(quenlo::ContestBand::Band40m);
    QTest::newRow("20m") << "CheckBox4" << int(quenlo::ContestBand::Band20m);
    QTest::newRow("15m") << "CheckBox5" << int(quenlo::ContestBand::Band15m);
    QTest::newRow("10m") << "CheckBox6" << int(quenlo::ContestBand::Band10m);
}

void TestForm1::gatherEntry_eachBandBoxMarksItsOwnBand() {
    QFETCH(QString, box);
    QFETCH(int, band);
    child<QCheckBox>(qPrintable(box))->setChecked(true);
    const quenlo::ContestEntry entry = m_form->gatherEntry();
    QCOMPARE(entry.bands, quenlo::BandSet{quenlo::ContestBand(band)});
}

void TestForm1::gatherEntry_soapboxLinesAreTheDisplayedLines() {
    // Where lines wrap depends on the memo's real width, so the form has to be on screen before
    // its displayed lines are counted.
    showAndActivate();
    auto* memo = child<QPlainTextEdit>("Memo1");
    // An empty memo gives no lines at all, not one empty line.
    QCOMPARE(m_form->gatherEntry().soapboxLines, std::vector<std::string>{});

    const QString longLine = "A long comment about the bands, the weather and the pile-ups that the memo "
                             "cannot show on one line of its width";
    // Four paragraphs and a closing line break: the long one must come back in pieces, the blank
    // one must be kept, and the break at the end must not add an empty last line.
    memo->setPlainText("First\n" + longLine + "\n\nLast\n");
    const std::vector<std::string> lines = m_form->gatherEntry().soapboxLines;
    QVERIFY2(lines.size() >= 6, "the long line is wrapped into two or more pieces");
    QCOMPARE(lines.front(), std::string("First"));
    QCOMPARE(lines[lines.size() - 2], std::string());
    QCOMPARE(lines.back(), std::string("Last"));
    std::string rejoined;
    // Visits only the pieces of the long line, leaving out "First" before them and the blank line
    // and "Last" after them. With 7 lines, i runs from 1 to 4. Written as i + 2 < size() because
    // size() - 2 would wrap round on a shorter, unsigned size.
    for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
        QVERIFY(!lines[i].empty());
        // A break after a word leaves the blank at the end of the piece, where it may hang over
        // the edge, so it is trimmed for the measurement.
        QVERIFY(memo->fontMetrics().horizontalAdvance(QString::fromStdString(lines[i]).trimmed()) <=
                memo->viewport()->width());
        // Joined untrimmed: the blanks at the breaks belong to the text, and the result must equal
        // the original line without a character lost or added.
        rejoined += lines[i];
    }
    QCOMPARE(QString::fromStdString(rejoined), longLine);
}

void TestForm1::browse_confirmedPathEntersAndIsRemembered() {
    // Set before the click, because the dialog is answered while the click is still being handled.
    m_dialogs->fileAnswers = {QString("/home/op/Logs/SPDX.TXT")};
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    // In the platform's form (tst_shown_paths), case and all.
    QCOMPARE(child<QLineEdit>("Edit9")->text(), QDir::toNativeSeparators("/home/op/Logs/SPDX.TXT"));
    QCOMPARE(m_dialogs->fileDialogCalls.size(), 1);
    QCOMPARE(m_dialogs->fileDialogCalls[0].filters,
             QStringList({"Listings, ADIF files and Cabrillo logs (*.txt *.adi *.adif *.cbr *.log)",
                          "All files (*)"}));
    // Nothing has been confirmed yet, so the first dialog gets no file to start from.
    QCOMPARE(m_dialogs->fileDialogCalls[0].lastFileName, QString());

    m_dialogs->fileAnswers = {QString("/home/op/Logs/Other.txt")};
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    // The remembered path goes back to the dialog as the dialog gave it, with forward slashes;
    // only the text in the field is turned into the platform's form.
    QCOMPARE(m_dialogs->fileDialogCalls[1].lastFileName, QString("/home/op/Logs/SPDX.TXT"));
    QCOMPARE(child<QLineEdit>("Edit9")->text(), QDir::toNativeSeparators("/home/op/Logs/Other.txt"));
}

void TestForm1::browse_cancelLeavesFieldAsItWas() {
    // One answer for each dialog in turn: a confirmed path, then an empty optional, which stands
    // for Cancel.
    m_dialogs->fileAnswers = {QString("/home/op/Logs/SPDX.TXT"), std::nullopt};
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    // Typed text and the remembered file are separate. Cancel must not put the remembered path
    // back over what was typed, and the typed path must not become the dialog's starting file.
    child<QLineEdit>("Edit9")->setText("/home/op/typed by hand.txt");
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("Edit9")->text(), QString("/home/op/typed by hand.txt"));
    // The dialog still opens on the last confirmed file.
    QCOMPARE(m_dialogs->fileDialogCalls[1].lastFileName, QString("/home/op/Logs/SPDX.TXT"));
    // A third dialog shows that the cancelled one did not wipe the remembered file either.
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(m_dialogs->fileDialogCalls[2].lastFileName, QString("/home/op/Logs/SPDX.TXT"));
}

void TestForm1::info_showsHelpTextInSevenLines() {
    QTest::mouseClick(child<QPushButton>("Button4"), Qt::LeftButton);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const ShownMessage& shown = m_dialogs->messages[0];
    QCOMPARE(shown.kind, ShownMessage::Kind::MessageBox);
    QCOMPARE(shown.caption, QString("Information"));
    QCOMPARE(shown.icon, MessageIcon::Information);
    // The line count relies on the text holding its own breaks: five lines of help, a blank one
    // and the version line make seven.
    const QStringList lines = shown.text.split('\n');
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines[0].contains("SPDX Contest"));
    QVERIFY(lines[1].contains("Cabrillo"));
    QVERIFY(lines[2].contains("convert"));
    QCOMPARE(lines[3], QString("New file is saved with .CBR extension."));
    QCOMPARE(lines[4],
             QString("Use RTTY Mode for SPDX RTTY Contest and all other Modes for SPDX CW/SSB Contest."));
    QCOMPARE(lines[5], QString());
    QVERIFY(lines[6].contains("4.01"));
    QVERIFY(lines[6].contains("April 2004"));
    // Showing the help must leave the entry untouched; the call field is still empty.
    QCOMPARE(m_form->gatherEntry().callSign, std::string());
}

void TestForm1::exit_endsTheProgramWhilePreviewIsOpen_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Exit button") << false;
    QTest::newRow("main window's close box") << true;
}

// By default Qt ends the event loop only when the last window closes, so an open preview would
// keep the program running after the main window has gone. Both ways out are tried with the
// preview on screen.
void TestForm1::exit_endsTheProgramWhilePreviewIsOpen() {
    QFETCH(bool, byCloseBox);
    TForm9 preview;
    m_form->setPreview(&preview);
    m_form->show();
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));

    // Queued with a delay of 0 so that it runs inside exec(). A quit requested before the loop has
    // started would have no effect.
    QTimer::singleShot(0, m_form.get(), [this, byCloseBox] {
        if (byCloseBox)
            m_form->close();
        else
            QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    });
    // Should the end be blocked, this ends the loop with another code instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The code 99 differs from the 0 of a normal end, so the comparison after exec() fails after
    // five seconds if neither way out ended the loop.
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!m_form->isVisible());
    // The Exit button must also take the preview off the screen. For the close box only the end of
    // the loop and the hidden main window are required, so the preview's visibility is not checked
    // there.
    QVERIFY(!preview.isVisible() || byCloseBox);
}

// Provides main() with a QApplication, which the widgets need. The include after it brings in the
// generated code for the Q_OBJECT class, needed because the class is defined in a source file and
// not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
