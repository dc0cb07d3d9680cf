#include "terminal_progress.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace quenlo::cli {
namespace {

constexpr int kBarWidth = 40;

} // namespace

TerminalProgress::TerminalProgress() : m_terminal(::isatty(STDERR_FILENO) == 1) {}

void TerminalProgress::setRange(std::int64_t minimum, std::int64_t maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

void TerminalProgress::show() {
    m_percent = -1;
    setPosition(m_minimum);
}

void TerminalProgress::setPosition(std::int64_t position) {
    if (!m_terminal)
        return;
    const std::int64_t span = m_maximum - m_minimum;
    const int percent = span <= 0 ? 100 : static_cast<int>((position - m_minimum) * 100 / span);
    if (percent != m_percent)
        draw(percent);
}

void TerminalProgress::hide() {
    if (m_drawn)
        std::fputs("\r\033[K", stderr); // the line is free again for what follows
    m_drawn = false;
}

void TerminalProgress::interrupt() {
    if (m_drawn)
        std::fputc('\n', stderr);
    m_drawn = false;
}

void TerminalProgress::draw(int percent) {
    m_percent = percent;
    const int filled = percent * kBarWidth / 100;
    std::string line = "\r[";
    line.append(static_cast<std::size_t>(filled), '#');
    line.append(static_cast<std::size_t>(kBarWidth - filled), ' ');
    char tail[8];
    std::snprintf(tail, sizeof tail, "] %3d%%", percent);
    line += tail;
    std::fwrite(line.data(), 1, line.size(), stderr);
    m_drawn = true;
}

} // namespace quenlo::cli
