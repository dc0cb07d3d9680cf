#include "convert_command.h"

#include "console.h"
#include "country_file_search.h"
#include "entry_text.h"
#include "quenlo_engine.h"
#include "terminal_progress.h"
#include "windows1250.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace quenlo::cli {
namespace {

const char* const kDescription =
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
    "\n"
    "Only regular files are read: a folder, a pipe or a device as the listing or the country\n"
    "file is refused before a byte of it is read.\n"
    "\n"
    "Exit status: 0 written, checked clean or summed up; 1 entry problem, or findings of a\n"
    "check alone; 2 usage error; 3 I/O failure (a listing or a country file named with --cty\n"
    "that cannot be read, a listing that changed while it was checked, a log that cannot be\n"
    "written, or output that cannot be written).";

template <class Value> struct Word {
    std::string_view word;
    Value value;
};

constexpr std::array<Word<OperatorClass>, 2> kOperatorWords = {
    {{"single", OperatorClass::Single}, {"multi", OperatorClass::Multi}}};
constexpr std::array<Word<ModeChoice>, 4> kModeWords = {{{"rtty", ModeChoice::RTTY},
                                                         {"mixed", ModeChoice::Mixed},
                                                         {"cw", ModeChoice::CW},
                                                         {"phone", ModeChoice::Phone}}};
constexpr std::array<Word<BandScope>, 3> kBandScopeWords = {
    {{"all", BandScope::AllBands}, {"three", BandScope::ThreeBands}, {"single", BandScope::SingleBand}}};
constexpr std::array<Word<PowerClass>, 3> kPowerWords = {
    {{"high", PowerClass::High}, {"low", PowerClass::Low}, {"qrp", PowerClass::QRP}}};
// A band's word is its name.
constexpr std::array<Word<ContestBand>, kBandCount> kBandWords = [] {
    std::array<Word<ContestBand>, kBandCount> words{};
    for (std::size_t i = 0; i < kBandCount; ++i)
        words[i] = {kContestBands[i].name, kContestBands[i].band};
    return words;
}();

QLatin1String latin1(std::string_view word) {
    return QLatin1String(word.data(), static_cast<qsizetype>(word.size()));
}

template <class Value, std::size_t N> QString wordList(const std::array<Word<Value>, N>& words) {
    QString list;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            list += i + 1 == N ? QStringLiteral(" or ") : QStringLiteral(", ");
        list += latin1(words[i].word);
    }
    return list;
}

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
    QCommandLineOption band{
        "band", QStringLiteral("A band of --bands three or single: %1; repeat it.").arg(wordList(kBandWords)),
        "BAND"};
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

// The first failure of a write to stdout or stderr (an errno value), 0 while none failed.
// A script must not take a path that never reached it for a written log.
int firstOutputError = 0;

void noteOutputError() {
    if (firstOutputError == 0)
        firstOutputError = errno != 0 ? errno : EIO;
}

void writeBytes(std::FILE* stream, std::string_view bytes) {
    errno = 0;
    if (!console::write(stream, bytes))
        noteOutputError();
}

// The program's name before every line of a message: a rule's line break stays a line break,
// and each line of a script's log still says where it came from.
void printError(std::string_view message) {
    std::string out;
    for (;;) {
        const std::size_t end = message.find('\n');
        out += "quenlo-convert: ";
        out += message.substr(0, end);
        out += '\n';
        if (end == std::string_view::npos)
            break;
        message.remove_prefix(end + 1);
    }
    writeBytes(stderr, out);
}

int usageError(const QString& message) {
    printError(message.toLocal8Bit().toStdString());
    writeBytes(stderr, "Try 'quenlo-convert --help' for more information.\n");
    return kUsage;
}

// The failure's description as the window's error box shows it, with its full stop, and the
// line that names the file and the cause.
int ioFailure(const std::exception& failure) {
    std::string message = std::string(failure.what()) + ".";
    if (const auto* ioError = dynamic_cast<const IoError*>(&failure); ioError && !ioError->detail().empty())
        message += "\n" + ioError->detail();
    printError(message);
    return kIoFailure;
}

// Whatever stdio still holds goes out now; a failure of it, or of any write before, makes
// the run an I/O failure, reported as the GNU tools report it.
int finishOutput(int exitCode) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        noteOutputError();
    errno = 0;
    if (std::fflush(stderr) != 0 || std::ferror(stderr))
        noteOutputError();
    if (firstOutputError == 0)
        return exitCode;
    std::fprintf(stderr, "quenlo-convert: write error: %s\n",
                 std::generic_category().message(firstOutputError).c_str());
    return kIoFailure;
}

