#pragma once

// What quenlo-convert prints: its messages, findings, summary and explanation, in the user's
// language, and the exit code that a failed write to stdout or stderr makes of a run.

#include "country_file_search.h"
#include "quenlo_engine.h"

#include <QString>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace quenlo::cli {

// Writes to stdout or stderr; a failure is kept for finishOutput, which makes it the run's.
void writeBytes(std::FILE* stream, std::string_view bytes);

// The program's name before every line of a message: a rule's line break stays a line break,
// and each line of a script's log still says where it came from.
void printError(std::string_view message);

// The message and the way to --help on stderr; returns kUsage.
[[nodiscard]] int usageError(const QString& message);

// The line that names the file and the cause of the failure, or where there is none its
// description as the window's error box shows it, with its full stop; returns kIoFailure.
[[nodiscard]] int ioFailure(const std::exception& failure);

// The path of the written log on stdout, in the platform's form, one line.
void printWrittenPath(const std::string& path);

// Whatever stdio still holds goes out now; a failure of it, or of any write before, makes
// the run an I/O failure, reported as the GNU tools report it.
[[nodiscard]] int finishOutput(int exitCode);

// A finding as one line "LISTING:LINE: message" on `stream`, the listing in the platform's
// form; `out` is reused for every line.
void printFinding(const std::string& listing, const Finding& finding, std::string& out, std::FILE* stream);

// Why the score is not computed, in the user's language: the engine's reason, and the
// country file's problem where that is why.
[[nodiscard]] QString notComputedBecause(const ContestScore& score, const data::CountryFileChoice& countries);

// One line "LISTING:LINE: scores nothing: REASON; REASON" for each QSO that scores nothing.
void printExplanation(const std::string& listing, const UnscoredQsos& unscored, std::FILE* stream);

// The table by band and the claimed score, one line each. Each number stands right-aligned
// under its heading, with two blanks before the heading; the band column is as wide as its
// widest word.
void printSummary(const ContestScore& score, const data::CountryFileChoice& countries, std::FILE* stream);

} // namespace quenlo::cli
