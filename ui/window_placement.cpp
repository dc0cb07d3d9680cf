#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quenlo::gui {
namespace {

// The frame the window system draws around the window. Where it is not known before the
// window is mapped (X11), a frame of the style's title bar and borders stands in for it.
QMargins frameOf(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, titleBar + border, border, border};
}

// The start of a span of `length` that begins at `start` or before it, as late as lets it end
// within [low, high); never before `low`.
int fitted(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

} // namespace

void fitOnScreen(QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(window.pos());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (window.minimumSize() != window.maximumSize())
        window.resize(window.size().boundedTo(room.size() - frameSize).expandedTo(window.minimumSize()));
    // A window's position is that of its frame.
    const QSize outer = window.size() + frameSize;
    window.move(fitted(window.x(), outer.width(), room.left(), room.left() + room.width()),
                fitted(window.y(), outer.height(), room.top(), room.top() + room.height()));
}

} // namespace quenlo::gui
