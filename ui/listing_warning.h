#pragma once

#include "source/listing_check.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace quenlo::gui {

// The findings of the listing check, gathered in line order, and the warning that the main
// window shows with them before it writes a log.
class ListingFindings {
public:
    // The findings that the warning's details list; past them, only their number.
    static constexpr std::size_t kDetailedFindings = 1000;
    // The findings that the warning's text shows.
    static constexpr std::size_t kShownFindings = 10;

    // Takes the next finding; they come in line order.
    void add(const Finding& finding);

    [[nodiscard]] bool empty() const { return m_total == 0; }
    // How many listing lines will not read as good QSOs: as the check counted them
    // (setFlawedLines), else those with at least one finding.
    [[nodiscard]] std::int64_t lineCount() const { return m_lines; }
    // The check's own count, which also counts the lines that carry a wrong date.
    void setFlawedLines(std::int64_t lines) { m_lines = lines; }

    // How many lines will not read as good QSOs, then up to ten findings as "line N:
    // message", one a line.
    [[nodiscard]] QString text() const;
    // Every finding as "line N: message", up to kDetailedFindings, then how many more there are.
    [[nodiscard]] QString details() const;

private:
    std::int64_t m_total = 0;
    std::int64_t m_lines = 0;
    std::int64_t m_lastLine = 0;
    std::vector<QString> m_kept;
};

} // namespace quenlo::gui
