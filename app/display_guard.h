#pragma once

#include <QByteArray>
#include <QCoreApplication>

namespace quenlo::app {

// What the program says when the window toolkit cannot reach a display: over SSH, in a
// session without one, or with DISPLAY naming one that is not there. Translated in the
// context "quenlo".
inline constexpr char kNoDisplayLine[] = QT_TRANSLATE_NOOP(
    "quenlo", "quenlo: no display: Quenlo needs a desktop session (or run it under xvfb-run)\n");

// Watches the window toolkit start. Created right before QApplication and told started()
// right after it: in between, QApplication's constructor fails only one way, fatally, when
// its platform (X11, Wayland or whichever QT_QPA_PLATFORM or -platform names) cannot be
// brought up. Then the program ends with exit code 1 and `noDisplayLine` (kNoDisplayLine in
// the user's language, made while a translation can still be loaded) on stderr, instead
// of Qt's abort with its advice to reinstall. What the toolkit says meanwhile is held back,
// and said as it would have been once it has started; any message after that goes as usual.
//
// Not for two at a time: the toolkit has one message handler.
class DisplayGuard {
public:
    explicit DisplayGuard(QByteArray noDisplayLine);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The toolkit is up. Also done when the guard goes, if not before.
    void started();

private:
    bool m_watching = true;
};

} // namespace quenlo::app
