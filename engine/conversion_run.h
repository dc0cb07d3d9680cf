#pragma once

#include "checked_conversion.h"
#include "contest/contest_entry.h"
#include "platform/platform_files.h"
#include "source/listing_check.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quenlo {

class ConversionRun {
public:
    // Converts the listing at entry.sourcePath into a Cabrillo file beside it, named after
    // entry.fileNameCallSign (or entry.callSign when that is empty) as outputPathFor says,
    // and returns the output path. The entry must have passed validateEntry. The file is
    // written by a CabrilloWriter into a SaveFile and replaces the output path only when it
    // is complete, so on failure an earlier file of that name stays exactly as it was and
    // no temporary is left behind.
    // Throws IoError on the first file operation that fails, and with the description
    // "Output file would replace the source file" when the output path names the source;
    // both after setRange, and no sink call follows the failure.
    //
    // The log is written from the bytes that were checked: `checked` is the stamp of the
    // listing as its check read it (ListingCheckCount::listing), or nothing when the run's
    // own first pass stands for the check. Throws IoError kListingChanged, before the log
    // is opened or else before it replaces an earlier one, when the listing is no longer as
    // that stamp says.
    std::string run(const ContestEntry& entry, ProgressSink& sink,
                    const std::optional<platform::FileStamp>& checked = std::nullopt);
    // The same after a check of the listing, whose count of lines stands for the run's own
    // first pass, which it then skips: the stamp says the listing is the one counted.
    std::string run(const ContestEntry& entry, ProgressSink& sink, const ListingCheckCount& checked);
};

} // namespace quenlo
