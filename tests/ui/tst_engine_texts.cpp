// The engine's reports in words, as both programs say them: with no translation, exactly the
// engine's own English for every rule, every kind of finding and every reason a score is not
// computed; in Polish, Polish, with the values they quote and Polish plural forms.

#include "engine_texts.h"
#include "quenlo_engine.h"
#include "shown_path.h"
#include "translations.h"
#include "windows1250.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

// The list of preferred languages that each Polish test gives to its own Translations object.
const QStringList kPolish = {QStringLiteral("pl-PL")};

// One listing line in the logger's columns, as the engine's tests write them.
struct Qso {
    // Empty by default: such a line has no date of its own and carries the one from a line before
    // it, so the order of lines in a listing matters.
    const char* date = "";
    const char* frequency = "7085";
    const char* call = "QQ1AAA";
    const char* exchange = " 057";
    const char* time = " 0712 ";
    const char* sent = " 59";
    const char* received = " 59";
    // Stands between the frequency and the call with no padding, so a token of four characters
    // moves the call and what follows four columns to the right.
    const char* token = "";

    // Without a token, counting from 0, the date fills columns 7 to 17, the time 18 to 23, the
    // frequency 27 to 31, the call 33 to 46, the reports 47 to 49 and 51 to 53, and the exchange
    // 54 to 59. Justifying pads short values but does not cut long ones, so an overlong value
    // shifts the rest of the line.
    [[nodiscard]] QByteArray line() const {
        return "   157 " + QByteArray(date).rightJustified(11) + QByteArray(time).leftJustified(6) + "   " +
               QByteArray(frequency).rightJustified(5) + " " + token + QByteArray(call).leftJustified(14) +
               sent + " " + received + QByteArray(exchange).leftJustified(6) + "\r\n";
    }
};

// A listing with every kind of finding, for a mixed entry, an RTTY entry and a single-band
// phone entry, and the findings of each.
std::vector<quenlo::Finding> everyKindOfFinding(const QString& folder) {
    const QString path = QDir(folder).filePath("listing.txt");
    // Has to be the first line: with no line before it, there is no date it could carry.
    QByteArray text = Qso{.call = "QQ0NOD"}.line();                               // no date
    text += Qso{.date = "2004-04-04"}.line();                                     // good
    text += Qso{.frequency = "", .call = "QQ3AAA"}.line();                        // no frequency
    text += Qso{.frequency = "7250", .call = "QQ4AAA"}.line();                    // outside the bands
    // The next line has no date, so the faulty one is used twice.
    text += Qso{.date = "2004/04/05", .call = "QQ5AAA"}.line();                   // not a date, carried on
    text += Qso{.call = "QQ5AAB"}.line();                                         // carries it
    // The line after this one has a date of its own, so only one line carries the impossible day.
    // The wording for several is tested with a finding made by hand.
    text += Qso{.date = "2004-02-30", .call = "QQ5AAC"}.line();                   // no day, once
    text += Qso{.date = "2004-04-04", .call = "QQ6AAA", .time = " 712  "}.line(); // time
    text += Qso{.call = ""}.line();                                               // no call
    // Fourteen characters fill the call's column to its last place.
    text += Qso{.call = "QQ1AAAAAAAAAAA"}.line();                                 // 14 characters
    // The call holds an escape character, a control code that must not reach a terminal or a
    // window as it is.
    text += Qso{.call = "QQ5\x1b[2J"}.line();                                     // characters
    text += Qso{.call = "QQ7AAA", .sent = "5 9"}.line();                          // RST sent
    text += Qso{.call = "QQ8AAA", .received = "5X9"}.line();                      // RST received
    text += Qso{.call = "QQ9AAA", .exchange = ""}.line();                         // no exchange
    // Cutting at 54 keeps the line up to the end of the received report and drops the exchange,
    // which would begin in column 54.
    text += Qso{.call = "QQ10AA"}.line().left(54) + "\r\n";                       // short
    text += Qso{.call = "SP5ABC", .exchange = " 9 K"}.line();                     // no province letter
    text += Qso{.call = "DL1ABC", .exchange = " 001X"}.line();                    // no serial number
    // 14025 kHz lies in the 20m band and the token says CW, so this line is off both the band and
    // the mode of the 40m phone entry below.
    text += Qso{.frequency = "14025",
                .call = "SP5ABE",
                .exchange = " R",
                .sent = "599",
                .received = "599",
                .token = "CW  "}
                .line();                                                          // band and mode off
    text += Qso{.frequency = "1830", .call = "SP5ABF", .exchange = " 12"}.line(); // RTTY: 160m, district
    // The two bytes are one Polish letter in UTF-8, but they read as two characters in a
    // single-byte encoding such as Windows-1250.
    text += Qso{.call = "QQ5\xC4\x84W"}.line();                                   // saved as UTF-8
    text += QByteArray(300, 'c') + "\r\n";                                        // a long line
    // The Ctrl-Z ends the data, so these two lines have to stay last; a line added after them
    // would no longer be read as a QSO.
    text += "\x1a" + Qso{.call = "QQ1ZZZ"}.line() + Qso{.call = "QQ2ZZZ"}.line();
    QFile file(path);
    // The file is opened without text mode, so the line ends and the odd bytes are written as
    // given. A failure stops the program, since QVERIFY returns without a value and cannot be used
    // in a function that returns one.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("Cannot write %s", qPrintable(path));
    // Closing flushes the buffered bytes, which have to be in the file before the engine opens it
    // by name.
    file.close();

    std::vector<quenlo::Finding> findings;
    // The three passes over the listing add to the same vector, so one fault can appear in it
    // several times; the test that uses it collects the kinds in a set.
    const auto keep = [&](const quenlo::Finding& finding) { findings.push_back(finding); };
    const std::string listing = QFile::encodeName(path).toStdString();
    (void)quenlo::checkListing(listing, quenlo::ModeChoice::Mixed, keep);
    // An entry brings in the rules on band and mode. The RTTY entry keeps its default bands, and
    // the phone entry is limited to 40m.
    for (const quenlo::ModeChoice mode : {quenlo::ModeChoice::RTTY, quenlo::ModeChoice::Phone}) {
        quenlo::ContestEntry entry;
        entry.callSign = "DL9ZZZ";
        entry.mode = mode;
        if (mode == quenlo::ModeChoice::Phone) {
            entry.bandScope = quenlo::BandScope::SingleBand;
            entry.bands = quenlo::BandSet{quenlo::ContestBand::Band40m};
        }
        // Made anew for each entry, so nothing scored for the RTTY entry is left when the phone
        // entry is checked.
        quenlo::ContestScore score(entry);
        (void)quenlo::checkListing(listing, entry, score, keep);
    }
    return findings;
}

