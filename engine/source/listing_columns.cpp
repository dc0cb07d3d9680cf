/*
 * Takes the mode token out of a listing line so the columns after it line up, and picks the mode
 * code from token or RST sent, else by searching for " 599 ".
 */
#include "source/listing_columns.h"

namespace quenlo {

// An empty line counts as blank.
bool isBlankLine(std::string_view line) {
    for (char c : line) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

SourceColumns readColumns(const SourceLine& sourceLine, std::string& storage) {
    const std::string_view text = sourceLine.text;
    const std::string_view token = modeTokenOf(text);
    if (token.empty())
        return {text, {}, sourceLine.restHolds599};
    // Columns count from 1, hence the - 1. What follows the token moves left by its width; the
    // returned line views `storage`, so it holds only until that string changes.
    storage.assign(text.substr(0, kModeTokenColumns.first - 1));
    storage.append(text.substr(kModeTokenColumns.first - 1 + kModeTokenColumns.width()));
    return {storage, token, sourceLine.restHolds599};
}

std::string_view modeCodeOf(const SourceColumns& source) {
    const std::string_view code =
        modeCodeByTokenOrReport(source.token, columns(source.line, kRstSentColumns));
    if (!code.empty())
        return code;
    // A " 599 " past the text lies past the token's columns too, which taking the token out
    // does not change.
    return source.restHolds599 || source.line.find(" 599 ") != std::string_view::npos ? "CW" : "PH";
}

std::string_view modeCodeOf(const SourceLine& sourceLine, std::string_view token, std::string_view rstSent,
                            std::string& storage) {
    const std::string_view code = modeCodeByTokenOrReport(token, rstSent);
    // Only when token and report decide nothing is the line read again, which may copy it into
    // `storage`.
    return code.empty() ? modeCodeOf(readColumns(sourceLine, storage)) : code;
}

} // namespace quenlo
