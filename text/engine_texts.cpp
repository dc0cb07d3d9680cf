#include "engine_texts.h"

#include "shown_path.h"
#include "windows1250.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace quenlo::text {
namespace {

// The translators' names for the texts: one context for each kind of report.
struct EntryRules {
    Q_DECLARE_TR_FUNCTIONS(EntryRules)
};
struct Findings {
    Q_DECLARE_TR_FUNCTIONS(Findings)
};
struct ScoreReasons {
    Q_DECLARE_TR_FUNCTIONS(ScoreReasons)
};
struct Failures {
    Q_DECLARE_TR_FUNCTIONS(Failures)
};

QString characters(const std::string& windows1250) {
    return fromWindows1250(QByteArray::fromStdString(windows1250));
}

// `text` of `Context` with %n for `count`, in the plural form of a translation. Qt counts in
// int: a count beyond it (a line or a file of gigabytes) stands in as a number of the same
// last six digits, which plural rules look at, and its own number then takes that one's place.
template <class Context> QString withCount(const char* text, std::int64_t count) {
    constexpr std::int64_t kMillion = 1000000;
    const bool beyond = count > INT_MAX || count < 0;
    const int n =
        beyond ? static_cast<int>(kMillion + (count < 0 ? 0 : count % kMillion)) : static_cast<int>(count);
    QString words = Context::tr(text, nullptr, n);
    if (beyond)
        words.replace(QString::number(n), QString::number(count));
    return words;
}

// A count in a finding: `one` for 1, `many` for any other number, each with %n for it (English
// as written; a translation picks its own plural form of either), and %1 for the value.
QString counted(const char* one, const char* many, std::int64_t count, const QString& value) {
    return withCount<Findings>(count == 1 ? one : many, count).arg(value);
}

// A piece of the listing as the engine's words quote it: control characters as \xHH.
QString shown(std::string_view piece) {
    std::string out;
    appendShown(out, piece);
    return characters(out);
}

// The words that a finding and a reason share, the values already as they are quoted.
QString exchangeWords(ExpectedExchange expected, const QString& exchange, const QString& call) {
    switch (expected) {
    case ExpectedExchange::ProvinceLetter:
        //: %1 is the exchange as the listing has it, %2 the worked call it came from.
        return Findings::tr("exchange \"%1\" from %2 is no province letter").arg(exchange, call);
    case ExpectedExchange::SerialNumber:
        //: %1 is the exchange as the listing has it, %2 the worked call it came from.
        return Findings::tr("exchange \"%1\" from %2 is no serial number").arg(exchange, call);
    case ExpectedExchange::DistrictCode:
        //: The RTTY contest; %1 is the exchange as the listing has it, %2 the worked call it came from.
        return Findings::tr("exchange \"%1\" from %2 is no district code").arg(exchange, call);
    }
    return {};
}

QString bandOffWords(const QString& band, bool rtty, const QString& category) {
    if (rtty)
        //: %1 is the band.
        return Findings::tr("%1 is no band of the RTTY contest").arg(band);
    if (category.isEmpty())
        //: %1 is the band.
        return Findings::tr("%1 is no band of this entry").arg(band);
    //: %1 is the band, %2 the entry's category as the log writes it.
    return Findings::tr("%1 is no band of this entry (%2)").arg(band, category);
}

QString modeOffWords(const QString& mode, const QString& category) {
    if (category.isEmpty())
        //: %1 is the mode (CW, PH).
        return Findings::tr("%1 is no mode of this entry").arg(mode);
    //: %1 is the mode (CW, PH), %2 the entry's category as the log writes it.
    return Findings::tr("%1 is no mode of this entry (%2)").arg(mode, category);
}

QString noBandWords(const QString& frequency) {
    if (frequency.isEmpty())
        return Findings::tr("no frequency in columns 28-32");
    //: %1 is the frequency as the listing has it.
    return Findings::tr("frequency \"%1\" is outside the six contest bands (kHz)").arg(frequency);
}

QString noExchangeWords(bool lineEndsBefore) {
    return lineEndsBefore ? Findings::tr("line ends before the received exchange (column 55)")
                          : Findings::tr("no received exchange");
}

// One reason of `qso`, which has it; a Category of both band and mode joins them by `separator`.
QString reasonWords(Reason reason, const QsoReasons& qso, const ReasonWords& words,
                    const QString& separator) {
    const QString category = characters(words.category());
    switch (reason) {
    case Reason::Duplicate:
        //: A QSO that scores nothing; %1 is the listing line of the first QSO with its call, band and mode.
        return Findings::tr("duplicate of line %1").arg(qso.duplicateOf);
    case Reason::Exchange:
        if (qso.exchange.empty())
            return noExchangeWords(qso.lineEndsBeforeExchange);
        return exchangeWords(qso.expected, shown(qso.exchange), shown(qso.workedCall));
    case Reason::Category: {
        QStringList parts;
        if (qso.bandOffCategory) {
            const std::string_view band = infoOf(*qso.bandOffCategory).name;
            parts << bandOffWords(QString::fromLatin1(band.data(), static_cast<qsizetype>(band.size())),
                                  words.rtty(), category);
        }
        if (!qso.modeOffCategory.empty())
            parts << modeOffWords(shown(qso.modeOffCategory), category);
        return parts.join(separator);
    }
    case Reason::NoBand:
        return noBandWords(shown(qso.frequency));
    case Reason::Rules:
        switch (qso.rule) {
        case NoPointsRule::None:
        case NoPointsRule::BetweenHomeStations:
            return Findings::tr("no points by the rules: a QSO between two home stations");
        case NoPointsRule::BetweenForeignStations:
            return Findings::tr("no points by the rules: a QSO between two foreign stations");
        case NoPointsRule::WithPoland:
            return Findings::tr("no points by the rules: a QSO with a station in Poland");
        case NoPointsRule::WithUaOrEwFrom2025:
            //: UA and EW are the prefixes of Russia and Belarus.
            return Findings::tr("no points by the rules: a QSO with UA or EW from 2025");
        }
        return {};
    case Reason::Unplaced:
        //: %1 is the worked call.
        return Findings::tr("the country file does not place %1").arg(shown(qso.workedCall));
    }
    return {};
}

// The ADIF records left out, `count` in all, `ofModes` of them of modes the contest does not
// have and the rest of other contests.
QString recordsLeftOutWords(std::int64_t count, std::int64_t ofModes) {
    const std::int64_t ofContests = count - ofModes;
    if (ofModes == 0 && count == 1)
        //: %n is the ADIF records left out (here 1).
        return withCount<Findings>(QT_TRANSLATE_N_NOOP("Findings", "%n record of another contest left out"),
                                   count);
    if (ofModes == 0)
        //: %n is the ADIF records left out.
        return withCount<Findings>(QT_TRANSLATE_N_NOOP("Findings", "%n records of other contests left out"),
                                   count);
    if (ofContests == 0 && count == 1)
        //: %n is the ADIF records left out (here 1).
        return withCount<Findings>(
            QT_TRANSLATE_N_NOOP("Findings", "%n record of a mode the contest does not have left out"), count);
    if (ofContests == 0)
        //: %n is the ADIF records left out.
        return withCount<Findings>(
            QT_TRANSLATE_N_NOOP("Findings", "%n records of modes the contest does not have left out"), count);
    //: %n is the ADIF records left out, %1 of them of other contests and %2 of modes the contest does not
    //: have.
    return withCount<Findings>(
               QT_TRANSLATE_N_NOOP(
                   "Findings",
                   "%n records left out: %1 of other contests, %2 of modes the contest does not have"),
               count)
        .arg(QString::number(ofContests), QString::number(ofModes));
}

// The fields of a Cabrillo QSO: line, `count` of them, fewer than a QSO has.
QString shortQsoLineWords(std::int64_t count) {
    if (count == 1)
        //: %n is the fields of a Cabrillo QSO: line after the tag (here 1).
        return withCount<Findings>(
            QT_TRANSLATE_N_NOOP("Findings", "QSO: line has %n field, fewer than the 10 of a QSO"), count);
    //: %n is the fields of a Cabrillo QSO: line after the tag.
    return withCount<Findings>(
        QT_TRANSLATE_N_NOOP("Findings", "QSO: line has %n fields, fewer than the 10 of a QSO"), count);
}

// The Cabrillo QSO: lines left out, `count` of them.
QString qsosLeftOutWords(std::int64_t count) {
    if (count == 1)
        //: %n is the Cabrillo QSO: lines left out (here 1).
        return withCount<Findings>(
            QT_TRANSLATE_N_NOOP("Findings", "%n QSO line of a mode the contest does not have left out"),
            count);
    //: %n is the Cabrillo QSO: lines left out.
    return withCount<Findings>(
        QT_TRANSLATE_N_NOOP("Findings", "%n QSO lines of modes the contest does not have left out"), count);
}

QString platformText(const std::string& bytes) {
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

QString entryProblemMessage(const EntryProblem& problem) {
    switch (problem.rule) {
    case EntryRule::CallSignGiven:
        return EntryRules::tr("Please insert used call!\nAll marked fields must be completed!");
    case EntryRule::CallSignValid:
        return EntryRules::tr(
            "Please insert a valid call!\nA call sign has 3 to 13 letters, digits and \"/\".");
    case EntryRule::NameGiven:
        return EntryRules::tr("Please insert your full name!\nAll marked fields must be completed!");
    case EntryRule::StreetGiven:
        return EntryRules::tr("Please insert your address!\nAll marked fields must be completed!");
    case EntryRule::OperatorsGiven:
        return EntryRules::tr("Calls of all operators are required!");
    case EntryRule::ThreeBands:
        //: "tree" is the design's own spelling of "three".
        return EntryRules::tr("Exactly tree bands must be set!");
    case EntryRule::OneBand:
        return EntryRules::tr("Exactly one band must be set!");
    case EntryRule::SourceGiven:
        return EntryRules::tr("No source file!");
    case EntryRule::SourceExists:
        //: %1 is the path of the listing.
        return EntryRules::tr("File \"%1\" not exist!").arg(shownPath(problem.quoted));
    case EntryRule::ProvinceChosen:
        return EntryRules::tr("Please choose your province!");
    }
    return QString::fromLocal8Bit(problem.message);
}

QString entryProblemCaption(const EntryProblem&) {
    //: The caption of an entry rule's message box.
    return EntryRules::tr("Error");
}

QString findingMessage(const Finding& finding) {
    const QString value = characters(finding.value);
    const QString field = QString::fromLatin1(finding.field);
    switch (finding.kind) {
    case FindingKind::SavedAsUtf8:
        return Findings::tr("line is saved as UTF-8: save the listing as ANSI (Windows-1250)");
    case FindingKind::NoFrequency:
    case FindingKind::FrequencyOutsideBands:
        return noBandWords(value);
    case FindingKind::NoDate:
        return Findings::tr("no date before the first QSO");
    case FindingKind::BadDate:
        //: %1 is the date as the listing has it; %n is the QSO lines it is carried to (here 1).
        return counted(
            QT_TRANSLATE_N_NOOP("Findings", "date \"%1\" is not in yyyy-mm-dd form: %n QSO line carries it"),
            //: %1 is the date as the listing has it; %n is the QSO lines it is carried to.
            QT_TRANSLATE_N_NOOP("Findings", "date \"%1\" is not in yyyy-mm-dd form: %n QSO lines carry it"),
            finding.count, value);
    case FindingKind::NoSuchDay:
        //: %1 is the date as the listing has it; %n is the QSO lines it is carried to (here 1).
        return counted(
            QT_TRANSLATE_N_NOOP("Findings", "date \"%1\" is no day of the calendar: %n QSO line carries it"),
            //: %1 is the date as the listing has it; %n is the QSO lines it is carried to.
            QT_TRANSLATE_N_NOOP("Findings", "date \"%1\" is no day of the calendar: %n QSO lines carry it"),
            finding.count, value);
    case FindingKind::BadTime:
        return Findings::tr("time \"%1\" is not in hhmm form").arg(value);
    case FindingKind::NoWorkedCall:
        return Findings::tr("no worked call");
    case FindingKind::LongWorkedCall:
        return Findings::tr("worked call \"%1\" has 14 characters or more: it runs into the report")
            .arg(value);
    case FindingKind::WorkedCallCharacters:
        return Findings::tr("worked call \"%1\" holds characters no call sign has").arg(value);
    case FindingKind::BadRstSent:
        return Findings::tr("RST sent \"%1\" is neither three digits nor a blank and two digits").arg(value);
    case FindingKind::BadRstReceived:
        return Findings::tr("RST received \"%1\" is neither three digits nor a blank and two digits")
            .arg(value);
    case FindingKind::NoReceivedExchange:
    case FindingKind::ShortLine:
        return noExchangeWords(finding.kind == FindingKind::ShortLine);
    case FindingKind::NoProvinceLetter:
        return exchangeWords(ExpectedExchange::ProvinceLetter, value, characters(finding.call));
    case FindingKind::NoSerialNumber:
        return exchangeWords(ExpectedExchange::SerialNumber, value, characters(finding.call));
    case FindingKind::NoDistrictCode:
        return exchangeWords(ExpectedExchange::DistrictCode, value, characters(finding.call));
    case FindingKind::BandOffEntry:
        return bandOffWords(value, false, characters(finding.category));
    case FindingKind::ModeOffEntry:
        return modeOffWords(value, characters(finding.category));
    case FindingKind::BandOffRttyContest:
        return bandOffWords(value, true, {});
    case FindingKind::LongLine:
        //: %n is the characters of the line (more than 255).
        return counted(QT_TRANSLATE_N_NOOP("Findings", "line has %n characters: a listing line has about 62"),
                       QT_TRANSLATE_N_NOOP("Findings", "line has %n characters: a listing line has about 62"),
                       finding.count, value);
    case FindingKind::DataAfterCtrlZ:
        //: %n is the lines after the Ctrl-Z that are not blank (here 1).
        return counted(
            QT_TRANSLATE_N_NOOP(
                "Findings",
                "Ctrl-Z ends the data here: %n line after it that is not blank makes no QSO line"),
            //: %n is the lines after the Ctrl-Z that are not blank.
            QT_TRANSLATE_N_NOOP("Findings",
                                "Ctrl-Z ends the data here: %n lines after it that are not blank make no QSO "
                                "lines"),
            finding.count, value);
    case FindingKind::AdifNoTag:
        //: %1 is what stands in the ADIF file from a "<" to where a tag would end.
        return Findings::tr("\"%1\" is no ADIF tag").arg(value);
    case FindingKind::AdifTagPastEnd:
        //: %1 is the ADIF tag, such as <CALL:2000>, whose length runs past the end of the file.
        return Findings::tr("tag \"%1\" runs past the end of the file").arg(value);
    case FindingKind::AdifRecordWithoutEor:
        //: <EOR> is the ADIF tag that ends a record.
        return Findings::tr("record has no <EOR> before the end of the file: it is left out");
    case FindingKind::AdifNoCall:
        //: CALL is the ADIF field of the worked call.
        return Findings::tr("record has no CALL: it is left out");
    case FindingKind::AdifNoField:
        //: %1 is the ADIF field (QSO_DATE, TIME_ON, MODE).
        return Findings::tr("record has no %1").arg(field);
    case FindingKind::AdifNoFrequency:
        //: FREQ and BAND are ADIF fields.
        return Findings::tr("record has neither FREQ nor BAND");
    case FindingKind::AdifBadDate:
        //: %1 is the ADIF field (QSO_DATE), %2 its value; YYYYMMDD is ADIF's form of a date.
        return Findings::tr("%1 \"%2\" is not in YYYYMMDD form").arg(field, value);
    case FindingKind::AdifBadTime:
        //: %1 is the ADIF field (TIME_ON), %2 its value; HHMM and HHMMSS are ADIF's forms of a time.
        return Findings::tr("%1 \"%2\" is not in HHMM or HHMMSS form").arg(field, value);
    case FindingKind::AdifBadFrequency:
        //: %1 is the ADIF field (FREQ), %2 its value.
        return Findings::tr("%1 \"%2\" is not a number of MHz below 100").arg(field, value);
    case FindingKind::AdifBadBand:
        //: %1 is the ADIF field (BAND), %2 its value.
        return Findings::tr("%1 \"%2\" is no band below 100 MHz").arg(field, value);
    case FindingKind::AdifBadReport:
        //: %1 is the ADIF field (RST_SENT, RST_RCVD), %2 its value.
        return Findings::tr("%1 \"%2\" is not a report of two or three digits").arg(field, value);
    case FindingKind::AdifBadSerial:
        //: %1 is the ADIF field of the serial number sent (STX, STX_STRING), %2 its value.
        return Findings::tr("%1 \"%2\" is not a serial number of 1 to 6 letters and digits")
            .arg(field, value);
    case FindingKind::AdifLongExchange:
        //: %1 is the ADIF field of the received exchange (SRX_STRING, SRX, STATE), %2 its value.
        return Findings::tr("%1 \"%2\" has more than 5 characters").arg(field, value);
    case FindingKind::AdifRecordsLeftOut:
        return recordsLeftOutWords(finding.count, finding.modeCount);
    case FindingKind::CabrilloShortQsoLine:
        return shortQsoLineWords(finding.count);
    case FindingKind::CabrilloLongValue:
        //: %1 is a value of a Cabrillo QSO: line; %n is how many characters its place in a QSO line holds.
        return withCount<Findings>(
                   QT_TRANSLATE_N_NOOP("Findings",
                                       "value \"%1\" is longer than the %n characters its field holds"),
                   finding.count)
            .arg(value);
    case FindingKind::CabrilloQsosLeftOut:
        return qsosLeftOutWords(finding.count);
    }
    return characters(finding.message);
}

QString scoreNotComputedReason(ScoreNotComputed why, std::string_view ownCall) {
    switch (why) {
    case ScoreNotComputed::NoCountryFile:
        return ScoreReasons::tr("a home station's points and multipliers need the country file");
    case ScoreNotComputed::RttyNoCountryFile:
        return ScoreReasons::tr("the points and multipliers of the RTTY contest need the country file");
    case ScoreNotComputed::OwnCallUnplaced:
        //: %1 is the entry's call sign.
        return ScoreReasons::tr("the country file does not place the entry's call %1")
            .arg(QString::fromLatin1(ownCall.data(), static_cast<qsizetype>(ownCall.size())));
    }
    return QString::fromStdString(describe(why, ownCall));
}

QString reasonsMessage(const QsoReasons& qso, const ReasonWords& words, const QString& separator) {
    QStringList parts;
    for (const Reason reason : kReasons) {
        if (qso.has(reason))
            parts << reasonWords(reason, qso, words, separator);
    }
    return parts.join(separator);
}

QString failureDescription(const std::exception& failure) {
    const auto* ioError = dynamic_cast<const IoError*>(&failure);
    switch (ioError ? ioError->failure() : IoFailure::Described) {
    case IoFailure::FileNotFound:
        return Failures::tr("File not found");
    case IoFailure::InvalidFilename:
        return Failures::tr("Invalid filename");
    case IoFailure::TooManyOpenFiles:
        return Failures::tr("Too many open files");
    case IoFailure::AccessDenied:
        return Failures::tr("File access denied");
    case IoFailure::SystemError:
        //: %1 is the system's number for the failure.
        return Failures::tr("I/O error %1").arg(ioError->code());
    case IoFailure::InvalidCountryFile:
        return Failures::tr("Invalid country file");
    case IoFailure::OutputIsTheListing:
        return Failures::tr("Output file would replace the source file");
    case IoFailure::ListingChanged:
        //: "Convert" is the main window's button.
        return Failures::tr("The listing changed while Quenlo was checking it: press Convert again");
    case IoFailure::AdxSource:
        //: ADX is ADIF's XML form; .adi is the file name extension of ADIF's text form.
        return Failures::tr("ADX files cannot be read: export the log as ADIF (.adi)");
    case IoFailure::Described:
        break;
    }
    return QString::fromLocal8Bit(failure.what());
}

QString failureDetail(const std::exception& failure) {
    const auto* ioError = dynamic_cast<const IoError*>(&failure);
    if (!ioError)
        return {};
    QString why;
    switch (ioError->cause()) {
    case IoCause::None:
        return {};
    case IoCause::Described:
        return platformText(ioError->detail());
    case IoCause::SystemWords:
        why = platformText(ioError->systemWords());
        break;
    case IoCause::NotRegularFile:
        //: Why a file cannot be read: a folder, a pipe or a device.
        why = Failures::tr("not a regular file");
        break;
    case IoCause::NulInName:
        why = Failures::tr("the name holds a NUL character");
        break;
    case IoCause::IsTheListing:
        //: Why the log cannot be written: its name is the listing's.
        why = Failures::tr("it is the listing itself");
        break;
    case IoCause::NoCountryFileLine:
        why = Failures::tr("no line in the country-file format");
        break;
    case IoCause::IsAdx:
        //: Why a source is not read.
        why = Failures::tr("it is ADX, the XML form of ADIF");
        break;
    case IoCause::CountryFileTooBig:
        //: %n is the file's size in bytes (over 16 MiB).
        why = withCount<Failures>(
            QT_TRANSLATE_N_NOOP("Failures", "%n bytes, more than a country file holds"),
            static_cast<std::int64_t>(std::min<std::uint64_t>(ioError->size(), INT64_MAX)));
        break;
    }
    const QString path = shownPath(ioError->path());
    return ioError->action() == FileAction::Read
               //: %1 is the file, %2 why it cannot be read.
               ? Failures::tr("Could not read %1: %2").arg(path, why)
               //: %1 is the file, %2 why it cannot be written.
               : Failures::tr("Could not write %1: %2").arg(path, why);
}

} // namespace quenlo::text
