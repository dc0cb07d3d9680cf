/*
 * Lays separate values over a line of blanks, each at fixed columns, so that an empty or short
 * value simply leaves blanks behind.
 */
#include "source/listing_line.h"

#include <algorithm>

namespace quenlo {
namespace {

enum class Align { Left, Right };

// Puts `value`, cut to the range's width, into the range's columns of `line`, moved right by
// `shift` columns.
void put(std::string& line, ColumnRange range, std::string_view value, Align align, std::size_t shift = 0) {
    value = value.substr(0, range.width());
    // Counted from 0: a right-aligned "59" in columns 48-50 with a shift of 4 starts at 47 + 4 + 1
    // = 52.
    const std::size_t first =
        range.first - 1 + shift + (align == Align::Right ? range.width() - value.size() : 0);
    std::copy(value.begin(), value.end(), line.begin() + static_cast<std::ptrdiff_t>(first));
}

} // namespace

void ListingLine::writeInto(std::string& line) const {
    const std::size_t shift = modeToken.empty() ? 0 : kModeTokenColumns.width();
    // put() overwrites and never grows the line, so the full length must stand first: 59 columns,
    // or 63 with a token, which leaves the shifted exchange at 59-63.
    line.assign(kReceivedExchangeColumns.last + shift, ' ');
    put(line, kSerialColumns, serial, Align::Right);
    put(line, {kDateColumns.first + 1, kDateColumns.last}, date, Align::Left);
    put(line, {kTimeColumns.first + 1, kTimeColumns.last - 1}, time, Align::Left);
    put(line, kFrequencyColumns, frequency, Align::Right);
    put(line, kModeTokenColumns, modeToken, Align::Left);
    put(line, kWorkedCallColumns, workedCall, Align::Left, shift);
    put(line, kRstSentColumns, rstSent, Align::Right, shift);
    put(line, kRstReceivedColumns, rstReceived, Align::Right, shift);
    put(line, kReceivedExchangeColumns, exchange, Align::Left, shift);
}

} // namespace quenlo
