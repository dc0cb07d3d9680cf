#include "convert_options.h"

#include "convert_command.h"
#include "entry_text.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <string>
#include <string_view>

namespace quenlo::cli {
namespace {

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

// "a", "a or b", "a, b or c".
QString eitherOf(const QStringList& items) {
    if (items.size() < 2)
        return items.join(QString());
    //: Joins the last of the choices an option takes to the others: "rtty, mixed, cw or phone".
    return ConvertCommand::tr("%1 or %2")
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

template <class Value, std::size_t N> QString wordList(const std::array<Word<Value>, N>& words) {
    QStringList items;
    for (const Word<Value>& word : words)
        items << latin1(word.word);
    return eitherOf(items);
}

// The province letters, from the rule that the window's selector follows.
QString provinceLetters() {
    QStringList letters;
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (provinceLetterOf(std::string(1, c)) == c)
            letters << QString(QLatin1Char(c));
    }
    return eitherOf(letters);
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
    //: %1 is the option's name, %2 the words it takes, %3 what was given.
    return ConvertCommand::tr("--%1 takes %2, not '%3'")
        .arg(option.names().constFirst(), wordList(words), given);
}

} // namespace

QString commandDescription() {
    return ConvertCommand::tr(
        "\n"
        "Converts the ASCII listing that a contest logger saves for the SPDX Contest into a\n"
        "Cabrillo log, as Quenlo's window does. The log is written beside the listing, named\n"
        "after the call sign with the extension .cbr, and its path is printed. LISTING may\n"
        "also be an ADIF file (.adi) or another logger's Cabrillo log, wherever a listing is.\n"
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
        "written, or output that cannot be written).");
}

Options::Options()
    : call(QStringLiteral("call"),
           ConvertCommand::tr("Call sign used in the contest; taken in upper case. 3 to 13 letters A to Z, "
                              "digits and \"/\", with a letter and a digit among them."),
           //: The value of --call in the help.
           ConvertCommand::tr("CALL")),
      score(QStringLiteral("score"),
            ConvertCommand::tr("Claimed score, digits only; 0 when not given, as in the window."),
            //: The value of --score in the help.
            ConvertCommand::tr("SCORE"), QStringLiteral("0")),
      name(QStringLiteral("name"), ConvertCommand::tr("Name and surname."),
           //: The value of --name in the help.
           ConvertCommand::tr("NAME")),
      email(QStringLiteral("email"), ConvertCommand::tr("E-mail address."),
            //: The value of --email in the help.
            ConvertCommand::tr("ADDRESS")),
      street(QStringLiteral("street"), ConvertCommand::tr("First address line."),
             //: The value of --street in the help.
             ConvertCommand::tr("STREET")),
      city(QStringLiteral("city"), ConvertCommand::tr("Second address line; left out when empty."),
           //: The value of --city in the help.
           ConvertCommand::tr("CITY")),
      country(QStringLiteral("country"), ConvertCommand::tr("Third address line; left out when empty."),
              //: The value of --country in the help.
              ConvertCommand::tr("COUNTRY")),
      operators(
          QStringLiteral("operators"),
          ConvertCommand::tr("Calls of all operators, separated by blanks; needed with --operator multi."),
          //: The value of --operators in the help.
          ConvertCommand::tr("CALLS")),
      soapbox(QStringLiteral("soapbox"), ConvertCommand::tr("One soapbox line; repeat it for more lines."),
              //: The value of --soapbox in the help.
              ConvertCommand::tr("TEXT")),
      operatorClass(QStringLiteral("operator"),
                    ConvertCommand::tr("Operator class: single (the default) or multi."),
                    //: The value of --operator in the help.
                    ConvertCommand::tr("CLASS")),
      checkLog(QStringLiteral("checklog"),
               ConvertCommand::tr("Send the log as a check log: the category is CHECKLOG.")),
      mode(
          QStringLiteral("mode"),
          ConvertCommand::tr("Mode: rtty (the RTTY contest), or mixed (the default), cw or phone (the CW/SSB "
                             "contest)."),
          //: The value of --mode in the help.
          ConvertCommand::tr("MODE")),
      bands(QStringLiteral("bands"), ConvertCommand::tr("Band scope: all (the default), three or single."),
            //: The value of --bands in the help.
            ConvertCommand::tr("SCOPE")),
      power(QStringLiteral("power"), ConvertCommand::tr("Power: high (the default), low or qrp."),
            //: The value of --power in the help.
            ConvertCommand::tr("POWER")),
      band(QStringLiteral("band"),
           //: %1 lists the bands.
           ConvertCommand::tr("A band of --bands three or single: %1; repeat it.").arg(wordList(kBandWords)),
           //: The value of --band in the help.
           ConvertCommand::tr("BAND")),
      province(
          QStringLiteral("province"),
          ConvertCommand::tr("Province of a home station, required for a call sign starting SN, SO, SP, SQ, "
                             "SR, 3Z or HF: an item of the window's list such as \"R - Mazowieckie\", its "
                             "letter alone (\"R\") or its name (\"Mazowieckie\"), in either case. Its letter "
                             "goes into every QSO line."),
          //: The value of --province in the help.
          ConvertCommand::tr("PROVINCE")),
      help({QStringLiteral("h"), QStringLiteral("help")}, ConvertCommand::tr("Show this help and exit.")),
      version({QStringLiteral("v"), QStringLiteral("version")},
              ConvertCommand::tr("Show the version and exit.")),
      check(QStringLiteral("check"),
            ConvertCommand::tr("Check the listing for lines a log checker would drop or misread.")),
      summary(QStringLiteral("summary"),
              ConvertCommand::tr("Print the QSOs, duplicates, points and multipliers by band and the claimed "
                                 "score; needs --call.")),
      explain(
          QStringLiteral("explain"),
          ConvertCommand::tr("With --summary: after the summary, a line for each QSO that scores nothing, "
                             "LISTING:LINE: scores nothing: and why.")),
      cty(QStringLiteral("cty"),
          ConvertCommand::tr(
              "The country file (cty.csv) that places a home station's worked calls; by default "
              "cty.csv in Quenlo's data folder, else the system's."),
          //: The value of --cty in the help, and in "--cty needs a FILE".
          ConvertCommand::tr("FILE")) {}

std::optional<QString> refusedCombination(const ContestEntry& entry) {
    const std::optional<CategoryConflict> conflict = firstCategoryConflict(entry);
    if (!conflict)
        return std::nullopt;
    const QString scope =
        entry.bandScope == BandScope::ThreeBands ? QStringLiteral("three") : QStringLiteral("single");
    switch (*conflict) {
    case CategoryConflict::MultiWithCwOrPhone:
        return ConvertCommand::tr(
            "--operator multi goes with --mode mixed or rtty: the multi-operator category is "
            "mixed");
    case CategoryConflict::BandScopeWithMulti:
        //: %1 is the word given to --bands.
        return ConvertCommand::tr("--bands %1 needs --operator single: multi-operator entries are all-band")
            .arg(scope);
    case CategoryConflict::BandScopeWithRtty:
        //: %1 is the word given to --bands.
        return ConvertCommand::tr("--bands %1 does not go with --mode rtty: RTTY entries are all-band")
            .arg(scope);
    case CategoryConflict::ThreeBandsWithCwOrPhone:
        return ConvertCommand::tr("--bands three goes with --mode mixed: the three-band category is mixed");
    case CategoryConflict::NoCategory:
        //: %1 is the word given to --mode.
        return ConvertCommand::tr(
                   "the contest has no category for --mode %1 with --power qrp and --bands all; use "
                   "--power high or low")
            .arg(entry.mode == ModeChoice::CW ? QStringLiteral("cw") : QStringLiteral("phone"));
    }
    return std::nullopt;
}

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
            //: %1 lists the bands, %2 is what was given.
            return ConvertCommand::tr("--band takes %1, not '%2'").arg(wordList(kBandWords), given);
        entry.bands.insert(*band);
    }
    entry.checkLog = parser.isSet(options.checkLog);
    return std::nullopt;
}

