#pragma once

#include "contest/contest_entry.h"
#include "source/listing_check.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TForm1;
}
namespace quenlo {
class ContestScore;
class UnscoredQsos;
} // namespace quenlo
namespace quenlo::data {
struct CountryFileChoice;
}
namespace quenlo::gui {
class Dialogs;
class ListingFindings;
class StationSettings;
} // namespace quenlo::gui
class QKeyEvent;
class QPushButton;
class TForm9;

// The main window: the operator's station data, the category panel, the source listing
// and the commands Convert, Browse, Country file..., Info and Exit. The controls are the
// entry; nothing is copied out of them until Convert.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // With the platform's own message windows and file dialog.
    explicit TForm1(QWidget* parent = nullptr);
    // With message windows and the file dialog behind `dialogs`, which must outlive the window.
    explicit TForm1(quenlo::gui::Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // Where Convert shows the written file; without one, Convert ends after its message.
    void setPreview(TForm9* preview);

    // Restores the station data and the chosen country file kept in `settings` now, and
    // keeps the window's there after every conversion that writes its file. Without one
    // nothing is read or kept. `settings` must outlive the window.
    void keepStationDataIn(quenlo::gui::StationSettings& settings);

    // The entry as the controls hold it now: texts as Windows-1250 bytes, paths in the
    // platform's own encoding, the soapbox as the memo displays its lines.
    [[nodiscard]] quenlo::ContestEntry gatherEntry() const;

    // Takes `path` as the source listing, as a confirmed Browse does: it fills the source
    // field, in the platform's form, and the next open-file dialog starts on it. For a
    // listing named on the command line or dropped on the window.
    void takeSourceFile(const QString& path);

    // The country file the operator chose with Country file...; empty when Convert searches
    // for one (quenlo::data::loadCountryFile).
    [[nodiscard]] const QString& countryFile() const { return m_countryFile; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TForm1(std::unique_ptr<quenlo::gui::Dialogs> ownDialogs, QWidget* parent);

    void FormCreate();
    void fitCaptions();
    void connectCommand(QPushButton* button, void (TForm1::*handler)());

    void Edit1Change();
    // True when the key is discarded.
    bool Edit7KeyPress(const QKeyEvent& key) const;
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // With findings of the listing's check, the operator decides in a warning box whether the
    // log that was written from it goes into place. True to go on.
    bool listingAccepted(const quenlo::gui::ListingFindings& findings);
    // The country file that the entry's score needs: read only for a home station's CW or
    // phone log, which alone asks where its worked calls are.
    [[nodiscard]] quenlo::data::CountryFileChoice countryFileFor(const quenlo::ContestEntry& entry) const;
    // Where the score field asks for a score that needs the country file, and none can be
    // read, the operator decides in a warning box, before the log goes into place, whether the
    // field goes into the log as it stands. True to go on.
    bool scoreWithoutCountryFileAccepted(const quenlo::ContestEntry& entry, const quenlo::ContestScore& score,
                                         const quenlo::data::CountryFileChoice& countries);
    void Button4Click();
    void CountryFileButtonClick();
    void takeCountryFile(const QString& path);
    // The button's tip says what Convert would find now.
    void showCountryFileInUse();

    // The option panel's handlers (Unit1Options.cpp).
    void connectOptionHandlers();
    void CheckBox7Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void RadioButton11Click();
    void RadioButton12Click();

    std::unique_ptr<quenlo::gui::Dialogs> m_ownDialogs;
    quenlo::gui::Dialogs* m_dialogs;
    std::unique_ptr<Ui::TForm1> m_ui;
    TForm9* m_preview = nullptr;
    quenlo::gui::StationSettings* m_stationSettings = nullptr;
    // The open-file dialog opens on the last file the operator confirmed.
    QString m_lastSourceFile;
    QString m_countryFile;
    // Moved onto its screen at its first show (quenlo::gui::fitOnScreen).
    bool m_placed = false;
};
