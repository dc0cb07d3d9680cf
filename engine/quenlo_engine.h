#pragma once

// The conversion engine: the standard library only, no windows.
//
// Data flow of one conversion:
//   ContestEntry (what the operator declared, contest_entry.h)
//     -> validateEntry: the first broken rule as an EntryProblem, or nothing
//     -> ConversionRun::run (conversion_run.h):
//          SourceLineReader counts the listing's lines (line_reader.h),
//          the header block with categoryText, the soapbox and credit lines,
//          SourceLineReader again -> QsoTranscriber::transcribe (qso_transcriber.h) per line,
//          "END-OF-LOG:", progress to a ProgressSink,
//          the finished file moved into place; failures as IoError (io_error.h).

#include "contest_entry.h"
#include "conversion_run.h"
#include "io_error.h"
#include "line_reader.h"
#include "listing_check.h"
#include "qso_transcriber.h"
