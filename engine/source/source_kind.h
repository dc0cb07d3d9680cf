#pragma once

#include "platform/io_error.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quenlo {

// The kinds of file a source may be. Each but Adx has a reader that turns its QSOs into the
// listing lines of the same QSOs: SourceLineReader, AdifReader, CabrilloReader.
enum class SourceKind {
    Listing,  // the logger's fixed-column listing: anything that is none of the others
    Adif,     // ADIF's text form (.adi)
    Adx,      // ADIF's XML form, which is not read (adxRefusal)
    Cabrillo, // a Cabrillo log that another logger wrote
};

// How far into a file its kind is looked for: an ADIF header longer than this reads as a
// listing, which no logger writes.
inline constexpr std::size_t kSourceKindBytes = 64 * 1024;

// The kind of the file whose first bytes (up to kSourceKindBytes of them, fewer when the
// file is shorter) are `start`. A UTF-8 byte-order mark first is skipped, and so are blanks,
// TABs and line ends before the first text. Then, in this order:
//   - Cabrillo: the first text is "START-OF-LOG:" (in any case), so the first line that is
//     not blank starts with it;
//   - Adx: the first text is "<?xml" or "<ADX" (in any case);
//   - Adif: the first text is "<", an ADIF file without a header; or `start` holds "<EOH>"
//     (in any case) with no "<EOR>" before it, the end of an ADIF header;
//   - Listing: anything else.
[[nodiscard]] SourceKind sourceKindOfStart(std::string_view start) noexcept;

// The kind of the file at `path`, from its first kSourceKindBytes bytes. Throws IoError when
// the file cannot be opened or read, a path that names no regular file among them, as
// SourceLineReader does.
[[nodiscard]] SourceKind sourceKindOf(const std::string& path);

// What a run throws, before it writes anything, for a source that sourceKindOf finds to be
// Adx: "ADX files cannot be read: export the log as ADIF (.adi)", with the detail "Could not
// read PATH: it is ADX, the XML form of ADIF".
[[nodiscard]] IoError adxRefusal(const std::string& path);

} // namespace quenlo
