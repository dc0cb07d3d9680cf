#pragma once

// Every text that the windows show besides their control captions (those live in the .ui
// files), in English, marked for translation in the context kContext: shown() and counted()
// give them in the user's language. What goes into the Cabrillo file is none of them.

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace quenlo::gui::texts {

// The translators' name for the texts of this table.
inline constexpr char kContext[] = "quenlo::gui::texts";

// The application's title: names the program and captions the general error box. A name,
// the same in every language.
inline constexpr char kAppTitle[] = "Quenlo";

inline constexpr char kInformationCaption[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Information");
// Title of the standard error dialog that shows an entry problem of the ErrorDialog kind.
inline constexpr char kErrorDialogTitle[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Error");

//: %1 is the path of the written file.
inline constexpr char kSavedAs[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Cabrillo file is saved as:\n%1");

// The general error box: a failure's description (%1) and a full stop, and a second form
// with the detail line that names the file and the cause (%2).
//: The general error box; %1 is the description of what failed.
inline constexpr char kFailure[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "%1.");
//: The general error box; %1 is the description of what failed, %2 names the file and the cause.
inline constexpr char kFailureWithDetail[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "%1.\n%2");

//: %1 is the path of the log that the preview could not read back.
inline constexpr char kCannotOpenFile[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Cannot open file %1");

// The preview's right-click menu; each is followed by its shortcut.
inline constexpr char kCopy[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "&Copy");
inline constexpr char kSelectAll[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Select All");

// The preview's find bar: the label before the search field, and what it says when the
// text occurs nowhere in the log.
inline constexpr char kFindLabel[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Find:");
inline constexpr char kNotFound[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Not found");

// What the province selector shows, greyed, while it holds no province.
inline constexpr char kChooseProvince[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Choose your province");

//: The Info box: its line breaks stay where they are.
inline constexpr char kHelpText[] = QT_TRANSLATE_NOOP(
    "quenlo::gui::texts",
    "The contest logger, used with its module for the SPDX Contest, cannot save\n"
    "the log directly as a Cabrillo file. Save the log as an ASCII file first,\n"
    "then convert that ASCII file into the Cabrillo file with this program.\n"
    "New file is saved with .CBR extension."
    "\n"
    "Use RTTY Mode for SPDX RTTY Contest and all other Modes for SPDX CW/SSB Contest."
    "\n\n"
    "Quenlo version 4.01, April 2004. 73 and good luck in the contest from the Quenlo authors!");

// The warning before a listing with findings is converted. The first line counts listing
// lines, not findings (kOneFlawedLine for one, kFlawedLines for any other number); each
// finding follows as kFindingLine.
inline constexpr char kListingWarningCaption[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Warning");
//: The warning's first line when one line is flawed; %n is 1.
inline constexpr char kOneFlawedLine[] = QT_TRANSLATE_N_NOOP(
    "quenlo::gui::texts", "%n line of the listing will not read as a good QSO at the log check:");
//: The warning's first line; %n is the number of flawed lines.
inline constexpr char kFlawedLines[] = QT_TRANSLATE_N_NOOP(
    "quenlo::gui::texts", "%n lines of the listing will not read as good QSOs at the log check:");
//: %1 is the number of the listing line, %2 what is wrong with it.
inline constexpr char kFindingLine[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "line %1: %2");
//: %1 is the number of findings left out of the warning's text.
inline constexpr char kMoreInDetails[] =
    QT_TRANSLATE_NOOP("quenlo::gui::texts", "... and %1 more in the details.");
//: %1 is the number of findings left out of the details.
inline constexpr char kMoreFindings[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "... and %1 more.");
inline constexpr char kConvertAnyway[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Convert anyway");
inline constexpr char kCancel[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Cancel");

// The preview's summary of the claimed score, under the log: "Claimed score: 14400 = 360
// points × 40 multipliers" from the pieces below (× is U+00D7, written as its UTF-8 bytes),
// and a second line when the log claims another number, the one the operator typed. A score
// that is not computed gets kScoreNotComputed and the reason instead.
//: %1 is the claimed score, %2 its points ("360 points"), %3 its multipliers ("40 multipliers").
inline constexpr char kClaimedScore[] =
    QT_TRANSLATE_NOOP("quenlo::gui::texts", "Claimed score: %1 = %2 \xC3\x97 %3");
inline constexpr char kOnePoint[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n point");
inline constexpr char kPoints[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n points");
inline constexpr char kOneMultiplier[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n multiplier");
inline constexpr char kMultipliers[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n multipliers");
// The RTTY contest's score has a third factor, its continents.
//: The RTTY contest's score; %4 is its continents ("2 continents").
inline constexpr char kClaimedRttyScore[] =
    QT_TRANSLATE_NOOP("quenlo::gui::texts", "Claimed score: %1 = %2 \xC3\x97 %3 \xC3\x97 %4");
inline constexpr char kOneContinent[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n continent");
inline constexpr char kContinents[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n continents");
//: %1 is the claimed score as the operator typed it.
inline constexpr char kClaimedAsTyped[] =
    QT_TRANSLATE_NOOP("quenlo::gui::texts", "The log claims %1, as typed.");
//: %1 says why.
inline constexpr char kScoreNotComputed[] =
    QT_TRANSLATE_NOOP("quenlo::gui::texts", "Claimed score not computed: %1");
// Its table: a row per band (named as in contest_bands.h), the total row, and the columns.
inline constexpr char kTotalRow[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "Total");
inline constexpr const char* kScoreColumns[] = {QT_TRANSLATE_NOOP("quenlo::gui::texts", "QSOs"),
                                                QT_TRANSLATE_NOOP("quenlo::gui::texts", "Duplicates"),
                                                QT_TRANSLATE_NOOP("quenlo::gui::texts", "Points"),
                                                QT_TRANSLATE_NOOP("quenlo::gui::texts", "Multipliers")};

// The question before a log whose claimed score the country file decides, when none can be
// read: %1 why the score needs it, %2 which file and why it cannot be read, %3 what the log
// then claims. Its buttons are kConvertAnyway and kCancel.
//: %1 says why the score needs the country file, %2 which file and why it cannot be read, %3
//: what the log then claims; "Convert anyway", "Cancel" and "Country file..." are the
//: buttons' captions, and CLAIMED-SCORE is the log's own tag.
inline constexpr char kScoreNeedsCountryFile[] = QT_TRANSLATE_NOOP(
    "quenlo::gui::texts",
    "The claimed score cannot be computed: %1.\n%2\n\n"
    "Convert anyway writes CLAIMED-SCORE: %3, as the claimed score field stands. Cancel writes "
    "nothing: choose the country file with Country file... and press Convert again.");

// The preview's buttons under the table, one for each reason a QSO line scores nothing for,
// in the order of quenlo::Reason, shown only for a count that is not 0: the first text of a
// pair for one QSO line, the second for more; %n is the count. Each moves the preview to the
// next QSO line with its reason; its tip names its shortcut (%1), Alt+1 for the first button
// shown, Alt+2 for the second and so on.
inline constexpr char kOneDuplicate[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n duplicate");
inline constexpr char kDuplicates[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n duplicates");
inline constexpr char kOneExchangeMisfit[] =
    QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n exchange that does not fit");
inline constexpr char kExchangeMisfits[] =
    QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n exchanges that do not fit");
inline constexpr char kOneOffCategory[] =
    QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n QSO that the category does not cover");
inline constexpr char kOffCategory[] =
    QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n QSOs that the category does not cover");
inline constexpr char kOneOnNoBand[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n QSO on no contest band");
inline constexpr char kOnNoBand[] = QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n QSOs on no contest band");
inline constexpr char kOneNoPointsByRule[] =
    QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n QSO with no points by the rules");
inline constexpr char kNoPointsByRule[] =
    QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n QSOs with no points by the rules");
inline constexpr char kOneUnplacedCall[] =
    QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n call the country file does not place");
inline constexpr char kUnplacedCalls[] =
    QT_TRANSLATE_N_NOOP("quenlo::gui::texts", "%n calls the country file does not place");
inline constexpr const char* kReasonButtons[][2] = {
    {kOneDuplicate, kDuplicates}, {kOneExchangeMisfit, kExchangeMisfits}, {kOneOffCategory, kOffCategory},
    {kOneOnNoBand, kOnNoBand},    {kOneNoPointsByRule, kNoPointsByRule},  {kOneUnplacedCall, kUnplacedCalls}};
//: %1 is the button's shortcut (Alt+1).
inline constexpr char kReasonButtonTip[] = QT_TRANSLATE_NOOP(
    "quenlo::gui::texts", "Select the next QSO line that scores nothing for this reason (%1)");
// The tip over a QSO line of the preview that scores nothing: %1 is its line in the listing,
// %2 its reasons, one a line, in the words of quenlo-convert --explain.
//: %1 is the QSO's line in the listing, %2 its reasons, one a line.
inline constexpr char kUnscoredTip[] =
    QT_TRANSLATE_NOOP("quenlo::gui::texts", "Line %1 of the listing scores nothing:\n%2");

// The main window's choice of the country file: the dialog's first filter, and the button's
// tip, which names the file a conversion would read, says that the chosen one is gone (and
// that no other is read in its place), or that none is there.
inline constexpr char kCountryFilesFilter[] =
    QT_TRANSLATE_NOOP("quenlo::gui::texts", "Country files (*.csv)");
//: %1 is the path of the country file.
inline constexpr char kCountryFileInUse[] =
    QT_TRANSLATE_NOOP("quenlo::gui::texts", "Country file in use: %1");
//: %1 is the path of the chosen country file, which is no longer there.
inline constexpr char kChosenCountryFileGone[] = QT_TRANSLATE_NOOP(
    "quenlo::gui::texts", "The chosen country file %1 is gone: Convert will use no country file");
//: %1 lists the paths looked at.
inline constexpr char kNoCountryFile[] =
    QT_TRANSLATE_NOOP("quenlo::gui::texts", "No country file: looked for %1");

// The open-file dialog's filter list, first entry selected. Qt needs the patterns in
// parentheses; "*" rather than "*.*" so that files without an extension are listed too.
// A logger's listing, an ADIF file or another logger's Cabrillo log: Quenlo reads each.
inline constexpr char kTxtFilesFilter[] = QT_TRANSLATE_NOOP(
    "quenlo::gui::texts", "Listings, ADIF files and Cabrillo logs (*.txt *.adi *.adif *.cbr *.log)");
inline constexpr char kAllFilesFilter[] = QT_TRANSLATE_NOOP("quenlo::gui::texts", "All files (*)");

// A text of the table in the user's language.
[[nodiscard]] inline QString shown(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// A count in a text: `one` for 1 and `many` for any other count (English, as written), each
// with %n for the number; a translation picks its own plural form of either.
[[nodiscard]] inline QString counted(const char* one, const char* many, std::int64_t count) {
    const int n = static_cast<int>(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX));
    return QCoreApplication::translate(kContext, n == 1 ? one : many, nullptr, n);
}

} // namespace quenlo::gui::texts
