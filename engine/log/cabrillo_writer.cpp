#include "log/cabrillo_writer.h"

#include <string>

namespace quenlo {

CabrilloWriter::CabrilloWriter(SaveFile& file, const ContestEntry& entry)
    : m_file(file), m_entry(entry), m_transcriber(entry) {}

void CabrilloWriter::writeHeader() {
    // A line break in a value would start a line of its own, which a reader would take for
    // another tag.
    auto tagged = [this](std::string_view tag, std::string_view value) {
        m_file.buffer() += tag;
        m_file.buffer() += lineBreaksAsBlanks(value);
        endLine();
    };
    const ContestEntry& entry = m_entry;
    writeLine("START-OF-LOG: 2.0");
    writeLine(entry.mode == ModeChoice::RTTY ? "CONTEST: SPDX Contest RTTY" : "CONTEST: SPDX Contest");
    tagged("CALLSIGN: ", trimBlanks(entry.callSign));
    writeLine("CATEGORY: " + categoryText(entry));
    tagged("CLAIMED-SCORE: ", entry.claimedScore);
    tagged("NAME: ", entry.fullName);
    tagged("E-MAIL: ", entry.email);
    tagged("ADDRESS: ", entry.street);
    if (!entry.city.empty())
        tagged("ADDRESS: ", entry.city);
    if (!entry.country.empty())
        tagged("ADDRESS: ", entry.country);
    tagged("OPERATORS: ", entry.operators);
    for (const std::string& soapbox : entry.soapboxLines)
        tagged("SOAPBOX: ", soapbox);
    writeLine(kCreditLine);
}

void CabrilloWriter::writeEnd() {
    writeLine("END-OF-LOG:");
}

void CabrilloWriter::writeLine(std::string_view line) {
    m_file.buffer() += line;
    endLine();
}

} // namespace quenlo
