#include "convert_command.h"

#include "convert_options.h"
#include "convert_output.h"
#include "country_file_search.h"
#include "engine_texts.h"
#include "quenlo_engine.h"
#include "terminal_progress.h"

#include <QCommandLineParser>
#include <QFile>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace quenlo::cli {
namespace {

// A listing that cannot be read fails before anything is read from it: missing, no regular
// file (a folder, a pipe, a device), or one this user may not open. Throws the IoError that
// names it and the cause. Opened only: the conversion's own two reads follow.
void requireReadableListing(const std::string& listing) {
    requireOpenable(listing);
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
    if (choice.named && choice.failure)
        throw IoError(IoFailure::InvalidCountryFile, *choice.failure);
    return choice;
}

// --summary without a conversion: the listing's tally for the entry, whatever the listing
// holds, from one read of it (two with --check, whose findings go to stderr); with
// `explain`, the reasons of each QSO that scores nothing after it.
int summaryOnly(const ContestEntry& entry, const QString& namedCountryFile, bool check, bool explain) {
    try {
        requireReadableListing(entry.sourcePath);
        const data::CountryFileChoice countries = countryFileFor(entry, namedCountryFile);
        std::optional<UnscoredQsos> unscored;
        if (explain)
            unscored = unscoredQsosFor(entry);
        ContestScore score(entry, data::lookupIn(countries));
        CheckedConversion conversion(entry, {&score, unscored ? &*unscored : nullptr});
        if (check) {
            std::string out;
            (void)conversion.check(
                [&](const Finding& finding) { printFinding(entry.sourcePath, finding, out, stderr); });
        }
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
            printError(text::entryProblemMessage(*problem).toLocal8Bit().toStdString());
            return kEntryProblem;
        }
    } catch (const IoError& failure) {
        return ioFailure(failure);
    }
    TerminalProgress progress;
    try {
        // Findings are a warning here: the log is written whatever they are. The first read
        // tallies the score that a claimed score of 0 stands for; the second checks and writes.
        data::CountryFileChoice countries;
        std::optional<ContestScore> score;
        std::string warning;
        std::optional<UnscoredQsos> unscored;
        if (explain)
            unscored = unscoredQsosFor(entry);
        CheckedConversion::Tally tally;
        if (check || summary || asksForComputedScore(entry.claimedScore)) {
            countries = countryFileFor(entry, namedCountryFile);
            score.emplace(entry, data::lookupIn(countries));
            tally = {&*score, unscored ? &*unscored : nullptr};
        }
        CheckedConversion conversion(entry, tally);
        if (score) {
            const bool asked = asksForComputedScore(entry.claimedScore);
            entry.claimedScore = claimedScoreFor(entry.claimedScore, score->score());
            // No silent zero: the log is written as asked, and the script is told what it claims.
            if (asked && !score->score())
                //: quenlo-convert's warning; %1 is what the log claims, %2 why the score is not computed.
                warning = ConvertCommand::tr(
                              "warning: the claimed score is not computed, and the log claims %1: %2")
                              .arg(QString::fromStdString(entry.claimedScore),
                                   notComputedBecause(*score, countries))
                              .toLocal8Bit()
                              .toStdString();
        }
        std::string out;
        const FindingHandler printer = [&](const Finding& finding) {
            printFinding(entry.sourcePath, finding, out, stderr);
        };
        // The log is written from the bytes that were checked and scored.
        conversion.writeLog(entry.claimedScore, progress, check ? &printer : nullptr);
        const std::string outputPath = conversion.commit();
        printWrittenPath(outputPath);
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
    parser.setApplicationDescription(commandDescription());
    const Options options;
    parser.addOption(options.help);
    parser.addOption(options.version);
    for (const QCommandLineOption* option : options.entryOptions())
        parser.addOption(*option);
    parser.addOption(options.check);
    parser.addOption(options.summary);
    parser.addOption(options.explain);
    parser.addOption(options.cty);
    //: The argument's name in the help, as in "Usage: quenlo-convert [options] LISTING".
    const QString listing = ConvertCommand::tr("LISTING");
    parser.addPositionalArgument(
        listing,
        ConvertCommand::tr("The listing the logger saved, an ADIF file or another logger's Cabrillo log."),
        listing);

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (arguments.size() <= 1)
        return usageError(ConvertCommand::tr("no LISTING and no options"));
    if (parser.isSet(options.help)) {
        // Named as typed at a prompt, not by the path it was started from.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     //: The help's first line; "Usage:" and "[options]" as Qt's own help says them.
                     ConvertCommand::tr("Usage: quenlo-convert [options] LISTING"));
        writeBytes(stdout, text.toLocal8Bit().toStdString());
        return kWritten;
    }
    if (parser.isSet(options.version)) {
        writeBytes(stdout, "quenlo-convert " QUENLO_VERSION "\n");
        return kWritten;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        //: %1 is how many were given.
        return usageError(ConvertCommand::tr("one LISTING only, not %1").arg(positional.size()));
    if (positional.isEmpty() || positional.front().isEmpty())
        return usageError(parser.isSet(options.check) ? ConvertCommand::tr("--check needs a LISTING")
                                                      : ConvertCommand::tr("no LISTING to convert"));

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
        return usageError(ConvertCommand::tr(
            "--explain goes with --summary: it tells why QSOs of the summary score nothing"));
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
        return usageError(ConvertCommand::tr("--cty needs a FILE"));
    if (!converts) {
        readCallAndScore(parser, options, entry);
        if (trimBlanks(entry.callSign).empty())
            return usageError(ConvertCommand::tr("--summary needs --call: the score depends on the station"));
        return summaryOnly(entry, namedCountryFile, check, explain);
    }
    if (const std::optional<QString> problem = readTexts(parser, options, entry))
        return usageError(*problem);
    return convert(entry, check, summary, explain, namedCountryFile);
}

} // namespace quenlo::cli