// Replaces whatever the file held, which lets a caller use one path for several texts. The file
// closes on return, so a reader opened next finds the complete text.
void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("Cannot write %s", qPrintable(path));
}

// One ADIF record of the given fields (name, value), ended by <EOR>.
QByteArray adifRecord(std::initializer_list<std::pair<const char*, QByteArray>> fields) {
    // The length in a tag is counted from the value in bytes: CALL with "QQ1AAA" becomes
    // <CALL:6>QQ1AAA. A record made here therefore never has a wrong length; tags with that fault
    // are written out by hand.
    QByteArray text;
    for (const auto& [name, value] : fields)
        text += "<" + QByteArray(name) + ":" + QByteArray::number(value.size()) + ">" + value;
    return text + "<EOR>\r\n";
}

// Every kind of finding of the readers of other sources, from an ADIF file and a Cabrillo log
// of each fault, the records and QSO: lines left out in each of their wordings.
std::vector<quenlo::Finding> everyReaderFinding(const QString& folder) {
    std::vector<quenlo::Finding> findings;
    const auto keep = [&](const quenlo::Finding& finding) { findings.push_back(finding); };
    // Works for both reader types. A line is read before the end is tested, and finish is called
    // once after the last line with the same callback, so that findings known only at the end of a
    // file are kept too.
    const auto readAll = [&](auto& reader) {
        do {
            (void)reader.readLine(keep);
        } while (!reader.atEnd());
        reader.finish(keep);
    };
    // Complete and without a contest name. It stands beside the faulty records, so that those
    // texts also hold a QSO that can be read.
    const QByteArray good = adifRecord({{"CALL", "QQ1AAA"},
                                        {"QSO_DATE", "20040404"},
                                        {"TIME_ON", "0712"},
                                        {"FREQ", "7.085"},
                                        {"MODE", "SSB"},
                                        {"SRX_STRING", "057"}});
    const QByteArray adifs[] = {
        "<EOH>\r\n" + good +
            adifRecord({{"CALL", "QQ2AAA"},
                        {"QSO_DATE", "2004-04-04"},
                        {"TIME_ON", "7:12"},
                        {"FREQ", "7,085"},
                        {"BAND", "2m"},
                        {"STX", "1-5"},
                        {"RST_SENT", "5NN"},
                        {"SRX_STRING", "123456"}}) +
            "<CALL 6>" + adifRecord({{"MODE", "CW"}}) + adifRecord({{"CALL", "QQ3AAA"}}) +
            adifRecord({{"CALL", "QQ4AAA"}, {"MODE", "FT8"}}) + "<CALL:6>QQ5AAA<QSO_DATE:8>2004",
        good + adifRecord({{"CALL", "QQ6AAA"}, {"MODE", "FT8"}, {"CONTEST_ID", "SPDX"}}) +
            adifRecord({{"CALL", "QQ7AAA"}, {"CONTEST_ID", "CQ-WW-SSB"}}) + "<CALL:6>QQ8AAA",
        adifRecord({{"CALL", "QQ1AAA"},
                    {"QSO_DATE", "20040404"},
                    {"TIME_ON", "0712"},
                    {"FREQ", "7.085"},
                    {"MODE", "SSB"},
                    {"SRX_STRING", "057"},
                    {"CONTEST_ID", "SPDX"}}) +
            adifRecord({{"CALL", "QQ9AAA"}, {"CONTEST_ID", "CQ-WW-SSB"}}),
        good + adifRecord({{"CALL", "QQ9AAA"}, {"CONTEST_ID", "CQ-WW-SSB"}}),
        good + adifRecord({{"CALL", "QQ9AAA"}, {"MODE", "FT8"}}) +
            adifRecord({{"CALL", "QQ9AAB"}, {"MODE", "FT4"}}),
    };
    const QString adif = QDir(folder).filePath("log.adi");
    for (const QByteArray& text : adifs) {
        writeFile(adif, text);
        // A new reader for each text, so its counts start afresh although the path stays the same.
        quenlo::AdifReader reader(QFile::encodeName(adif).toStdString(), quenlo::ModeChoice::Mixed);
        readAll(reader);
    }
    const QString cabrillo = QDir(folder).filePath("log.cbr");
    // A QSO needs ten fields after its tag. The first line has 7 and the second 1, which gives the
    // short-line message both in the plural and in the singular. The third has a frequency too
    // long for its field, and the last two are in RTTY and CW.
    writeFile(cabrillo, "START-OF-LOG: 3.0\r\n"
                        "QSO: 7085 PH 2004-04-04 0712 DL1ZZZ 59 157\r\n"
                        "QSO: 7085\r\n"
                        "QSO: 7085.5 PH 2004-04-04 0712 DL1ZZZ 59 157 QQ1AAA 59 057\r\n"
                        "QSO: 7085 RY 2004-04-04 0712 DL1ZZZ 599 157 QQ1AAA 599 057\r\n"
                        "QSO: 7085 CW 2004-04-04 0712 DL1ZZZ 599 157 QQ1AAA 599 057\r\n");
    // The same log is read for two choices of mode, because which lines are left out, and how
    // many, depends on the mode of the entry.
    for (const quenlo::ModeChoice mode : {quenlo::ModeChoice::Mixed, quenlo::ModeChoice::RTTY}) {
        quenlo::CabrilloReader reader(QFile::encodeName(cabrillo).toStdString(), mode);
        readAll(reader);
    }
    return findings;
}

