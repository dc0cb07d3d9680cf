#pragma once

// quenlo-convert's options, and how the entry is read from them as the window's fields would
// hold it. Every text here is in the user's language (ConvertCommand's translation context).

#include "quenlo_engine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <array>
#include <optional>

namespace quenlo::cli {

// The help text after the usage line and before the options.
[[nodiscard]] QString commandDescription();

// Every option of the command, with its help text. Made once the translations are installed.
struct Options {
    Options();

    QCommandLineOption call;
    QCommandLineOption score;
    QCommandLineOption name;
    QCommandLineOption email;
    QCommandLineOption street;
    QCommandLineOption city;
    QCommandLineOption country;
    QCommandLineOption operators;
    QCommandLineOption soapbox;
    QCommandLineOption operatorClass;
    QCommandLineOption checkLog;
    QCommandLineOption mode;
    QCommandLineOption bands;
    QCommandLineOption power;
    QCommandLineOption band;
    QCommandLineOption province;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption check;
    QCommandLineOption summary;
    QCommandLineOption explain;
    QCommandLineOption cty;

    // Every option of the entry. Each but --mode makes a --check convert as well: --mode
    // only tells the check how the entry reads its mode codes.
    [[nodiscard]] std::array<const QCommandLineOption*, 16> entryOptions() const {
        return {&call,    &score,         &name,     &email, &street, &city,  &country, &operators,
                &soapbox, &operatorClass, &checkLog, &mode,  &bands,  &power, &band,    &province};
    }
    // The entry options that only the file needs: each makes a --summary convert as well.
    [[nodiscard]] std::array<const QCommandLineOption*, 7> fileOnlyOptions() const {
        return {&name, &email, &street, &city, &country, &operators, &soapbox};
    }
};

// The category options and bands into `entry`; a usage message for a word an option does not take.
[[nodiscard]] std::optional<QString> readCategory(const QCommandLineParser& parser, const Options& options,
                                                  ContestEntry& entry);

// The engine's first conflict of the category options, in the options' own words.
[[nodiscard]] std::optional<QString> refusedCombination(const ContestEntry& entry);

// The call sign and the claimed score as the window's fields would hold them once typed.
void readCallAndScore(const QCommandLineParser& parser, const Options& options, ContestEntry& entry);

// The texts as the window's fields would hold them once typed; a usage message for a claimed
// score or a province that the window's fields would not hold.
[[nodiscard]] std::optional<QString> readTexts(const QCommandLineParser& parser, const Options& options,
                                               ContestEntry& entry);

} // namespace quenlo::cli
