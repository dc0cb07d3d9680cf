#pragma once

// A test of a modal window (a message box, a file dialog) looks at it while its own exec()
// holds the event loop: it asks to be called once the window is open.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `inspect` on the modal window as soon as it is open.
inline void whenModalOpens(const std::function<void(QWidget*)>& inspect) {
    QTimer::singleShot(0, qApp, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModalOpens(inspect);
            return;
        }
        inspect(modal);
    });
}
