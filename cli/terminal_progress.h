#pragma once

#include "quenlo_engine.h"

#include <cstdint>

namespace quenlo::cli {

// The run's progress as a bar on one line of stderr, drawn only when stderr is a terminal;
// a script or a log file gets nothing. Redrawn only when the percentage changes, so a
// listing of a million lines costs a hundred writes.
class TerminalProgress final : public quenlo::ProgressSink {
public:
    TerminalProgress();

    void setRange(std::int64_t minimum, std::int64_t maximum) override;
    void show() override;
    void setPosition(std::int64_t position) override;
    void hide() override;

    // Ends a bar that a failure left standing, so that the message starts a line of its own.
    void interrupt();

private:
    void draw(int percent);

    bool m_terminal;
    bool m_drawn = false;
    std::int64_t m_minimum = 0;
    std::int64_t m_maximum = 0;
    int m_percent = -1;
};

} // namespace quenlo::cli