// A listing that cannot be read fails before anything is read from it: missing, a folder,
// or unreadable. Throws the IoError that names it and the cause.
void requireReadableListing(const std::string& listing) {
    SourceLineReader reader(listing);
    (void)reader.atEnd(); // the first read: a folder opens, but cannot be read
    reader.close();
}

// The province letters, from the rule that the window's selector follows.
QString provinceLetters() {
    QString letters;
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (provinceLetterOf(std::string(1, c)) != c)
            continue;
        if (!letters.isEmpty())
            letters += QStringLiteral(", ");
        letters += QLatin1Char(c);
    }
    const qsizetype last = letters.lastIndexOf(QLatin1Char(','));
    return last < 0 ? letters : letters.left(last) + QStringLiteral(" or") + letters.mid(last + 1);
}

template <class Value, std::size_t N>
std::optional<Value> wordValue(const QString& given, const std::array<Word<Value>, N>& words) {
    for (const Word<Value>& word : words) {
        if (given.compare(latin1(word.word), Qt::CaseInsensitive) == 0)
            return word.value;
    }
    return std::nullopt;
}

// Sets `value` from the option when it is given; a usage message for a word it does not take.
template <class Value, std::size_t N>
std::optional<QString> readWord(const QCommandLineParser& parser, const QCommandLineOption& option,
                                const std::array<Word<Value>, N>& words, Value& value) {
    if (!parser.isSet(option))
        return std::nullopt;
    const QString given = parser.value(option);
    if (const std::optional<Value> found = wordValue(given, words)) {
        value = *found;
        return std::nullopt;
    }
    return QStringLiteral("--%1 takes %2, not '%3'").arg(option.names().constFirst(), wordList(words), given);
}

// The engine's first conflict of the category options, in the options' own words.
std::optional<QString> refusedCombination(const ContestEntry& entry) {
    const std::optional<CategoryConflict> conflict = firstCategoryConflict(entry);
    if (!conflict)
        return std::nullopt;
    const QString scope =
        entry.bandScope == BandScope::ThreeBands ? QStringLiteral("three") : QStringLiteral("single");
    switch (*conflict) {
    case CategoryConflict::MultiWithCwOrPhone:
        return QStringLiteral(
            "--operator multi goes with --mode mixed or rtty: the multi-operator category is "
            "mixed");
    case CategoryConflict::BandScopeWithMulti:
        return QStringLiteral("--bands %1 needs --operator single: multi-operator entries are all-band")
            .arg(scope);
    case CategoryConflict::BandScopeWithRtty:
        return QStringLiteral("--bands %1 does not go with --mode rtty: RTTY entries are all-band")
            .arg(scope);
    case CategoryConflict::ThreeBandsWithCwOrPhone:
        return QStringLiteral("--bands three goes with --mode mixed: the three-band category is mixed");
    case CategoryConflict::NoCategory:
        return QStringLiteral(
                   "the contest has no category for --mode %1 with --power qrp and --bands all; use "
                   "--power high or low")
            .arg(entry.mode == ModeChoice::CW ? QStringLiteral("cw") : QStringLiteral("phone"));
    }
    return std::nullopt;
}

// The category options and bands; a usage message for a word an option does not take.
std::optional<QString> readCategory(const QCommandLineParser& parser, const Options& options,
                                    ContestEntry& entry) {
    if (auto problem = readWord(parser, options.operatorClass, kOperatorWords, entry.operatorClass))
        return problem;
    if (auto problem = readWord(parser, options.mode, kModeWords, entry.mode))
        return problem;
    if (auto problem = readWord(parser, options.bands, kBandScopeWords, entry.bandScope))
        return problem;
    if (auto problem = readWord(parser, options.power, kPowerWords, entry.power))
        return problem;
    for (const QString& given : parser.values(options.band)) {
        const std::optional<ContestBand> band = wordValue(given, kBandWords);
        if (!band)
            return QStringLiteral("--band takes %1, not '%2'").arg(wordList(kBandWords), given);
        entry.bands.insert(*band);
    }
    entry.checkLog = parser.isSet(options.checkLog);
    return std::nullopt;
}

