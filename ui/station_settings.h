#pragma once

#include <QSettings>

#include <memory>

namespace Ui {
class TForm1;
}

namespace quenlo::gui {

// What the main window keeps from one launch to the next: the station data (call sign,
// name, e-mail, the three address lines, operators), the option panel's choices (operator,
// mode, band scope, power, band boxes), the province selector's text and the country file
// the operator chose (none kept: the search finds one). The claimed
// score, the source listing, the soapbox and CheckLog belong to one contest's log and are
// never kept: reused silently they would put last year's words on this year's log.
//
// Every value is read on its own: one of the wrong type, or a choice this program does not
// know, is skipped and the rest are restored. Nothing here ever stops the program; a store
// that cannot be read or written is reported on stderr and otherwise ignored.
class StationSettings {
public:
    // Keeps its values in `store`: the operator's own from userStore(), or one of a test's.
    explicit StationSettings(std::unique_ptr<QSettings> store);
    ~StationSettings();

    // The operator's store in the platform's native place for organisation and application
    // "Quenlo": $XDG_CONFIG_HOME/Quenlo/Quenlo.conf, HKEY_CURRENT_USER\Software\Quenlo\Quenlo.
    [[nodiscard]] static std::unique_ptr<QSettings> userStore();

    // Puts what was kept into the window's controls. The panel's choices are replayed as
    // clicks through its own handlers, so that the panel ends in a state its interlocks
    // allow; when that cannot reach the kept choices, the panel stays as it was.
    void restore(Ui::TForm1& ui);
    // The country file that was kept; empty when none was, or when what was kept is no text.
    [[nodiscard]] QString countryFile() const;
    // Keeps what the controls hold now and the chosen country file (empty for none), and
    // writes it out at once.
    void keep(const Ui::TForm1& ui, const QString& countryFile);
    // Deletes everything kept.
    void forget();

    [[nodiscard]] QSettings& store() { return *m_store; }

private:
    std::unique_ptr<QSettings> m_store;
};

} // namespace quenlo::gui
