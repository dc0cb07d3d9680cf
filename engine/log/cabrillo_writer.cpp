#include "log/cabrillo_writer.h"

#include <string>

namespace quenlo {

CabrilloWriter::CabrilloWriter(SaveFile& file, const ContestEntry& entry)
    : CabrilloWriter(file, entry, ContestRules(entry)) {}

CabrilloWriter::CabrilloWriter(SaveFile& file, const ContestEntry& entry, const ContestRules& rules)
    : m_file(file), m_entry(entry), m_rules(rules), m_transcriber(entry, rules) {}

void CabrilloWriter::writeHeader() {
    // A line break in a value would start a line of its own, which a reader would take for
    // another tag.
    auto tagged = [this](std::string_view tag, std::string_view value) {
        m_file.buffer() += tag;
        m_file.buffer() += lineBreaksAsBlanks(value);
        endLine();
        ++m_headerLines;
    };
    const ContestEntry& entry = m_entry;
    writeLine("START-OF-LOG: 2.0");
    writeLine("CONTEST: " + std::string(m_rules.contestName()));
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
    m_file.buffer() += "END-OF-LOG:";
    endLine();
}

void CabrilloWriter::writeLine(std::string_view line) {
    m_file.buffer() += line;
    endLine();
    ++m_headerLines; // the header's lines are the only ones written so
}

} // namespace quenlo