// A QSO line's reasons, with their values.
quenlo::QsoReasons reasons(std::initializer_list<quenlo::Reason> which, quenlo::QsoReasons qso = {}) {
    // The flags are added to the function's own copy of the values. Nothing checks that a reason
    // has its value, so a case can deliberately give a reason alone and get the general wording.
    for (const quenlo::Reason reason : which)
        qso.add(reason);
    return qso;
}

// A finding as the engine fills one, without its English message.
quenlo::Finding finding(quenlo::FindingKind kind, std::string value = {}, std::int64_t count = 0,
                        std::string call = {}, std::string category = {}) {
    // The message stays empty, so a text made from this finding has to come from its kind and
    // values and cannot be copied from the engine's English.
    quenlo::Finding made;
    made.line = 1;
    made.kind = kind;
    made.value = std::move(value);
    made.count = count;
    made.call = std::move(call);
    made.category = std::move(category);
    return made;
}

} // namespace

// Qt runs the slots in the order declared. The English tests make no Translations object and so
// see the source texts; each Polish test makes one as a local and keeps it in scope to its end.
class TestEngineTexts : public QObject {
    Q_OBJECT

private slots:
    void english_isTheEnginesOwnForEveryRule();
    void english_isTheEnginesOwnForEveryKindOfFinding();
    void english_isTheEnginesOwnForEveryReaderFinding();
    void english_isTheEnginesOwnForEveryScoreReason();
    void english_isTheEnginesOwnForEveryFailure();
    void english_isTheEnginesOwnForEveryReason();
    void polish_quotesTheValuesInPolishWords();
    void polish_countsInPolishPluralForms_data();
    void polish_countsInPolishPluralForms();
    void polish_failuresKeepThePathAndTheSystemsWords();
    void polish_reasonsOfAPreviewLine();
    void polish_readerFindingsNameTheSourcesFields();
};

