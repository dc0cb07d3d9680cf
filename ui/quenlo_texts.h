#pragma once

// Every text that the windows show besides their control captions (those live in the .ui files).

namespace quenlo::gui::texts {

// The application's title: names the program and captions the general error box.
inline constexpr char kAppTitle[] = "Quenlo";

inline constexpr char kInformationCaption[] = "Information";
// Title of the standard error dialog that shows an entry problem of the ErrorDialog kind.
inline constexpr char kErrorDialogTitle[] = "Error";

// Followed by the path of the written file.
inline constexpr char kSavedAs[] = "Cabrillo file is saved as:\n";

// The general error box shows a failure's description followed by this.
inline constexpr char kFailureEnd[] = ".";

// Followed by the path of the file that the preview could not read back.
inline constexpr char kCannotOpenFile[] = "Cannot open file ";

// The preview's right-click menu; each is followed by its shortcut.
inline constexpr char kCopy[] = "&Copy";
inline constexpr char kSelectAll[] = "Select All";

// The preview's find bar: the label before the search field, and what it says when the
// text occurs nowhere in the log.
inline constexpr char kFindLabel[] = "Find:";
inline constexpr char kNotFound[] = "Not found";

// What the province selector shows, greyed, while it holds no province.
inline constexpr char kChooseProvince[] = "Choose your province";

inline constexpr char kHelpText[] =
    "The contest logger, used with its module for the SPDX Contest, cannot save\n"
    "the log directly as a Cabrillo file. Save the log as an ASCII file first,\n"
    "then convert that ASCII file into the Cabrillo file with this program.\n"
    "New file is saved with .CBR extension."
    "\n"
    "Use RTTY Mode for SPDX RTTY Contest and all other Modes for SPDX CW/SSB Contest."
    "\n\n"
    "Quenlo version 4.01, April 2004. 73 and good luck in the contest from the Quenlo authors!";

// The warning before a listing with findings is converted. The first line counts listing
// lines, not findings; each finding follows as kFindingLine.
inline constexpr char kListingWarningCaption[] = "Warning";
inline constexpr char kOneFlawedLine[] =
    "1 line of the listing will not read as a good QSO at the log check:";
inline constexpr char kFlawedLines[] = "%1 lines of the listing will not read as good QSOs at the log check:";
inline constexpr char kFindingLine[] = "line %1: %2";
inline constexpr char kMoreInDetails[] = "... and %1 more in the details.";
inline constexpr char kMoreFindings[] = "... and %1 more.";
inline constexpr char kConvertAnyway[] = "Convert anyway";
inline constexpr char kCancel[] = "Cancel";

// The preview's summary of the claimed score, under the log: "Claimed score: 14400 = 360
// points × 40 multipliers" from the pieces below (× is U+00D7, written as its UTF-8 bytes),
// and a second line when the log claims another number, the one the operator typed. A score
// that is not computed gets kScoreNotComputed and the reason instead.
inline constexpr char kClaimedScore[] = "Claimed score: %1 = %2 \xC3\x97 %3";
inline constexpr char kOnePoint[] = "1 point";
inline constexpr char kPoints[] = "%1 points";
inline constexpr char kOneMultiplier[] = "1 multiplier";
inline constexpr char kMultipliers[] = "%1 multipliers";
// The RTTY contest's score has a third factor, its continents.
inline constexpr char kClaimedRttyScore[] = "Claimed score: %1 = %2 \xC3\x97 %3 \xC3\x97 %4";
inline constexpr char kOneContinent[] = "1 continent";
inline constexpr char kContinents[] = "%1 continents";
inline constexpr char kClaimedAsTyped[] = "The log claims %1, as typed.";
inline constexpr char kScoreNotComputed[] = "Claimed score not computed: ";
// Its table: a row per band (named as in contest_bands.h), the total row, and the columns.
inline constexpr char kTotalRow[] = "Total";
inline constexpr const char* kScoreColumns[] = {"QSOs", "Duplicates", "Points", "Multipliers"};

// The question before a log whose claimed score the country file decides, when none can be
// read: %1 why the score needs it, %2 which file and why it cannot be read, %3 what the log
// then claims. Its buttons are kConvertAnyway and kCancel.
inline constexpr char kScoreNeedsCountryFile[] =
    "The claimed score cannot be computed: %1.\n%2\n\n"
    "Convert anyway writes CLAIMED-SCORE: %3, as the claimed score field stands. Cancel writes "
    "nothing: choose the country file with Country file... and press Convert again.";

// The preview's buttons under the table, one for each reason a QSO line scores nothing for,
// in the order of quenlo::Reason, shown only for a count that is not 0: the first text of a
// pair for one QSO line, the second for more; %n is the count. Each moves the preview to the
// next QSO line with its reason; its tip names its shortcut (%1).
inline constexpr char kOneDuplicate[] = "%n duplicate";
inline constexpr char kDuplicates[] = "%n duplicates";
inline constexpr char kOneExchangeMisfit[] = "%n exchange that does not fit";
inline constexpr char kExchangeMisfits[] = "%n exchanges that do not fit";
inline constexpr char kOneOffCategory[] = "%n QSO that the category does not cover";
inline constexpr char kOffCategory[] = "%n QSOs that the category does not cover";
inline constexpr char kOneOnNoBand[] = "%n QSO on no contest band";
inline constexpr char kOnNoBand[] = "%n QSOs on no contest band";
inline constexpr char kOneNoPointsByRule[] = "%n QSO with no points by the rules";
inline constexpr char kNoPointsByRule[] = "%n QSOs with no points by the rules";
inline constexpr char kOneUnplacedCall[] = "%n call the country file does not place";
inline constexpr char kUnplacedCalls[] = "%n calls the country file does not place";
inline constexpr const char* kReasonButtons[][2] = {
    {kOneDuplicate, kDuplicates}, {kOneExchangeMisfit, kExchangeMisfits}, {kOneOffCategory, kOffCategory},
    {kOneOnNoBand, kOnNoBand},    {kOneNoPointsByRule, kNoPointsByRule},  {kOneUnplacedCall, kUnplacedCalls}};
inline constexpr char kReasonButtonTip[] =
    "Select the next QSO line that scores nothing for this reason (%1)";
// The tip over a QSO line of the preview that scores nothing: %1 is its line in the listing,
// %2 its reasons, one a line, in the words of quenlo-convert --explain.
inline constexpr char kUnscoredTip[] = "Line %1 of the listing scores nothing:\n%2";

// The main window's choice of the country file: the dialog's first filter, and the button's
// tip, which names the file a conversion would read, or says that none is there.
inline constexpr char kCountryFilesFilter[] = "Country files (*.csv)";
inline constexpr char kCountryFileInUse[] = "Country file in use: %1";
inline constexpr char kNoCountryFile[] = "No country file: looked for %1";

// The open-file dialog's filter list, first entry selected. Qt needs the patterns in
// parentheses; "*" rather than "*.*" so that files without an extension are listed too.
inline constexpr char kTxtFilesFilter[] = "TXT Files (*.TXT)";
inline constexpr char kAllFilesFilter[] = "All files (*)";

} // namespace quenlo::gui::texts
