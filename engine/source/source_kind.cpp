/*
 * Tells what kind of source a file is from its opening bytes alone. sourceKindOf() gathers those
 * bytes and leaves the decision to sourceKindOfStart(), which tries the distinctive openings first
 * and falls back to a listing. The comparisons fold ASCII letters only, so the result does not
 * depend on the locale.
 */
#include "source/source_kind.h"

#include "platform/platform_files.h"

#include <algorithm>
#include <vector>

namespace quenlo {
namespace {

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `text` is folded, so a capital letter in `lowerPrefix` would never match.
bool startsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (lowerCase(text[i]) != lowerPrefix[i])
            return false;
    }
    return true;
}

// Where `lowerNeedle` first stands in `text`, in any case, or npos.
std::size_t findNoCase(std::string_view text, std::string_view lowerNeedle) {
    const auto found = std::search(text.begin(), text.end(), lowerNeedle.begin(), lowerNeedle.end(),
                                   [](char a, char b) { return lowerCase(a) == b; });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

} // namespace

SourceKind sourceKindOfStart(std::string_view start) noexcept {
    if (start.starts_with("\xEF\xBB\xBF"))
        start.remove_prefix(3);
    const std::size_t text = start.find_first_not_of(" \t\r\n");
    if (text == std::string_view::npos)
        return SourceKind::Listing;
    const std::string_view first = start.substr(text);
    if (startsWithNoCase(first, "start-of-log:"))
        return SourceKind::Cabrillo;
    // Must come before the test for a bare '<', which these two openings would also pass.
    if (startsWithNoCase(first, "<?xml") || startsWithNoCase(first, "<adx"))
        return SourceKind::Adx;
    if (first.front() == '<')
        return SourceKind::Adif;
    // A header: any text, then its end. An <EOR> before it is a record, so the <EOH> is none.
    const std::size_t header = findNoCase(start, "<eoh>");
    // So "my log <EOH>" is ADIF, while "my log <EOR> <EOH>" stays a listing.
    if (header != std::string_view::npos &&
        findNoCase(start.substr(0, header), "<eor>") == std::string_view::npos)
        return SourceKind::Adif;
    return SourceKind::Listing;
}

SourceKind sourceKindOf(const std::string& path) {
    platform::FileHandle file = platform::kNoFile;
    if (const int code = platform::openForReading(path, file))
        throw ioErrorFor(code, path);
    std::vector<char> start(kSourceKindBytes);
    std::size_t size = 0;
    int failed = 0;
    // One read may bring fewer bytes than asked for: after 4096 of 65536, the next asks for 61440.
    // A read of no bytes ends the loop for a shorter file.
    while (size < start.size()) {
        std::size_t got = 0;
        failed = platform::readSome(file, start.data() + size, start.size() - size, got);
        if (failed != 0 || got == 0)
            break;
        size += got;
    }
    // Closed before either throw, so a failed read does not leave the file open; the read's error
    // takes precedence over the close's.
    const int closed = platform::closeFile(file);
    if (failed != 0)
        throw ioErrorFor(failed, path);
    if (closed != 0)
        throw ioErrorFor(closed, path);
    // Only the bytes read are passed on, not the unfilled rest of the buffer.
    return sourceKindOfStart(std::string_view(start.data(), size));
}

IoError adxRefusal(const std::string& path) {
    return IoError(IoFailure::AdxSource, FileAction::Read, path, IoCause::IsAdx);
}

} // namespace quenlo
