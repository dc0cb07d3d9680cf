#pragma once

// The listing line of one QSO that another source (an ADIF file, a Cabrillo log) holds: the
// readers of those sources hand the run the line that the logger's listing would hold for
// the same QSO, so that the check, the tally and the transcription read every source alike.

#include "source/listing_columns.h"

#include <string>
#include <string_view>

namespace quenlo {

// The mode tokens a reader puts before the worked call, so that the mode is the record's
// and not one guessed from the report's form; the transcription takes each out again.
inline constexpr std::string_view kCwToken = "CW  ";
inline constexpr std::string_view kPhoneToken = "SSB ";
inline constexpr std::string_view kRttyToken = "FSK ";

// What a reader puts in the columns of a value that its source holds in no form the columns
// can take: the check then finds fault with the columns, as with a listing's wrong value,
// and nothing spills into the next column.
inline constexpr std::string_view kUnreadValue = "?";

// One QSO's values, each as its columns hold it (listing_columns.h). A value wider than its
// columns is cut to them; a reader reports such a value and never gives one. None may hold a
// CR, an LF or a Ctrl-Z, which end a listing line.
struct ListingLine {
    std::string_view serial;      // the serial sent: columns 1-6, right-aligned
    std::string_view date;        // yyyy-mm-dd: columns 9-18 after the blank of column 8; never
                                  // empty, which would carry the date of the line before
    std::string_view time;        // hhmm: columns 20-23, between the blanks of 19 and 24
    std::string_view frequency;   // kHz: columns 28-32, right-aligned
    std::string_view modeToken;   // kCwToken, kPhoneToken, kRttyToken or empty: columns 34-37
    std::string_view workedCall;  // columns 34-47 after the token
    std::string_view rstSent;     // columns 48-50 after the token, right-aligned: "599", " 59"
    std::string_view rstReceived; // columns 52-54 after the token, right-aligned
    std::string_view exchange;    // the received exchange: columns 55-59 after the token

    // Writes the line into `line`, replacing what it held: every column to the exchange's
    // last, blanks where a value is empty or shorter than its columns.
    void writeInto(std::string& line) const;
};

} // namespace quenlo
