// The windows in the operator's language: Polish where the user's languages ask for it, the
// designed English under the C locale; every caption fits its control in either; and the
// log a conversion writes is the same bytes in every language.

#include "Unit1.h"
#include "Unit9.h"
#include "data_folder.h"
#include "dialogs.h"
#include "fake_dialogs.h"
#include "modal_window.h"
#include "platform/io_error.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

const QString kTranslations = QStringLiteral(QUENLO_TRANSLATIONS);

// The user's languages of each case: the C locale's (none), and Polish.
const QStringList kPolish = {QStringLiteral("pl-PL")};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot read " + path.toUtf8() + ")";
    return file.readAll();
}

// One listing line in the logger's columns.
QByteArray qsoLine(const QByteArray& date, const QByteArray& call, const QByteArray& exchange = "057") {
    return "   157  " + date.leftJustified(10) + " 0712     7085 SSB " + call.leftJustified(14) + " 59  59 " +
           exchange.leftJustified(5) + "\r\n";
}

// The gap the eye needs between a caption and the control beside it, in pixels: text that
// ends a pixel before a field or a radio button's circle reads as running into it.
constexpr int kClearance = 3;

// Why a caption does not fit, or nothing when it does. Its text must fit the room its control
// gives it (a button's beside the indicator, a group box's title within the box, a label's
// own width, the province selector's placeholder within its field), stay inside the window
// or box it stands in, and keep kClearance from every control beside it there.
std::optional<QString> misfit(const QWidget& widget) {
    QString text;
    QRect room;  // in the widget's own coordinates
    QRect drawn; // where the text goes, in the coordinates of `holder`; none for a centred one
    const QWidget* holder = widget.parentWidget();
    const QFontMetrics metrics = widget.fontMetrics();
    // One line of text, vertically centred in `in`.
    const auto line = [&](const QRect& in, const QString& shown) {
        return QRect(in.left(), in.center().y() - metrics.height() / 2, metrics.horizontalAdvance(shown),
                     metrics.height());
    };
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text = button->text();
        const auto contents = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                              : qobject_cast<const QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                        : QStyle::SE_PushButtonContents;
        room = button->style()->subElementRect(contents, &option, button);
        // A push button centres its text in its own frame.
        if (!qobject_cast<const QPushButton*>(button))
            drawn = line(room, text).translated(button->pos());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // From where the title starts to as far from the box's right edge.
        room = QRect(label.left(), label.top(), box->width() - 2 * label.left(), label.height());
        drawn = QRect(label.topLeft(), QSize(metrics.horizontalAdvance(text), label.height()));
        holder = box;
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget); combo && combo->lineEdit()) {
        const QLineEdit& edit = *combo->lineEdit();
        text = edit.placeholderText();
        room = edit.rect().adjusted(2, 0, -2, 0);
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget); label && !label->text().isEmpty()) {
        text = label->text();
        room = label->rect();
        drawn = QRect(label->pos(), QSize(metrics.horizontalAdvance(text), label->height()));
    } else {
        return std::nullopt;
    }
    const QString name = QStringLiteral("%1 \"%2\"").arg(widget.objectName(), text);
    const int needed = metrics.horizontalAdvance(text);
    if (needed > room.width())
        return QStringLiteral("%1 needs %2 pixels, has %3").arg(name).arg(needed).arg(room.width());
    if (drawn.isNull())
        return std::nullopt;
    if (!holder->rect().contains(drawn))
        return name + QStringLiteral(" runs out of ") + holder->objectName();
    const QRect kept = drawn.adjusted(-kClearance, 0, kClearance, 0);
    for (const QWidget* other : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &widget && !other->isHidden() && other->geometry().intersects(kept))
            return QStringLiteral("%1 (%2 to %3) runs into %4 (%5 to %6)")
                .arg(name)
                .arg(drawn.left())
                .arg(drawn.right())
                .arg(other->objectName())
                .arg(other->geometry().left())
                .arg(other->geometry().right());
    }
    return std::nullopt;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void polish_captionsAndTextsArePolish();
    void polish_standardDialogsSpeakQtsPolish();
    void polish_warningCountsLinesInPolishPluralForms_data();
    void polish_warningCountsLinesInPolishPluralForms();
    void noLanguage_keepsTheDesignedEnglish();
    void userLanguages_cLocaleWinsOverLanguageAsInGettext();
    void languages_firstThatQuenloSpeaksWins();
    void layout_everyCaptionFitsItsControl_data();
    void layout_everyCaptionFitsItsControl();
    void layout_captionThatTouchesItsNeighbourIsAMisfit();
    void conversion_writesTheSameLogInEveryLanguage();
    void polish_previewCountsTheReasonsInPolishPluralForms();

