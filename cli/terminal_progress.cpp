/*
 * Turns positions within a range into a percentage and redraws one stderr line when that
 * percentage changes. setRange comes before show, which draws at the minimum; m_drawn tells hide
 * and interrupt whether a line stands to be erased or ended.
 */
#include "terminal_progress.h"

#include "console.h"

#include <cstdio>
#include <string>

namespace quenlo::cli {
namespace {

constexpr int kBarWidth = 40;

} // namespace

TerminalProgress::TerminalProgress() : m_terminal(console::isTerminal(stderr)) {}

void TerminalProgress::setRange(std::int64_t minimum, std::int64_t maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

void TerminalProgress::show() {
    // The minimum gives 0, or 100 for an empty range, so -1 makes the call below draw.
    m_percent = -1;
    setPosition(m_minimum);
}

void TerminalProgress::setPosition(std::int64_t position) {
    if (!m_terminal)
        return;
    const std::int64_t span = m_maximum - m_minimum;
    // An empty range counts as done, which also avoids a division by zero.
    const int percent = span <= 0 ? 100 : static_cast<int>((position - m_minimum) * 100 / span);
    if (percent != m_percent)
        draw(percent);
}

void TerminalProgress::hide() {
    if (m_drawn)
        (void)console::write(stderr, "\r\033[K"); // the line is free again for what follows
    m_drawn = false;
}

void TerminalProgress::interrupt() {
    if (m_drawn)
        (void)console::write(stderr, "\n");
    m_drawn = false;
}

void TerminalProgress::draw(int percent) {
    m_percent = percent;
    // Rounds down: 99% fills 39 of the 40 cells.
    const int filled = percent * kBarWidth / 100;
    std::string line = "\r[";
    line.append(static_cast<std::size_t>(filled), '#');
    line.append(static_cast<std::size_t>(kBarWidth - filled), ' ');
    char tail[8];
    std::snprintf(tail, sizeof tail, "] %3d%%", percent);
    line += tail;
    (void)console::write(stderr, line);
    m_drawn = true;
}

} // namespace quenlo::cli
