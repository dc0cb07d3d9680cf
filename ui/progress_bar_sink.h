#pragma once

#include "conversion_run.h"

#include <cstdint>

class QProgressBar;

namespace quenlo::gui {

// Shows a run's progress on a progress bar. The run does not yield to the event loop, so
// every change is painted at once.
class ProgressBarSink final : public quenlo::ProgressSink {
public:
    explicit ProgressBarSink(QProgressBar& bar) : m_bar(bar) {}

    // Keeps the bar's position, held within the new range: QProgressBar would empty itself
    // when its value falls outside, and a bar shown again is meant to start where it stood.
    void setRange(std::int64_t minimum, std::int64_t maximum) override;
    void show() override;
    void setPosition(std::int64_t position) override;
    void hide() override;

private:
    QProgressBar& m_bar;
};

} // namespace quenlo::gui