void TestEngineTexts::english_isTheEnginesOwnForEveryRule() {
    QSet<quenlo::EntryRule> seen;
    // One entry is mended step by step. validateEntry reports a single problem at a time, so each
    // correction uncovers the next rule, and the steps have to follow the order in which the
    // engine tests its rules.
    quenlo::ContestEntry entry;
    // Whether the source file exists is answered by the callback, so no file is needed on disk.
    const auto problemOf = [&](bool exists) {
        return quenlo::validateEntry(entry, [exists](const std::string&) { return exists; });
    };
    // A failed check leaves only this lambda, before the rule is put into the set, so the set
    // holds only rules whose message and caption both matched.
    const auto check = [&](bool exists = true) {
        const std::optional<quenlo::EntryProblem> problem = problemOf(exists);
        QVERIFY(problem);
        // The engine's own words, a quoted path in the platform's form.
        QString engines = QString::fromLocal8Bit(problem->message);
        if (!problem->quoted.empty())
            engines.replace(QString::fromLocal8Bit(problem->quoted),
                            QDir::toNativeSeparators(QString::fromLocal8Bit(problem->quoted)));
        QCOMPARE(quenlo::text::entryProblemMessage(*problem), engines);
        QCOMPARE(quenlo::text::entryProblemCaption(*problem), QString::fromLocal8Bit(problem->caption));
        seen.insert(problem->rule);
    };
    check();
    // The blank inside the call breaks a rule different from that for the empty call before it.
    entry.callSign = "SP5 ABC";
    check();
    entry.callSign = "SP5ABC";
    check();
    entry.fullName = "Jan";
    check();
    entry.street = "Prosta 1";
    entry.operatorClass = quenlo::OperatorClass::Multi;
    check();
    // Put back to Single, otherwise the same problem would be reported again and hide the rules on
    // bands.
    entry.operatorClass = quenlo::OperatorClass::Single;
    // No bands are ever chosen in this test, so three bands and then a single band each lack their
    // choice; AllBands further down needs none.
    entry.bandScope = quenlo::BandScope::ThreeBands;
    check();
    entry.bandScope = quenlo::BandScope::SingleBand;
    check();
    entry.bandScope = quenlo::BandScope::AllBands;
    check();
    // The path has slashes, quotation marks and Polish letters, so it tests the quoting, the
    // encoding and the change to native separators at once.
    entry.sourcePath = "/logs/Łódź \"2004\".txt";
    check(false);
    // check() now says that the file exists, which clears the previous problem and leaves the one
    // that comes with a province being shown.
    entry.provinceShown = true;
    check();
    // There are ten calls of check above, so each must have met a rule of its own.
    QCOMPARE(seen.size(), 10);
}

void TestEngineTexts::english_isTheEnginesOwnForEveryKindOfFinding() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSet<quenlo::FindingKind> seen;
    for (const quenlo::Finding& finding : everyKindOfFinding(dir.path())) {
        // The engine's message is in Windows-1250, as the listing is, and has to be decoded before
        // it is compared with a QString.
        QCOMPARE(quenlo::text::findingMessage(finding),
                 quenlo::text::fromWindows1250(QByteArray::fromStdString(finding.message)));
        seen.insert(finding.kind);
    }
    // Counts on the kinds being numbered from 0 with LongLine as the last one a listing gives. A
    // kind added before LongLine fails here until the listing above produces it.
    QCOMPARE(seen.size(), static_cast<qsizetype>(quenlo::FindingKind::LongLine) + 1);

    // The plural forms and the entry with no category, which no listing above gives.
    QCOMPARE(quenlo::text::findingMessage(finding(quenlo::FindingKind::DataAfterCtrlZ, {}, 1)),
             QString("Ctrl-Z ends the data here: 1 line after it that is not blank makes no QSO line"));
    QCOMPARE(quenlo::text::findingMessage(finding(quenlo::FindingKind::NoSuchDay, "2004-02-30", 3)),
             QString("date \"2004-02-30\" is no day of the calendar: 3 QSO lines carry it"));
    // With an empty category the sentence ends after "entry"; with one, the category follows in
    // brackets, as the Polish test of BandOffEntry shows.
    QCOMPARE(quenlo::text::findingMessage(finding(quenlo::FindingKind::ModeOffEntry, "CW")),
             QString("CW is no mode of this entry"));
}

