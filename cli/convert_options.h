#pragma once

// quenlo-convert's options, and how the entry is read from them as the window's fields would
// hold it.

#include "contest_entry.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <array>
#include <optional>

namespace quenlo::cli {

// What --help says after the usage line.
inline constexpr char kDescription[] =
    "\n"
    "Converts the ASCII listing that a contest logger saves for the SPDX Contest into a\n"
    "Cabrillo log, as Quenlo's window does. The log is written beside the listing, named\n"
    "after the call sign with the extension .cbr, and its path is printed.\n"
    "\n"
    "With --check, reports every listing line that a log checker would drop or misread,\n"
    "one a line as LISTING:LINE: message. With no entry option besides --mode, it only\n"
    "checks and writes nothing; with entry options, the findings go to stderr and the log\n"
    "is written as well.\n"
    "\n"
    "The claimed score is computed from the listing by the contest's rules when --score is\n"
    "0 or not given; a home station's score needs the country file (cty.csv). With\n"
    "--summary, prints the QSOs, duplicates, points and multipliers by band and the claimed\n"
    "score, and writes nothing; with any of --name, --email, --street, --city, --country,\n"
    "--operators or --soapbox, the log is written as well and the summary goes to stderr.\n"
    "With --explain as well, a line LISTING:LINE: scores nothing: follows the summary for\n"
    "each QSO that scores nothing, with every reason why.\n"
    "\n"
    "Only regular files are read: a folder, a pipe or a device as the listing or the country\n"
    "file is refused before a byte of it is read.\n"
    "\n"
    "Exit status: 0 written, checked clean or summed up; 1 entry problem, or findings of a\n"
    "check alone; 2 usage error; 3 I/O failure (a listing or a country file named with --cty\n"
    "that cannot be read, a listing that changed while it was checked, a log that cannot be\n"
    "written, or output that cannot be written).";

// The help of --band, which names the bands.
[[nodiscard]] QString bandOptionHelp();

struct Options {
    QCommandLineOption call{"call",
                            "Call sign used in the contest; taken in upper case. 3 to 13 letters A to Z, "
                            "digits and \"/\", with a letter and a digit among them.",
                            "CALL"};
    QCommandLineOption score{"score", "Claimed score, digits only; 0 when not given, as in the window.",
                             "SCORE", "0"};
    QCommandLineOption name{"name", "Name and surname.", "NAME"};
    QCommandLineOption email{"email", "E-mail address.", "ADDRESS"};
    QCommandLineOption street{"street", "First address line.", "STREET"};
    QCommandLineOption city{"city", "Second address line; left out when empty.", "CITY"};
    QCommandLineOption country{"country", "Third address line; left out when empty.", "COUNTRY"};
    QCommandLineOption operators{
        "operators", "Calls of all operators, separated by blanks; needed with --operator multi.", "CALLS"};
    QCommandLineOption soapbox{"soapbox", "One soapbox line; repeat it for more lines.", "TEXT"};
    QCommandLineOption operatorClass{"operator", "Operator class: single (the default) or multi.", "CLASS"};
    QCommandLineOption checkLog{"checklog", "Send the log as a check log: the category is CHECKLOG."};
    QCommandLineOption mode{"mode",
                            "Mode: rtty (the RTTY contest), or mixed (the default), cw or phone (the CW/SSB "
                            "contest).",
                            "MODE"};
    QCommandLineOption bands{"bands", "Band scope: all (the default), three or single.", "SCOPE"};
    QCommandLineOption power{"power", "Power: high (the default), low or qrp.", "POWER"};
    QCommandLineOption band{"band", bandOptionHelp(), "BAND"};
    QCommandLineOption province{
        "province",
        "Province of a home station, required for a call sign starting SN, SO, SP, SQ, "
        "SR, 3Z or HF: an item of the window's list such as \"R - Mazowieckie\", its "
        "letter alone (\"R\") or its name (\"Mazowieckie\"), in either case. Its letter "
        "goes into every QSO line.",
        "PROVINCE"};
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the version and exit."};
    QCommandLineOption check{"check", "Check the listing for lines a log checker would drop or misread."};
    QCommandLineOption summary{"summary",
                               "Print the QSOs, duplicates, points and multipliers by band and the claimed "
                               "score; needs --call."};
    QCommandLineOption explain{"explain",
                               "With --summary: after the summary, a line for each QSO that scores nothing, "
                               "LISTING:LINE: scores nothing: and why."};
    QCommandLineOption cty{"cty",
                           "The country file (cty.csv) that places a home station's worked calls; by default "
                           "cty.csv in Quenlo's data folder, else the system's.",
                           "FILE"};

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

// The engine's first conflict of the category options, in the options' own words.
[[nodiscard]] std::optional<QString> refusedCombination(const ContestEntry& entry);

// The category options and bands; a usage message for a word an option does not take.
[[nodiscard]] std::optional<QString> readCategory(const QCommandLineParser& parser, const Options& options,
                                                  ContestEntry& entry);

// The call sign and the claimed score as the window's fields would hold them once typed.
void readCallAndScore(const QCommandLineParser& parser, const Options& options, ContestEntry& entry);

// The texts as the window's fields would hold them once typed; a usage message for a claimed
// score or a province that the window's fields would not hold.
[[nodiscard]] std::optional<QString> readTexts(const QCommandLineParser& parser, const Options& options,
                                               ContestEntry& entry);

} // namespace quenlo::cli