private:
    QString writeListing(const QByteArray& text) const;
    // Converts `listing` for SQ0QQQ in a window made under `languages`; the log's bytes.
    QByteArray convertIn(const QStringList& languages, const QString& listing);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLanguages::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    useDataFolderIn(m_dir->filePath("data"));
}

void TestLanguages::cleanup() {
    m_dir.reset();
    qunsetenv("LC_ALL");
    qunsetenv("LANGUAGE");
}

QString TestLanguages::writeListing(const QByteArray& text) const {
    const QString path = m_dir->filePath("spdx.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

void TestLanguages::polish_captionsAndTextsArePolish() {
    const quenlo::text::Translations translations(kPolish, kTranslations);
    QCOMPARE(translations.language(), QLocale::Polish);
    FakeDialogs dialogs;
    TForm1 form(dialogs);
    QCOMPARE(control<QLabel>(form, "Label4")->text(), QString("Znak wywoławczy"));
    QCOMPARE(control<QGroupBox>(form, "GroupBox3")->title(), QString("Plik źródłowy"));
    QCOMPARE(control<QPushButton>(form, "Button3")->text(), QString("Konwertuj"));
    // The same English word in two groups, two Polish ones.
    QCOMPARE(control<QRadioButton>(form, "RadioButton5")->text(), QString("Jeden"));
    QCOMPARE(control<QRadioButton>(form, "RadioButton12")->text(), QString("1"));
    QCOMPARE(control<QComboBox>(form, "ComboBox4")->lineEdit()->placeholderText(),
             QString("Wybierz województwo"));
    // The province items are Polish already and stay as the design has them.
    QCOMPARE(control<QComboBox>(form, "ComboBox4")->itemText(11), QString("R - Mazowieckie"));

    // A rule's message box, and Qt's own dialogs in Qt's Polish.
    QTest::mouseClick(control<QPushButton>(form, "Button4"), Qt::LeftButton);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].caption, QString("Informacja"));
    QVERIFY2(dialogs.messages[0].text.startsWith("Program logujący"), qPrintable(dialogs.messages[0].text));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Anuluj"));
    // An entry rule, worded from what the engine reports.
    QTest::mouseClick(control<QPushButton>(form, "Button3"), Qt::LeftButton);
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages[1].caption, QString("Błąd"));
    QCOMPARE(dialogs.messages[1].text,
             QString("Wpisz używany znak!\nWszystkie oznaczone pola muszą być wypełnione!"));
    // The general error box: what failed and why, the file's name and the system's words as they are.
    quenlo::gui::reportFailure(dialogs, &form,
                               quenlo::IoError(quenlo::IoFailure::SystemError, quenlo::FileAction::Write,
                                               "/logi/sq0qqq.cbr", quenlo::IoCause::SystemWords, 28,
                                               "No space left on device"));
    QCOMPARE(dialogs.messages[2].caption, QString("Quenlo"));
    QCOMPARE(dialogs.messages[2].text,
             QString("Błąd wejścia-wyjścia 28.\nNie można zapisać %1: No space left on device")
                 .arg(QDir::toNativeSeparators("/logi/sq0qqq.cbr")));

    TForm9 preview;
    const QStringList columns = {"Łączności", "Duplikaty", "Punkty", "Mnożniki"};
    QTableWidget& table = *control<QTableWidget>(preview, "ScoreTable");
    for (int column = 0; column < table.columnCount(); ++column)
        QCOMPARE(table.horizontalHeaderItem(column)->text(), columns[column]);
    QCOMPARE(table.verticalHeaderItem(table.rowCount() - 1)->text(), QString("Razem"));
}

void TestLanguages::polish_standardDialogsSpeakQtsPolish() {
    const quenlo::text::Translations translations(kPolish, kTranslations);
    quenlo::gui::QtDialogs dialogs;
    QString title;
    QStringList filters;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        dialog->reject();
    });
    FakeDialogs fake;
    TForm1 form(fake);
    (void)dialogs.openFileName(&form, {"Pliki TXT (*.TXT)", "Wszystkie pliki (*)"}, QString());
    QCOMPARE(title, QString("Otwórz"));
    QCOMPARE(filters, (QStringList{"Pliki TXT (*.TXT)", "Wszystkie pliki (*)"}));

    QStringList buttons;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    (void)dialogs.warningBox(&form, "Ostrzeżenie", "1 wiersz", "wiersz 1: x", "Konwertuj mimo to", "Anuluj");
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Anuluj", "Konwertuj mimo to", "Pokaż szczegóły..."}));
}

