#pragma once

#include "conversion_run.h"

#include <chrono>
#include <cstdint>

class QProgressBar;

namespace quenlo::gui {

// Shows a run's progress on a progress bar. The run does not yield to the event loop, so
// every position passed on is painted at once; to keep a run of a million lines from
// paying for a million bar updates, a position is passed on only when it moves the bar by
// at least one step it can show, at most once every kPaintInterval, and the last one is
// always passed on: when it reaches the maximum, at hide(), or when the sink goes away
// after a failed run.
class ProgressBarSink final : public quenlo::ProgressSink {
public:
    // Often enough for a bar that moves smoothly, far more than the ten paints a second a
    // long run must show.
    static constexpr std::chrono::milliseconds kPaintInterval{25};

    explicit ProgressBarSink(QProgressBar& bar) : m_bar(bar) {}
    ~ProgressBarSink() override;
    ProgressBarSink(const ProgressBarSink&) = delete;
    ProgressBarSink& operator=(const ProgressBarSink&) = delete;

    // Keeps the bar's position, held within the new range: QProgressBar would empty itself
    // when its value falls outside, and a bar shown again is meant to start where it stood.
    void setRange(std::int64_t minimum, std::int64_t maximum) override;
    void show() override;
    void setPosition(std::int64_t position) override;
    void hide() override;

private:
    using Clock = std::chrono::steady_clock;

    void passOn(std::int64_t position);

    QProgressBar& m_bar;
    std::int64_t m_maximum = 0;
    // Positions closer than this to the one shown change nothing the bar can show.
    std::int64_t m_step = 1;
    std::int64_t m_shown = 0;
    // The run's latest position, which the bar may not show yet.
    std::int64_t m_latest = 0;
    // Where the clock was last looked at: it is looked at again one step further on.
    std::int64_t m_lastLook = 0;
    Clock::time_point m_nextPaint{};
};

} // namespace quenlo::gui
