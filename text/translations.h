#pragma once

// The language of both programs' texts: the user's, where Quenlo speaks it. The texts are
// written in English; a language of its own comes as a Qt Linguist file turned into
// quenlo_<language>.qm, which the programs find beside themselves, with Qt's own
// translation of its dialogs (qtbase_<language>.qm) beside it or in the system's Qt.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace quenlo::text {

// The user's languages, most wanted first, as the system names them ("pl-PL"). On POSIX
// systems, as GNU gettext has it: empty (the texts as written) where the messages locale
// (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX, whatever LANGUAGE asks, so that a
// script's LC_ALL=C gets the same bytes everywhere; else the system's list, which follows
// LANGUAGE. Elsewhere the system's list. One file per platform: user_languages_posix.cpp
// and user_languages_windows.cpp.
[[nodiscard]] QStringList userLanguages();

// The folder of Quenlo's .qm files, found from the program's own place: "translations"
// beside it (the Windows packages), else ../share/quenlo/translations (an installation
// under /usr or /usr/local, and the build folder). Empty when neither is there.
[[nodiscard]] QString translationsFolder();

// Quenlo's and Qt's texts in the first of `languages` that Quenlo speaks, for as long as it
// lives: installed into the running application when made, taken out again when destroyed.
// English, the language the texts are written in, ends the search as well as a language
// whose quenlo_<language>.qm is in `folder`; a language with neither is passed over, and
// with none left the texts stay as written. Qt's qtbase_<language>.qm is taken from `folder`,
// else from the system Qt's translations. Needs the application object.
class Translations {
public:
    explicit Translations(const QStringList& languages, const QString& folder = translationsFolder());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language chosen; QLocale::English when the texts stay as written.
    [[nodiscard]] QLocale::Language language() const { return m_language; }

private:
    QTranslator m_quenlo;
    QTranslator m_qt;
    QLocale::Language m_language = QLocale::English;
};

// Whether every text is as written, in English: no Translations of another language lives.
// A terminal tool that prints a million findings may then print the engine's own words,
// which are the same bytes, without wording each through Qt.
[[nodiscard]] bool textsAsWritten();

} // namespace quenlo::text
