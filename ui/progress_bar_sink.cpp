#include "progress_bar_sink.h"

#include <QProgressBar>

#include <algorithm>
#include <limits>

namespace quenlo::gui {
namespace {

int toBarValue(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void ProgressBarSink::setRange(std::int64_t minimum, std::int64_t maximum) {
    const int held = m_bar.value();
    const int low = toBarValue(minimum);
    const int high = std::max(low, toBarValue(maximum));
    m_bar.setRange(low, high);
    m_bar.setValue(std::clamp(held, low, high));
}

void ProgressBarSink::show() {
    m_bar.show();
    m_bar.repaint();
}

void ProgressBarSink::setPosition(std::int64_t position) {
    // QProgressBar repaints itself at once whenever a new value moves what it shows.
    m_bar.setValue(toBarValue(position));
}

void ProgressBarSink::hide() {
    m_bar.hide();
}

} // namespace quenlo::gui