void readCallAndScore(const QCommandLineParser& parser, const Options& options, ContestEntry& entry) {
    // The call field upper-cases what is typed; the file name follows the call sign in the
    // encoding the platform gives file names.
    const QString call = oneLine(parser.value(options.call)).toUpper();
    entry.callSign = entryText(call);
    entry.fileNameCallSign = QFile::encodeName(call).toStdString();
    entry.claimedScore = entryText(parser.value(options.score));
}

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
        //: %1 is what was given.
        return ConvertCommand::tr("--score takes digits only, not '%1'").arg(score);
    // A home station's QSO lines carry its province: none is taken for granted. A call that
    // is no call sign is left to the entry's first rule, which says what is wrong with it.
    const bool needsProvince = entry.provinceShown && isCallSign(entry.callSign);
    if (needsProvince && !parser.isSet(options.province))
        //: %1 is the call sign, %2 lists the province letters.
        return ConvertCommand::tr(
                   "the home call sign %1 needs --province: the province's letter (%2) or its name")
            .arg(oneLine(parser.value(options.call)).toUpper().trimmed(), provinceLetters());
    if (needsProvince && !provinceLetterOf(entry.provinceText))
        //: %1 lists the province letters, %2 is what was given.
        return ConvertCommand::tr("--province takes a province's letter (%1), its name or an item such as "
                                  "\"R - Mazowieckie\", not '%2'")
            .arg(provinceLetters(), parser.value(options.province));
    return std::nullopt;
}

} // namespace quenlo::cli