// The call sign and the claimed score as the window's fields would hold them once typed.
void readCallAndScore(const QCommandLineParser& parser, const Options& options, ContestEntry& entry) {
    // The call field upper-cases what is typed; the file name follows the call sign in the
    // encoding the platform gives file names.
    const QString call = oneLine(parser.value(options.call)).toUpper();
    entry.callSign = entryText(call);
    entry.fileNameCallSign = QFile::encodeName(call).toStdString();
    entry.claimedScore = entryText(parser.value(options.score));
}

// The texts as the window's fields would hold them once typed; a usage message for a claimed
// score or a province that the window's fields would not hold.
std::optional<QString> readTexts(const QCommandLineParser& parser, const Options& options,
                                 ContestEntry& entry) {
    readCallAndScore(parser, options, entry);
    entry.fullName = entryText(parser.value(options.name));
    entry.email = entryText(parser.value(options.email));
    entry.street = entryText(parser.value(options.street));
    entry.city = entryText(parser.value(options.city));
    entry.country = entryText(parser.value(options.country));
    entry.operators = entryText(parser.value(options.operators));
    for (const QString& line : parser.values(options.soapbox))
        entry.soapboxLines.push_back(entryText(line));
    entry.provinceShown = isHomeCallSign(entry.callSign);
    entry.provinceText = entryText(parser.value(options.province));

    // The window's score field takes digits alone.
    const QString score = parser.value(options.score);
    if (!std::all_of(score.begin(), score.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QStringLiteral("--score takes digits only, not '%1'").arg(score);
    // A home station's QSO lines carry its province: none is taken for granted. A call that
    // is no call sign is left to the entry's first rule, which says what is wrong with it.
    const bool needsProvince = entry.provinceShown && isCallSign(entry.callSign);
    if (needsProvince && !parser.isSet(options.province))
        return QStringLiteral(
                   "the home call sign %1 needs --province: the province's letter (%2) or its name")
            .arg(oneLine(parser.value(options.call)).toUpper().trimmed(), provinceLetters());
    if (needsProvince && !provinceLetterOf(entry.provinceText))
        return QStringLiteral("--province takes a province's letter (%1), its name or an item such as "
                              "\"R - Mazowieckie\", not '%2'")
            .arg(provinceLetters(), parser.value(options.province));
    return std::nullopt;
}

// A finding's message in the terminal's letters. It quotes the listing in Windows-1250; most
// messages are ASCII, which every encoding of a terminal writes the same.
void appendForTerminal(std::string& out, const std::string& message) {
    if (std::all_of(message.begin(), message.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        out += message;
    else
        out += text::fromWindows1250(QByteArray::fromStdString(message)).toLocal8Bit().toStdString();
}

// A finding as one line "LISTING:LINE: message" on `stream`; `out` is reused for every line.
void printFinding(const std::string& listing, const Finding& finding, std::string& out, std::FILE* stream) {
    out.assign(listing);
    out += ':';
    out += std::to_string(finding.line);
    out += ": ";
    appendForTerminal(out, finding.message);
    out += '\n';
    writeBytes(stream, out);
}

// Checks the listing and prints each finding to `stream`; returns the number of findings.
std::int64_t printFindings(const std::string& listing, ModeChoice mode, std::FILE* stream) {
    std::string out;
    return checkListing(listing, mode,
                        [&](const Finding& finding) { printFinding(listing, finding, out, stream); })
        .findings;
}

// The country file for the entry's score: the one named with --cty, read whatever the call;
// else, where the score needs one, the one Quenlo finds. Throws IoError for a named file that
// cannot be read: the operator asked for it.
data::CountryFileChoice countryFileFor(const ContestEntry& entry, const QString& named) {
    if (named.isEmpty() && !needsCountryFile(entry))
        return {};
    data::CountryFileChoice choice = data::loadCountryFile(named);
    if (choice.named && !choice.file)
        throw IoError("Invalid country file", choice.problem.toLocal8Bit().toStdString());
    return choice;
}

// The check's pass over the listing with the entry, which tallies the score; each finding to
// `findings`, or nowhere, and the reasons of the QSOs that score nothing to `unscored`, when
// there is one. `checked` gets the listing as the check read it.
ContestScore tallyScore(const ContestEntry& entry, const data::CountryFileChoice& countries,
                        std::FILE* findings, std::optional<platform::FileStamp>* checked = nullptr,
                        UnscoredQsos* unscored = nullptr) {
    ContestScore score(entry, data::lookupIn(countries));
    std::string out;
    const ListingCheckCount count = checkListing(
        entry.sourcePath, entry, score,
        [&](const Finding& finding) {
            if (findings)
                printFinding(entry.sourcePath, finding, out, findings);
        },
        unscored);
    if (checked)
        *checked = count.listing;
    return score;
}

// Why the score is not computed: the engine's words, and the country file's problem where
// that is why.
std::string notComputedBecause(const ContestScore& score, const data::CountryFileChoice& countries) {
    const ScoreNotComputed why = *score.whyNotComputed();
    std::string words = describe(why, score.ownCall());
    if (lacksCountryFile(why) && !countries.problem.isEmpty())
        words += ": " + countries.problem.toLocal8Bit().toStdString();
    return words;
}

// One line "LISTING:LINE: scores nothing: REASON; REASON" for each QSO that scores nothing.
void printExplanation(const std::string& listing, const UnscoredQsos& unscored, std::FILE* stream) {
    std::string out;
    unscored.forEachUnscored("; ", [&](std::int64_t line, std::string_view words) {
        out.assign(listing);
        out += ':';
        out += std::to_string(line);
        out += ": scores nothing: ";
        appendForTerminal(out, std::string(words));
        out += '\n';
        writeBytes(stream, out);
    });
}

// The table by band and the claimed score, one line each.
void printSummary(const ContestScore& score, const data::CountryFileChoice& countries, std::FILE* stream) {
    std::string out;
    const auto row = [&out](std::string_view band, const BandTally& tally) {
        char line[96];
        std::snprintf(line, sizeof line, "%-5.*s%6lld%7lld%8lld%13lld\n", static_cast<int>(band.size()),
                      band.data(), static_cast<long long>(tally.qsos),
                      static_cast<long long>(tally.duplicates), static_cast<long long>(tally.points),
                      static_cast<long long>(tally.multipliers));
        out += line;
    };
    out += "band   QSOs  dupes  points  multipliers\n";
    for (const ContestBandInfo& info : kContestBands)
        row(info.name, score.band(info.band));
    row("total", score.total());
    if (score.isRtty())
        out += "continents: " + std::to_string(score.continents()) + "\n";
    if (const std::optional<std::int64_t> claimed = score.score()) {
        out += "claimed score: " + std::to_string(*claimed) + "\n";
    } else {
        out += "claimed score: not computed: " + notComputedBecause(score, countries) + "\n";
    }
    writeBytes(stream, out);
}

// --summary without a conversion: the listing's tally for the entry, whatever the listing
// holds; with `explain`, the reasons of each QSO that scores nothing after it.
int summaryOnly(const ContestEntry& entry, const QString& namedCountryFile, bool check, bool explain) {
    try {
        requireReadableListing(entry.sourcePath);
        const data::CountryFileChoice countries = countryFileFor(entry, namedCountryFile);
        std::optional<UnscoredQsos> unscored;
        if (explain)
            unscored = unscoredQsosFor(entry);
        const ContestScore score =
            tallyScore(entry, countries, check ? stderr : nullptr, nullptr, unscored ? &*unscored : nullptr);
        printSummary(score, countries, stdout);
        if (unscored)
            printExplanation(entry.sourcePath, *unscored, stdout);
        return kWritten;
    } catch (const IoError& failure) {
        return ioFailure(failure);
    }
}

int checkOnly(const std::string& listing, ModeChoice mode) {
    // Exit 1 is kept for findings.
    try {
        requireReadableListing(listing);
        return printFindings(listing, mode, stdout) == 0 ? kWritten : kEntryProblem;
    } catch (const IoError& failure) {
        return ioFailure(failure);
    }
}

int convert(ContestEntry entry, bool check, bool summary, bool explain, const QString& namedCountryFile) {
    try {
        // The window's rules in the window's order. Where the window asks whether the listing
        // exists, a listing that cannot be read is an I/O failure here: exit 1 stays for what
        // the operator declared.
        const auto readable = [](const std::string& listing) {
            requireReadableListing(listing);
            return true;
        };
        if (const std::optional<EntryProblem> problem = validateEntry(entry, readable)) {
            printError(problem->message);
            return kEntryProblem;
        }
    } catch (const IoError& failure) {
        return ioFailure(failure);
    }
    TerminalProgress progress;
    try {
        // Findings are a warning here: the log is written whatever they are. The same pass
        // tallies the score that a claimed score of 0 stands for.
        data::CountryFileChoice countries;
        std::optional<ContestScore> score;
        std::optional<platform::FileStamp> checked;
        std::string warning;
        std::optional<UnscoredQsos> unscored;
        if (explain)
            unscored = unscoredQsosFor(entry);
        if (check || summary || asksForComputedScore(entry.claimedScore)) {
            countries = countryFileFor(entry, namedCountryFile);
            score.emplace(tallyScore(entry, countries, check ? stderr : nullptr, &checked,
                                     unscored ? &*unscored : nullptr));
            const bool asked = asksForComputedScore(entry.claimedScore);
            entry.claimedScore = claimedScoreFor(entry.claimedScore, score->score());
            // No silent zero: the log is written as asked, and the script is told what it claims.
            if (asked && !score->score())
                warning = "warning: the claimed score is not computed, and the log claims " +
                          entry.claimedScore + ": " + notComputedBecause(*score, countries);
        }
        // The log is written from the bytes that were checked and scored.
        const std::string outputPath = ConversionRun().run(entry, progress, checked);
        writeBytes(stdout, outputPath + "\n");
        if (!warning.empty())
            printError(warning);
        // With the summary, where stdout is the path's alone.
        if (summary)
            printSummary(*score, countries, stderr);
        if (unscored)
            printExplanation(entry.sourcePath, *unscored, stderr);
        return kWritten;
    } catch (const std::exception& failure) {
        progress.interrupt();
        return ioFailure(failure);
    }
}

} // namespace

int ConvertCommand::run(const QStringList& arguments) {
    return finishOutput(runCommand(arguments));
}

int ConvertCommand::runCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    const Options options;
    parser.addOption(options.help);
    parser.addOption(options.version);
    for (const QCommandLineOption* option : options.entryOptions())
        parser.addOption(*option);
    parser.addOption(options.check);
    parser.addOption(options.summary);
    parser.addOption(options.explain);
    parser.addOption(options.cty);
    parser.addPositionalArgument(QStringLiteral("LISTING"), QStringLiteral("The listing the logger saved."),
                                 QStringLiteral("LISTING"));

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (arguments.size() <= 1)
        return usageError(QStringLiteral("no LISTING and no options"));
    if (parser.isSet(options.help)) {
        // Named as typed at a prompt, not by the path it was started from.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: quenlo-convert [options] LISTING"));
        writeBytes(stdout, text.toLocal8Bit().toStdString());
        return kWritten;
    }
    if (parser.isSet(options.version)) {
        writeBytes(stdout, "quenlo-convert " QUENLO_VERSION "\n");
        return kWritten;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return usageError(QStringLiteral("one LISTING only, not %1").arg(positional.size()));
    if (positional.isEmpty() || positional.front().isEmpty())
        return usageError(parser.isSet(options.check) ? QStringLiteral("--check needs a LISTING")
                                                      : QStringLiteral("no LISTING to convert"));

    ContestEntry entry;
    // The source field takes a path as the platform spells file names.
    entry.sourcePath =
        positional.isEmpty() ? std::string() : QFile::encodeName(positional.front()).toStdString();
    if (const std::optional<QString> problem = readCategory(parser, options, entry))
        return usageError(*problem);

    const bool check = parser.isSet(options.check);
    const bool summary = parser.isSet(options.summary);
    const bool explain = parser.isSet(options.explain);
    if (explain && !summary)
        return usageError(
            QStringLiteral("--explain goes with --summary: it tells why QSOs of the summary score nothing"));
    bool converts = !check && !summary;
    if (summary) {
        for (const QCommandLineOption* option : options.fileOnlyOptions())
            converts = converts || parser.isSet(*option);
    } else {
        for (const QCommandLineOption* option : options.entryOptions())
            converts = converts || (option != &options.mode && parser.isSet(*option));
    }
    if (!converts && !summary)
        return checkOnly(entry.sourcePath, entry.mode);

    if (const std::optional<QString> problem = refusedCombination(entry))
        return usageError(*problem);
    const QString namedCountryFile = parser.value(options.cty);
    if (parser.isSet(options.cty) && namedCountryFile.isEmpty())
        return usageError(QStringLiteral("--cty needs a FILE"));
    if (!converts) {
        readCallAndScore(parser, options, entry);
        if (trimBlanks(entry.callSign).empty())
            return usageError(QStringLiteral("--summary needs --call: the score depends on the station"));
        return summaryOnly(entry, namedCountryFile, check, explain);
    }
    if (const std::optional<QString> problem = readTexts(parser, options, entry))
        return usageError(*problem);
    return convert(entry, check, summary, explain, namedCountryFile);
}

} // namespace quenlo::cli
