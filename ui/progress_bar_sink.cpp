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

// One pixel of the bar, or one percent when the bar is narrower than a hundred pixels (its
// text, when shown, counts in percent).
std::int64_t smallestVisibleStep(const QProgressBar& bar) {
    const std::int64_t span = static_cast<std::int64_t>(bar.maximum()) - bar.minimum();
    return std::max<std::int64_t>(1, span / std::max(bar.width(), 100));
}

} // namespace

ProgressBarSink::~ProgressBarSink() {
    // A failed run calls nothing after the failure; the bar still ends where the run stopped.
    if (m_latest != m_shown)
        passOn(m_latest);
}

void ProgressBarSink::setRange(std::int64_t minimum, std::int64_t maximum) {
    const int held = m_bar.value();
    const int low = toBarValue(minimum);
    const int high = std::max(low, toBarValue(maximum));
    m_bar.setRange(low, high);
    m_bar.setValue(std::clamp(held, low, high));
    m_maximum = maximum;
    m_step = smallestVisibleStep(m_bar);
    m_shown = m_latest = m_lastLook = m_bar.value();
}

void ProgressBarSink::show() {
    m_bar.show();
    m_bar.repaint();
    m_nextPaint = Clock::now() + kPaintInterval;
}

void ProgressBarSink::setPosition(std::int64_t position) {
    m_latest = position;
    if (position == m_maximum) {
        passOn(position);
        return;
    }
    // Most positions change nothing the bar can show; only those that do look at the clock.
    if (position > m_lastLook - m_step && position < m_lastLook + m_step)
        return;
    m_lastLook = position;
    const Clock::time_point now = Clock::now();
    if (now < m_nextPaint)
        return;
    passOn(position);
    m_nextPaint = now + kPaintInterval;
}

void ProgressBarSink::hide() {
    if (m_latest != m_shown)
        passOn(m_latest);
    m_bar.hide();
}

void ProgressBarSink::passOn(std::int64_t position) {
    // QProgressBar repaints itself at once whenever a new value moves what it shows.
    m_bar.setValue(toBarValue(position));
    m_shown = m_lastLook = position;
}

} // namespace quenlo::gui
