/*
 * Both overloads write the log first and commit it last, returning the path that commit gives.
 * They differ only in where the line count and file stamp come from.
 */
#include "conversion_run.h"

#include "checked_conversion.h"

namespace quenlo {

std::string ConversionRun::run(const ContestEntry& entry, ProgressSink& sink,
                               const std::optional<platform::FileStamp>& checked) {
    const CheckedConversion counted(entry, CheckedConversion::Tally{});
    // The caller's stamp wins over the first pass's, so a change made between check and run still
    // shows.
    CheckedConversion conversion(entry, checked.value_or(counted.outline().listing), counted.outline().lines);
    conversion.writeLog(entry.claimedScore, sink);
    return conversion.commit();
}

std::string ConversionRun::run(const ContestEntry& entry, ProgressSink& sink,
                               const ListingCheckCount& checked) {
    CheckedConversion conversion(entry, checked.listing, checked.lines);
    conversion.writeLog(entry.claimedScore, sink);
    return conversion.commit();
}

} // namespace quenlo