void TestEngineTexts::english_isTheEnginesOwnForEveryReaderFinding() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSet<quenlo::FindingKind> seen;
    // The messages themselves are collected here, since one kind has several wordings. A wording
    // that turns up in more than one file counts once.
    QSet<QString> leftOutWordings;
    for (const quenlo::Finding& finding : everyReaderFinding(dir.path())) {
        QCOMPARE(quenlo::text::findingMessage(finding),
                 quenlo::text::fromWindows1250(QByteArray::fromStdString(finding.message)));
        seen.insert(finding.kind);
        if (finding.kind == quenlo::FindingKind::AdifRecordsLeftOut ||
            finding.kind == quenlo::FindingKind::CabrilloQsosLeftOut ||
            finding.kind == quenlo::FindingKind::CabrilloShortQsoLine)
            leftOutWordings.insert(QString::fromStdString(finding.message));
    }
    // The reader's kinds form one run in the enum, and both ends count, hence the + 1 below. A new
    // kind inside the run needs a fault in everyReaderFinding that produces it.
    constexpr auto kFirst = static_cast<qsizetype>(quenlo::FindingKind::AdifNoTag);
    constexpr auto kLast = static_cast<qsizetype>(quenlo::FindingKind::CabrilloQsosLeftOut);
    QCOMPARE(seen.size(), kLast - kFirst + 1);
    // Each wording of a count, one and many, and of the records left out for either reason or both.
    QCOMPARE(leftOutWordings.size(), 9);
}

void TestEngineTexts::english_isTheEnginesOwnForEveryScoreReason() {
    // The reasons are listed by hand, so a new one is not tested until it is added here.
    for (const quenlo::ScoreNotComputed why :
         {quenlo::ScoreNotComputed::NoCountryFile, quenlo::ScoreNotComputed::RttyNoCountryFile,
          quenlo::ScoreNotComputed::OwnCallUnplaced})
        QCOMPARE(quenlo::text::scoreNotComputedReason(why, "SP5ABC"),
                 QString::fromStdString(quenlo::describe(why, "SP5ABC")));
}

void TestEngineTexts::english_isTheEnginesOwnForEveryFailure() {
    using quenlo::FileAction;
    using quenlo::IoCause;
    using quenlo::IoError;
    using quenlo::IoFailure;
    // The name is turned into the bytes the platform uses for file names, which is the form a path
    // has when the engine reports it.
    const std::string path = QFile::encodeName("/logi/Łódź/cty.csv").toStdString();
    // The failures pair each description with a cause that words its detail. One wraps another
    // failure, one has only a ready-made text, and one comes from adxRefusal. The sizes are larger
    // than 2147483647, so they would not survive in a 32-bit int. The order matters, as the last
    // comparison picks the oversized country file by its index, 6.
    const IoError failures[] = {
        IoError(IoFailure::FileNotFound, FileAction::Read, path, IoCause::SystemWords, 2,
                "No such file or directory"),
        IoError(IoFailure::InvalidFilename, FileAction::Write, path, IoCause::NulInName),
        IoError(IoFailure::TooManyOpenFiles, FileAction::Read, path, IoCause::SystemWords, 24,
                "Too many open files"),
        IoError(IoFailure::AccessDenied, FileAction::Read, path, IoCause::NotRegularFile),
        IoError(IoFailure::SystemError, FileAction::Write, path, IoCause::SystemWords, 28,
                "No space left on device"),
        IoError(IoFailure::InvalidCountryFile, FileAction::Read, path, IoCause::NoCountryFileLine),
        IoError(IoFailure::InvalidCountryFile, FileAction::Read, path, IoCause::CountryFileTooBig, 0, {},
                3000000000),
        IoError(IoFailure::OutputIsTheListing, FileAction::Write, path, IoCause::IsTheListing),
        IoError(IoFailure::ListingChanged, FileAction::Read, path, IoCause::None),
        IoError(IoFailure::InvalidCountryFile, IoError(IoFailure::FileNotFound, FileAction::Read, path,
                                                       IoCause::SystemWords, 2, "No such file or directory")),
        IoError("Cannot open file /logi/sq0qqq.cbr"),
        quenlo::adxRefusal(path),
    };
    for (const IoError& failure : failures) {
        // what() gives the description alone; the path and the cause are in detail(), which is
        // compared separately because only it needs its separators changed.
        QCOMPARE(quenlo::text::failureDescription(failure), QString::fromLocal8Bit(failure.what()));
        // The path in the platform's form, with "\\" on Windows; here it holds the only "/".
        QCOMPARE(quenlo::text::failureDetail(failure),
                 QDir::toNativeSeparators(QString::fromLocal8Bit(failure.detail())));
    }
    // Spelled out in full, so this one text is fixed even if the engine and the translation layer
    // were to change together.
    QCOMPARE(quenlo::text::failureDetail(failures[6]),
             QString("Could not read %1: 3000000000 bytes, more than a country file holds")
                 .arg(QDir::toNativeSeparators("/logi/Łódź/cty.csv")));
}

