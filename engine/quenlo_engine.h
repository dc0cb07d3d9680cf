#pragma once

// The conversion engine: the standard library only, no windows.
//
// Data flow of one conversion:
//   ContestEntry (what the operator declared, contest_entry.h; its bands in contest_bands.h)
//     -> validateEntry: the first broken rule as an EntryProblem, or nothing
//        (a caller without the window's panel first asks firstCategoryConflict,
//        cabrillo_category.h, for options that the contest has no category for)
//     -> ConversionRun::run (conversion_run.h):
//          SourceLineReader counts the listing's lines (line_reader.h), each a SourceLine
//            (source_line.h): its first bytes and what its rest holds, whatever its length,
//          outputPathFor names the log beside the listing (output_path.h),
//          SaveFile opens a temporary beside it (save_file.h),
//          CabrilloWriter writes into it (cabrillo_writer.h): the header with categoryText
//            (cabrillo_category.h), the soapbox and credit lines,
//            SourceLineReader again -> QsoTranscriber::transcribeInto (qso_transcriber.h)
//            per line, reading the columns that listing_columns.h names, "END-OF-LOG:",
//          progress to a ProgressSink,
//          SaveFile::commit moves the finished file into place; failures as IoError (io_error.h).
//
// Beside it, the check of a listing (listing_check.h), which reads it as a conversion does:
//   checkListing -> outlineListing (one pass: duplicates, and the lines that carry a wrong date)
//                -> ListingCheck::checkLine per line -> each Finding to a FindingHandler.
//
// Other sources than the listing (source_kind.h tells which a file is; ADX is refused): AdifReader
// (adif_reader.h) and CabrilloReader (cabrillo_reader.h) read each QSO as the listing line of the
// same QSO (listing_line.h), with findings of their own, for the check and the transcription.
//
// For scoring, the country file (country_file.h): CountryFile::load reads cty.csv ->
//   CountryFile::resolve places a worked call as a CallCountry (call_country.h).
//
// The claimed score (contest_score.h): ContestScore::add per QSO, in listing order -> a BandTally
//   per band and the score; a home station's places from a CountryLookup (call_country.h).
//   Its verdict on each QSO becomes the QSO line's QsoReasons (qso_reasons.h), which the check
//   hands to an UnscoredQsos with the listing line, and ReasonWords words for every reader.

#include "contest/contest_bands.h"
#include "contest/contest_entry.h"
#include "contest/contest_score.h"
#include "contest/country_file.h"
#include "contest/qso_reasons.h"
#include "conversion_run.h"
#include "log/cabrillo_category.h"
#include "log/cabrillo_writer.h"
#include "log/output_path.h"
#include "log/qso_transcriber.h"
#include "log/save_file.h"
#include "platform/io_error.h"
#include "source/adif_reader.h"
#include "source/cabrillo_reader.h"
#include "source/line_reader.h"
#include "source/listing_check.h"
#include "source/listing_columns.h"
#include "source/listing_line.h"
#include "source/source_kind.h"
#include "source/source_line.h"
