#include "station_settings.h"

#include "option_panel.h"
#include "ui_Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>
#include <optional>
#include <vector>

namespace quenlo::gui {
namespace {

Q_LOGGING_CATEGORY(lcStationSettings, "quenlo.settings")

struct TextField {
    const char* key;
    QLineEdit* Ui::TForm1::*edit;
};

const TextField kTextFields[] = {
    {"Station/CallSign", &Ui::TForm1::Edit1},  {"Station/Name", &Ui::TForm1::Edit2},
    {"Station/Email", &Ui::TForm1::Edit3},     {"Station/Street", &Ui::TForm1::Edit4},
    {"Station/City", &Ui::TForm1::Edit5},      {"Station/Country", &Ui::TForm1::Edit6},
    {"Station/Operators", &Ui::TForm1::Edit8},
};
constexpr char kProvinceKey[] = "Station/Province";
constexpr char kCountryFileKey[] = "CountryFile";

// The band box's key: kept by the band's name.
QString keyOf(const BandBox& box) {
    const std::string_view name = infoOf(box.band).name;
    return QLatin1String(kBandsKey) + QLatin1Char('/') +
           QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

// What the panel says of the category, CheckLog aside: the checked button of each group in
// the order of kOptionGroups, and the marks of the band boxes.
struct PanelChoices {
    std::array<QRadioButton*, kOptionGroups.size()> checked{};
    std::array<bool, kBandBoxes.size()> marks{};
    bool operator==(const PanelChoices&) const = default;
};

PanelChoices choicesOf(const Ui::TForm1& ui) {
    PanelChoices choices;
    for (std::size_t group = 0; group < kOptionGroups.size(); ++group)
        for (const OptionButton& button : kOptionGroups[group].buttons)
            if ((ui.*button.widget)->isChecked())
                choices.checked[group] = ui.*button.widget;
    for (std::size_t band = 0; band < kBandBoxes.size(); ++band)
        choices.marks[band] = (ui.*kBandBoxes[band].widget)->isChecked();
    return choices;
}

// Everything the handlers may change on the panel, to put it back as it was without
// running them.
class PanelSnapshot {
public:
    explicit PanelSnapshot(const Ui::TForm1& ui) {
        for (QAbstractButton* button : ui.GroupBox1->findChildren<QAbstractButton*>())
            m_buttons.push_back({button, button->isChecked(), button->isEnabled(), button->isHidden(),
                                 button->focusPolicy()});
    }

    void putBack() const {
        for (const Button& saved : m_buttons) {
            const QSignalBlocker quiet(saved.button);
            // A radio button leaves its group only when another one of it is checked.
            if (saved.checked || !saved.button->autoExclusive())
                saved.button->setChecked(saved.checked);
            saved.button->setEnabled(saved.enabled);
            saved.button->setHidden(saved.hidden);
            saved.button->setFocusPolicy(saved.focusPolicy);
        }
    }

private:
    struct Button {
        QAbstractButton* button;
        bool checked;
        bool enabled;
        bool hidden;
        Qt::FocusPolicy focusPolicy;
    };
    std::vector<Button> m_buttons;
};

// Clicks the panel towards `target` as the operator would: a disabled control takes no
// click, and a click on a checked radio button runs no handler.
void replay(const Ui::TForm1& ui, const PanelChoices& target) {
    // The band boxes take marks only while a band scope offers them. From start-up, Three
    // does, and All then gives back the start-up panel with the marks kept.
    if (choicesOf(ui).marks != target.marks) {
        optionButton<BandScope::ThreeBands>(ui).click();
        for (std::size_t band = 0; band < kBandBoxes.size(); ++band)
            if ((ui.*kBandBoxes[band].widget)->isChecked() != target.marks[band])
                (ui.*kBandBoxes[band].widget)->click();
        optionButton<BandScope::AllBands>(ui).click();
    }
    for (QRadioButton* button : target.checked)
        button->click();
}

} // namespace

StationSettings::StationSettings(std::unique_ptr<QSettings> store) : m_store(std::move(store)) {}

StationSettings::~StationSettings() = default;

std::unique_ptr<QSettings> StationSettings::userStore() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Quenlo"), QStringLiteral("Quenlo"));
}

namespace {

std::optional<QString> textValue(const QSettings& store, QAnyStringView key) {
    const QVariant value = store.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// Text formats hold a flag as "true" or "false"; other stores may hold a real one.
std::optional<bool> flagValue(const QSettings& store, QAnyStringView key) {
    const QVariant value = store.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const std::optional<QString> text = textValue(store, key);
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

} // namespace

void StationSettings::restore(Ui::TForm1& ui) {
    for (const TextField& field : kTextFields)
        if (const std::optional<QString> text = textValue(*m_store, QLatin1String(field.key)))
            // The call field holds a call sign in upper case however it gets there.
            (ui.*field.edit)->setText(field.edit == &Ui::TForm1::Edit1 ? text->toUpper() : *text);
    if (const std::optional<QString> province = textValue(*m_store, QLatin1String(kProvinceKey))) {
        const int item = ui.ComboBox4->findText(*province);
        if (item >= 0)
            ui.ComboBox4->setCurrentIndex(item);
        else
            ui.ComboBox4->setEditText(*province);
    }

    // Known only once something was read. What could be read is restored all the same.
    if (m_store->status() != QSettings::NoError)
        qCWarning(lcStationSettings).noquote()
            << "Cannot read all of" << m_store->fileName() << "- what can be read is restored";

    // Choices that were not kept, or not readable, stay as the panel has them.
    PanelChoices target = choicesOf(ui);
    for (std::size_t group = 0; group < kOptionGroups.size(); ++group)
        if (const std::optional<QString> name =
                textValue(*m_store, QLatin1String(kOptionGroups[group].keptKey)))
            for (const OptionButton& button : kOptionGroups[group].buttons)
                if (*name == QLatin1String(button.keptName))
                    target.checked[group] = ui.*button.widget;
    for (std::size_t band = 0; band < kBandBoxes.size(); ++band)
        if (const std::optional<bool> marked = flagValue(*m_store, keyOf(kBandBoxes[band])))
            target.marks[band] = *marked;
    if (target == choicesOf(ui))
        return;

    const PanelSnapshot startUp(ui);
    replay(ui, target);
    if (choicesOf(ui) != target) {
        qCWarning(lcStationSettings) << "The kept category is not one the panel offers; it starts as usual";
        startUp.putBack();
    }
}

QString StationSettings::countryFile() const {
    return textValue(*m_store, QLatin1String(kCountryFileKey)).value_or(QString());
}

void StationSettings::keep(const Ui::TForm1& ui, const QString& countryFile) {
    for (const TextField& field : kTextFields)
        m_store->setValue(QLatin1String(field.key), (ui.*field.edit)->text());
    m_store->setValue(QLatin1String(kProvinceKey), ui.ComboBox4->currentText());
    const PanelChoices choices = choicesOf(ui);
    for (std::size_t group = 0; group < kOptionGroups.size(); ++group)
        for (const OptionButton& button : kOptionGroups[group].buttons)
            if (ui.*button.widget == choices.checked[group])
                m_store->setValue(QLatin1String(kOptionGroups[group].keptKey),
                                  QLatin1String(button.keptName));
    for (std::size_t band = 0; band < kBandBoxes.size(); ++band)
        m_store->setValue(keyOf(kBandBoxes[band]), choices.marks[band]);
    // No key at all rather than an empty path: the next launch searches, as this one did.
    if (countryFile.isEmpty())
        m_store->remove(QLatin1String(kCountryFileKey));
    else
        m_store->setValue(QLatin1String(kCountryFileKey), countryFile);
    m_store->sync();
    // Not the conversion's failure: the log is written all the same.
    if (m_store->status() == QSettings::AccessError)
        qCWarning(lcStationSettings).noquote() << "Cannot keep the station data in" << m_store->fileName();
}

void StationSettings::forget() {
    m_store->clear();
    m_store->sync();
    // A file-based store goes altogether rather than stay behind empty.
    const QFileInfo file(m_store->fileName());
    if (file.isFile() && !QFile::remove(file.filePath()))
        qCWarning(lcStationSettings).noquote() << "Cannot delete" << m_store->fileName();
}

} // namespace quenlo::gui