void TestLanguages::polish_warningCountsLinesInPolishPluralForms_data() {
    QTest::addColumn<int>("flawedLines");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("one")
        << 1 << "1 wiersz listingu nie zostanie odczytany jako poprawna łączność przy sprawdzaniu logu:";
    QTest::newRow("two to four") << 2
                                 << "2 wiersze listingu nie zostaną odczytane jako poprawne łączności przy "
                                    "sprawdzaniu logu:";
    QTest::newRow("five and more")
        << 5
        << "5 wierszy listingu nie zostanie odczytanych jako poprawne łączności przy "
           "sprawdzaniu logu:";
    QTest::newRow("twenty-two") << 22
                                << "22 wiersze listingu nie zostaną odczytane jako poprawne łączności przy "
                                   "sprawdzaniu logu:";
}

void TestLanguages::polish_warningCountsLinesInPolishPluralForms() {
    QFETCH(int, flawedLines);
    QFETCH(QString, firstLine);
    QByteArray listing = qsoLine("2004-04-04", "QQ1AAA");
    for (int i = 0; i < flawedLines; ++i)
        listing += qsoLine("", "");
    const QString path = writeListing(listing);

    const quenlo::text::Translations translations(kPolish, kTranslations);
    FakeDialogs dialogs;
    dialogs.proceedOnWarning = false;
    TForm1 form(dialogs);
    QTest::keyClicks(control<QLineEdit>(form, "Edit1"), "DL1ABC");
    control<QLineEdit>(form, "Edit2")->setText("Jan Kowalski");
    control<QLineEdit>(form, "Edit4")->setText("ul. Prosta 1");
    control<QLineEdit>(form, "Edit9")->setText(path);
    QTest::mouseClick(control<QPushButton>(form, "Button3"), Qt::LeftButton);

    QCOMPARE(dialogs.warnings.size(), 1);
    const FakeDialogs::Warning& warning = dialogs.warnings[0];
    QCOMPARE(warning.caption, QString("Ostrzeżenie"));
    QCOMPARE(warning.text.section('\n', 0, 0), firstLine);
    QCOMPARE(warning.text.section('\n', 1, 1), QString("wiersz 2: brak znaku korespondenta"));
    QCOMPARE(warning.proceed, QString("Konwertuj mimo to"));
    QCOMPARE(warning.cancel, QString("Anuluj"));
}

