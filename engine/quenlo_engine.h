#pragma once

// The conversion engine: the standard library only, no windows. Its folders are the road from
// the source to the log: source/ reads the listing (and the other loggers' files), contest/ knows the entry
// and its contest, log/ writes the Cabrillo file, platform/ talks to the file system.
//
// One Convert, as the window and quenlo-convert run it:
//   ContestEntry (what the operator declared, contest/contest_entry.h)
//     -> validateEntry: the first broken rule as an EntryProblem, or nothing
//     -> ContestRules (contest/contest_rules.h): the entry's contest, decided once: its bands and
//        mode codes, the exchange each worked station owes, the CONTEST name
//     -> CheckedConversion (checked_conversion.h), which reads the source twice:
//          1. outlineListing (source/listing_check.h) over QsoSource's lines
//             (source/qso_source.h: a listing's own lines through SourceLineReader,
//             source/line_reader.h; an ADIF file's records through AdifReader, adif_reader.h;
//             another logger's Cabrillo log through CabrilloReader, cabrillo_reader.h; each
//             record as the listing line of the same QSO, listing_line.h; source_kind.h tells
//             which a file is, and ADX is refused): the line count and the wrong dates,
//             and each QSO to a ListingTally -> ContestScore::add (contest/contest_score.h; the places from
//             the CountryFile, contest/country_file.h) -> its QsoReasons into UnscoredQsos
//             (contest/qso_reasons.h);
//          2. writeLog: ListingCheck::checkLine per line, each Finding to the caller, and
//             CabrilloWriter (log/cabrillo_writer.h) -> QsoTranscriber (log/qso_transcriber.h)
//             per line into a SaveFile (log/save_file.h), a temporary beside the log that
//             outputPathFor names (log/output_path.h); progress to a ProgressSink;
//          the caller asks its questions, then commit() puts the log in place (or the
//          temporary goes); failures as IoError (platform/io_error.h).
//   ConversionRun (conversion_run.h) is the same road without the tally and the check.

#include "checked_conversion.h"
#include "contest/contest_bands.h"
#include "contest/contest_entry.h"
#include "contest/contest_rules.h"
#include "contest/contest_score.h"
#include "contest/country_file.h"
#include "contest/qso_reasons.h"
#include "contest/text_builder.h"
#include "conversion_run.h"
#include "log/cabrillo_category.h"
#include "log/cabrillo_writer.h"
#include "log/output_path.h"
#include "log/qso_transcriber.h"
#include "log/save_file.h"
#include "platform/io_error.h"
#include "source/adif_reader.h"
#include "source/cabrillo_reader.h"
#include "source/column_window.h"
#include "source/line_reader.h"
#include "source/listing_check.h"
#include "source/listing_columns.h"
#include "source/listing_line.h"
#include "source/source_kind.h"
#include "source/source_line.h"
