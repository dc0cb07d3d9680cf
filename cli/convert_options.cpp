#include "convert_options.h"

#include "entry_text.h"
#include "quenlo_engine.h"

#include <QFile>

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

template <class Value, std::size_t N> QString wordList(const std::array<Word<Value>, N>& words) {
    QString list;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            list += i + 1 == N ? QStringLiteral(" or ") : QStringLiteral(", ");
        list += latin1(words[i].word);
    }
    return list;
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

} // namespace

QString bandOptionHelp() {
    return QStringLiteral("A band of --bands three or single: %1; repeat it.").arg(wordList(kBandWords));
}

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

} // namespace quenlo::cli