void TestLanguages::noLanguage_keepsTheDesignedEnglish() {
    const quenlo::text::Translations translations({}, kTranslations);
    QCOMPARE(translations.language(), QLocale::English);
    FakeDialogs dialogs;
    TForm1 form(dialogs);
    QCOMPARE(control<QLabel>(form, "Label4")->text(), QString("Used call"));
    QCOMPARE(control<QPushButton>(form, "Button3")->text(), QString("Convert"));
    QCOMPARE(control<QRadioButton>(form, "RadioButton12")->text(), QString("Single"));
    QCOMPARE(control<QComboBox>(form, "ComboBox4")->lineEdit()->placeholderText(),
             QString("Choose your province"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
}

void TestLanguages::userLanguages_cLocaleWinsOverLanguageAsInGettext() {
#ifdef Q_OS_WIN
    QSKIP("Windows gives the display languages of its settings; it reads no locale variables");
#endif
    // A script's LC_ALL=C keeps the texts as written, whatever LANGUAGE asks.
    qputenv("LC_ALL", "C");
    qputenv("LANGUAGE", "pl");
    QCOMPARE(quenlo::text::userLanguages(), QStringList());
    qputenv("LC_ALL", "POSIX");
    QCOMPARE(quenlo::text::userLanguages(), QStringList());
}

void TestLanguages::languages_firstThatQuenloSpeaksWins() {
    // English anywhere before Polish keeps the texts as written.
    {
        const quenlo::text::Translations english({"en-GB", "pl-PL"}, kTranslations);
        QCOMPARE(english.language(), QLocale::English);
    }
    // A language Quenlo does not speak is passed over for the next.
    const quenlo::text::Translations polish({"de-DE", "pl-PL"}, kTranslations);
    QCOMPARE(polish.language(), QLocale::Polish);
}

void TestLanguages::layout_everyCaptionFitsItsControl_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("English") << QStringList();
    QTest::newRow("Polish") << kPolish;
}

void TestLanguages::layout_everyCaptionFitsItsControl() {
    QFETCH(QStringList, languages);
    const quenlo::text::Translations translations(languages, kTranslations);
    FakeDialogs dialogs;
    TForm1 form(dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The selector shows for a home call, over the place where the CheckLog box ends.
    QTest::keyClicks(control<QLineEdit>(form, "Edit1"), "SP5ABC");
    QStringList misfits;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (const std::optional<QString> why = misfit(*widget))
            misfits << *why;
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    // The window keeps its designed size.
    QCOMPARE(form.size(), QSize(575, 418));
}

// Where the fields stood before: "Country" a pixel or two from its field, "Three" from the
// circle of "Single". Nothing overlaps, and both read as running into their neighbour.
void TestLanguages::layout_captionThatTouchesItsNeighbourIsAMisfit() {
    FakeDialogs dialogs;
    TForm1 form(dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    control<QWidget>(form, "Edit6")->move(64, 240);
    control<QWidget>(form, "RadioButton11")->move(46, 16);
    control<QWidget>(form, "RadioButton12")->move(94, 16);
    const std::optional<QString> country = misfit(*control<QWidget>(form, "Label13"));
    QVERIFY(country);
    QVERIFY2(country->contains("runs into Edit6"), qPrintable(*country));
    const std::optional<QString> three = misfit(*control<QWidget>(form, "RadioButton11"));
    QVERIFY(three);
    QVERIFY2(three->contains("runs into RadioButton12"), qPrintable(*three));
}

QByteArray TestLanguages::convertIn(const QStringList& languages, const QString& listing) {
    const quenlo::text::Translations translations(languages, kTranslations);
    FakeDialogs dialogs;
    TForm1 form(dialogs);
    QTest::keyClicks(control<QLineEdit>(form, "Edit1"), "SQ0QQQ");
    auto* selector = control<QComboBox>(form, "ComboBox4");
    selector->setCurrentIndex(selector->findText("R - Mazowieckie"));
    control<QLineEdit>(form, "Edit2")->setText("Łukasz Żółć");
    control<QLineEdit>(form, "Edit4")->setText("ul. Prosta 1");
    control<QLineEdit>(form, "Edit7")->setText("1234");
    QTest::mouseClick(control<QRadioButton>(form, "RadioButton9"), Qt::LeftButton);
    control<QLineEdit>(form, "Edit9")->setText(listing);
    QTest::mouseClick(control<QPushButton>(form, "Button3"), Qt::LeftButton);
    const QString log = QDir(m_dir->path()).filePath("sq0qqq.cbr");
    const QByteArray bytes = contentOf(log);
    QFile::remove(log);
    return bytes;
}

void TestLanguages::conversion_writesTheSameLogInEveryLanguage() {
    const QString listing = m_dir->filePath("spdx.txt");
    QVERIFY(QFile::copy(QUENLO_TEST_DATA "/home_phone.txt", listing));
    const QByteArray english = convertIn({}, listing);
    QVERIFY2(english.startsWith("START-OF-LOG: 2.0\r\n"), english.constData());
    QVERIFY(english.contains("SOAPBOX: Converted to Cabrillo by Quenlo for the SPDX Contest\r\n"));
    QCOMPARE(convertIn(kPolish, listing), english);
}

void TestLanguages::polish_previewCountsTheReasonsInPolishPluralForms() {
    // A foreign station's CW log: two duplicates of its first QSO, and five QSOs on no band.
    const auto cw = [](const QByteArray& date, const QByteArray& kHz, const QByteArray& call) {
        return "   157  " + date.leftJustified(10) + " 0712 " + kHz.rightJustified(8) + " CW  " +
               call.leftJustified(14) + "599 599 R     \r\n";
    };
    QByteArray listing =
        cw("2004-04-04", "7025", "SP5ABC") + cw("", "7030", "SP5ABC") + cw("", "7035", "sp5abc");
    for (int i = 0; i < 5; ++i)
        listing += cw("", "10100", "SP6AA" + QByteArray::number(i));
    const QString path = writeListing(listing);

    const quenlo::text::Translations translations(kPolish, kTranslations);
    FakeDialogs dialogs;
    TForm1 form(dialogs);
    TForm9 preview;
    form.setPreview(&preview);
    QTest::keyClicks(control<QLineEdit>(form, "Edit1"), "DL9ZZZ");
    control<QLineEdit>(form, "Edit2")->setText("Hans Meyer");
    control<QLineEdit>(form, "Edit4")->setText("Hauptstr. 1");
    QTest::mouseClick(control<QRadioButton>(form, "RadioButton8"), Qt::LeftButton);
    control<QLineEdit>(form, "Edit9")->setText(path);
    QTest::mouseClick(control<QPushButton>(form, "Button3"), Qt::LeftButton);

    QVERIFY(preview.isVisible());
    QCOMPARE(control<QPushButton>(preview, "DuplicateReason")->text(), QString("2 duplikaty"));
    QCOMPARE(control<QPushButton>(preview, "NoBandReason")->text(),
             QString("5 łączności poza pasmami zawodów"));
    QVERIFY(control<QPushButton>(preview, "NoBandReason")->toolTip().startsWith("Zaznacz następny wiersz"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