// The using enum line brings in the names of the reasons, which keeps the cases below short; it
// needs C++20.
void TestEngineTexts::english_isTheEnginesOwnForEveryReason() {
    using enum quenlo::Reason;
    using quenlo::ContestBand;
    using quenlo::ExpectedExchange;
    using quenlo::NoPointsRule;
    // Several reasons appear both with and without their values, since a missing value changes the
    // wording. The escape character and the tab in the first exchange case check that both sides
    // show control characters alike. The last case has all six reasons at once, which tests their
    // order and the separators between them.
    const quenlo::QsoReasons cases[] = {
        reasons({Duplicate}, {.duplicateOf = 12}),
        reasons(
            {Exchange},
            {.workedCall = "SP5\x1b[2J", .exchange = "9\tK", .expected = ExpectedExchange::ProvinceLetter}),
        reasons({Exchange},
                {.workedCall = "DL1ABC", .exchange = "R", .expected = ExpectedExchange::SerialNumber}),
        reasons({Exchange},
                {.workedCall = "SP5ABC", .exchange = "12", .expected = ExpectedExchange::DistrictCode}),
        reasons({Exchange}, {.lineEndsBeforeExchange = true}),
        reasons({Exchange}),
        reasons({Category}, {.bandOffCategory = ContestBand::Band20m, .modeOffCategory = "PH"}),
        reasons({Category}, {.modeOffCategory = "CW"}),
        reasons({NoBand}, {.frequency = "10100"}),
        reasons({NoBand}),
        reasons({Rules}, {.rule = NoPointsRule::BetweenHomeStations}),
        reasons({Rules}, {.rule = NoPointsRule::BetweenForeignStations}),
        reasons({Rules}, {.rule = NoPointsRule::WithPoland}),
        reasons({Rules}, {.rule = NoPointsRule::WithUaOrEwFrom2025}),
        reasons({Unplaced}, {.workedCall = "K9ZZZ/XY"}),
        reasons({Duplicate, Exchange, Category, NoBand, Rules, Unplaced},
                {.duplicateOf = 3,
                 .workedCall = "sp5aaa",
                 .exchange = "12",
                 .expected = ExpectedExchange::ProvinceLetter,
                 .bandOffCategory = ContestBand::Band160m,
                 .rule = NoPointsRule::WithPoland}),
    };
    // The cases run with a category, with an empty one, and with the flag set for an RTTY entry,
    // as the words depend on these and not only on the QSO.
    for (const quenlo::ReasonWords& words :
         {quenlo::ReasonWords(false, "SO 40M CW"), quenlo::ReasonWords(false, ""),
          quenlo::ReasonWords(true, "SO AB RTTY")}) {
        for (const quenlo::QsoReasons& qso : cases) {
            // A new string for each case, because appendAll adds to what the string already holds.
            std::string english;
            words.appendAll(english, qso, "; ");
            QCOMPARE(quenlo::text::reasonsMessage(qso, words, "; "),
                     quenlo::text::fromWindows1250(QByteArray::fromStdString(english)));
        }
    }
}

