#include "conversion_run.h"

#include "log/cabrillo_writer.h"
#include "log/output_path.h"
#include "log/save_file.h"
#include "platform/io_error.h"
#include "platform/platform_files.h"
#include "source/line_reader.h"

namespace quenlo {
namespace {

// The lines of the listing, and its stamp as they were counted.
std::int64_t countLines(const std::string& sourcePath, platform::FileStamp& stamp) {
    SourceLineReader source(sourcePath);
    std::int64_t count = 0;
    do {
        (void)source.readLine();
        ++count;
    } while (!source.atEnd());
    source.close();
    stamp = source.stamp();
    return count;
}

// Tested before the output is opened: cut short at a NUL, the name could be the listing's.
void requireOtherThanTheListing(const std::string& sourcePath, const std::string& outputPath) {
    requireRepresentablePath(outputPath, FileAction::Write);
    if (platform::namesSameFile(sourcePath, outputPath))
        throw IoError(IoFailure::OutputIsTheListing, FileAction::Write, outputPath, IoCause::IsTheListing);
}

} // namespace

std::string ConversionRun::run(const ContestEntry& entry, ProgressSink& sink,
                               const std::optional<platform::FileStamp>& checked) {
    requireRepresentablePath(entry.sourcePath, FileAction::Read);
    platform::FileStamp counted;
    const std::int64_t lineCount = countLines(entry.sourcePath, counted);
    return convert(entry, sink, checked.value_or(counted), lineCount);
}

std::string ConversionRun::run(const ContestEntry& entry, ProgressSink& sink,
                               const ListingCheckCount& checked) {
    requireRepresentablePath(entry.sourcePath, FileAction::Read);
    return convert(entry, sink, checked.listing, checked.lines);
}

std::string ConversionRun::convert(const ContestEntry& entry, ProgressSink& sink,
                                   const platform::FileStamp& expected, std::int64_t lineCount) {
    sink.setRange(0, lineCount);

    const std::string outputPath = outputPathFor(
        entry.sourcePath, entry.fileNameCallSign.empty() ? entry.callSign : entry.fileNameCallSign);
    requireOtherThanTheListing(entry.sourcePath, outputPath);
    // Before anything is written: the listing saved again while a warning was open.
    SourceLineReader source(entry.sourcePath);
    source.requireUnchanged(expected);
    SaveFile file(outputPath);
    CabrilloWriter log(file, entry);
    log.writeHeader();

    sink.show();
    std::int64_t position = 0;
    do {
        log.writeQso(source.readLine());
        sink.setPosition(++position);
    } while (!source.atEnd());
    sink.hide();
    // Before the log replaces an earlier one: the listing written to while it was read.
    source.requireUnchanged(expected);

    log.writeEnd();
    // The log is on the disk before the listing is let go, and a listing that fails to
    // close still stops the earlier log from being replaced.
    file.close();
    source.close();
    file.commit();
    return outputPath;
}

} // namespace quenlo