void TestEngineTexts::polish_quotesTheValuesInPolishWords() {
    const quenlo::text::Translations translations(kPolish, QStringLiteral(QUENLO_TRANSLATIONS));
    // Checked first, so that a translation that did not load shows up here and not as a puzzling
    // difference in wording.
    QCOMPARE(translations.language(), QLocale::Polish);
    quenlo::ContestEntry entry;
    entry.callSign = "SP5ABC";
    entry.fullName = "Jan";
    entry.street = "Prosta 1";
    entry.sourcePath = QFile::encodeName("/logi/Łódź.txt").toStdString();
    // The call, name and street are filled in so that the earlier rules pass, and the callback
    // then denies that the file exists.
    const std::optional<quenlo::EntryProblem> problem =
        quenlo::validateEntry(entry, [](const std::string&) { return false; });
    QVERIFY(problem);
    QCOMPARE(quenlo::text::entryProblemMessage(*problem),
             QString("Plik „%1” nie istnieje!").arg(QDir::toNativeSeparators("/logi/Łódź.txt")));
    QCOMPARE(quenlo::text::entryProblemCaption(*problem), QString("Błąd"));

    // The listing's own pieces stay as the listing has them, Windows-1250 letters and all.
    QCOMPARE(
        quenlo::text::findingMessage(finding(quenlo::FindingKind::NoProvinceLetter, "9 K", 0, "SP\xA3W")),
        QString("wymiana „9 K” od SPŁW nie jest literą województwa"));
    QCOMPARE(quenlo::text::findingMessage(
                 finding(quenlo::FindingKind::BandOffEntry, "20m", 0, {}, "SO 40M PHONE")),
             QString("20m nie jest pasmem tego zgłoszenia (SO 40M PHONE)"));
    QCOMPARE(quenlo::text::scoreNotComputedReason(quenlo::ScoreNotComputed::OwnCallUnplaced, "SP5ABC"),
             QString("plik krajów nie określa położenia znaku zgłoszenia SP5ABC"));
}

// Polish has one form for 1, one for numbers ending in 2 to 4 except 12 to 14, and one for the
// rest. The Ctrl-Z text shows all three: 1 wiersz, 2 wiersze, 5 wierszy, and 22 goes with 2. The
// date text has only two, as its grammar needs wiersza for 1 and wierszy for the other counts.
void TestEngineTexts::polish_countsInPolishPluralForms_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("ctrlZ");
    QTest::newRow("1") << 1 << "data „2004-02-30” nie jest dniem kalendarza: dotyczy 1 wiersza łączności"
                       << "Ctrl-Z kończy tu dane: 1 niepusty wiersz po nim nie trafi do logu";
    QTest::newRow("2") << 2 << "data „2004-02-30” nie jest dniem kalendarza: dotyczy 2 wierszy łączności"
                       << "Ctrl-Z kończy tu dane: 2 niepuste wiersze po nim nie trafią do logu";
    QTest::newRow("5") << 5 << "data „2004-02-30” nie jest dniem kalendarza: dotyczy 5 wierszy łączności"
                       << "Ctrl-Z kończy tu dane: 5 niepustych wierszy po nim nie trafi do logu";
    QTest::newRow("22") << 22 << "data „2004-02-30” nie jest dniem kalendarza: dotyczy 22 wierszy łączności"
                        << "Ctrl-Z kończy tu dane: 22 niepuste wiersze po nim nie trafią do logu";
}

void TestEngineTexts::polish_countsInPolishPluralForms() {
    QFETCH(int, count);
    QFETCH(QString, date);
    QFETCH(QString, ctrlZ);
    const quenlo::text::Translations translations(kPolish, QStringLiteral(QUENLO_TRANSLATIONS));
    // The count is the only thing that differs between the rows, so a wrong text points to the
    // choice of plural form.
    QCOMPARE(quenlo::text::findingMessage(finding(quenlo::FindingKind::NoSuchDay, "2004-02-30", count)),
             date);
    QCOMPARE(quenlo::text::findingMessage(finding(quenlo::FindingKind::DataAfterCtrlZ, {}, count)), ctrlZ);
}

void TestEngineTexts::polish_failuresKeepThePathAndTheSystemsWords() {
    const quenlo::text::Translations translations(kPolish, QStringLiteral(QUENLO_TRANSLATIONS));
    const std::string path = QFile::encodeName("/logi/Łódź log").toStdString();
    // Only the frame of the sentence is translated: the path keeps its blank and its Polish
    // letters, and the system's own words stay in English.
    const quenlo::IoError full(quenlo::IoFailure::SystemError, quenlo::FileAction::Write,
                               path + "/sq0qqq.cbr", quenlo::IoCause::SystemWords, 28,
                               "No space left on device");
    QCOMPARE(quenlo::text::failureDescription(full), QString("Błąd wejścia-wyjścia 28"));
    QCOMPARE(quenlo::text::failureDetail(full),
             QString("Nie można zapisać %1: No space left on device")
                 .arg(QDir::toNativeSeparators("/logi/Łódź log/sq0qqq.cbr")));
    // A path of this kind is what a shell passes for a process substitution, a pipe and not a
    // regular file.
    const quenlo::IoError pipe(quenlo::IoFailure::AccessDenied, quenlo::FileAction::Read, "/dev/fd/63",
                               quenlo::IoCause::NotRegularFile);
    QCOMPARE(quenlo::text::failureDescription(pipe), QString("Odmowa dostępu do pliku"));
    QCOMPARE(quenlo::text::failureDetail(pipe), QString("Nie można odczytać %1: to nie jest zwykły plik")
                                                    .arg(QDir::toNativeSeparators("/dev/fd/63")));
    // The number is beyond the range of a 32-bit int, yet its ending still has to choose the form:
    // 3000000002 ends in 02 and takes "bajty", as 2 does.
    const quenlo::IoError big(quenlo::IoFailure::InvalidCountryFile, quenlo::FileAction::Read, "big.csv",
                              quenlo::IoCause::CountryFileTooBig, 0, {}, 3000000002);
    QCOMPARE(quenlo::text::failureDetail(big),
             QString("Nie można odczytać big.csv: 3000000002 bajty, więcej niż mieści plik krajów"));
}

void TestEngineTexts::polish_reasonsOfAPreviewLine() {
    const quenlo::text::Translations translations(kPolish, QStringLiteral(QUENLO_TRANSLATIONS));
    // The text must list the reasons as duplicate, exchange and rules. The separator is a line
    // feed here, where the English test uses a semicolon, so it has to come from the caller.
    const quenlo::QsoReasons qso =
        reasons({quenlo::Reason::Duplicate, quenlo::Reason::Exchange, quenlo::Reason::Rules},
                {.duplicateOf = 12,
                 .workedCall = "SP5ABC",
                 .exchange = "9 K",
                 .expected = quenlo::ExpectedExchange::ProvinceLetter,
                 .rule = quenlo::NoPointsRule::BetweenHomeStations});
    QCOMPARE(quenlo::text::reasonsMessage(qso, quenlo::ReasonWords(false, "SO AB PHONE HP"), "\n"),
             QString("duplikat wiersza 12\n"
                     "wymiana „9 K” od SP5ABC nie jest literą województwa\n"
                     "regulamin nie przyznaje punktów: łączność między dwiema stacjami krajowymi"));
}

void TestEngineTexts::polish_readerFindingsNameTheSourcesFields() {
    const quenlo::text::Translations translations(kPolish, QStringLiteral(QUENLO_TRANSLATIONS));
    quenlo::Finding date = finding(quenlo::FindingKind::AdifBadDate, "2004-04-04");
    // The helper has no parameter for the field, so it is set afterwards. The name stays as the
    // ADIF source writes it and is not translated.
    date.field = "QSO_DATE";
    QCOMPARE(quenlo::text::findingMessage(date), QString("QSO_DATE „2004-04-04” nie ma postaci RRRRMMDD"));
    quenlo::Finding leftOut = finding(quenlo::FindingKind::AdifRecordsLeftOut, {}, 412);
    // modeCount is a part of count and not an addition to it: of 412 records 11 are in other
    // modes, which leaves 401 from other contests.
    leftOut.modeCount = 11;
    QCOMPARE(
        quenlo::text::findingMessage(leftOut),
        QString("pominięto 412 rekordów: 401 z innych zawodów, 11 w emisjach, których nie ma w zawodach"));
    // With modeCount left alone, the 22 records are put down to other contests and the part about
    // modes is dropped.
    QCOMPARE(quenlo::text::findingMessage(finding(quenlo::FindingKind::AdifRecordsLeftOut, {}, 22)),
             QString("pominięto 22 rekordy z innych zawodów"));
    // Here count is the number of fields found, 5, and the ten that a QSO needs belong to the
    // sentence.
    QCOMPARE(quenlo::text::findingMessage(finding(quenlo::FindingKind::CabrilloShortQsoLine, {}, 5)),
             QString("wiersz „QSO:” ma 5 pól, mniej niż 10 pól łączności"));
    // For this kind count is the width of the field and not the length of the value, which has 6
    // characters.
    QCOMPARE(quenlo::text::findingMessage(finding(quenlo::FindingKind::CabrilloLongValue, "7085.5", 3)),
             QString("wartość „7085.5” jest dłuższa niż 3 znaki, które mieści jej pole"));
    const quenlo::IoError adx = quenlo::adxRefusal("/logi/log.adx");
    QCOMPARE(quenlo::text::failureDescription(adx),
             QString("Nie można odczytać pliku ADX: wyeksportuj log jako ADIF (.adi)"));
    // The expected path goes through shownPath, the helper for showing paths, so the comparison
    // does not depend on the platform's separators.
    QCOMPARE(quenlo::text::failureDetail(adx), "Nie można odczytać " +
                                                   quenlo::text::shownPath(QStringLiteral("/logi/log.adx")) +
                                                   ": to ADX, postać XML formatu ADIF");
}

// The texts need no widgets, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestEngineTexts)
#include "tst_engine_texts.moc"
