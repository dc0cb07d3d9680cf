#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

class QWidget;

namespace quenlo::gui {

enum class MessageIcon { Information, Error };

// Every modal window the program opens goes through this seam, so that tests can see what
// would be shown and answer it without a modal loop.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The system message box: caption, text ("\n" breaks the line), one icon, one OK button.
    virtual void messageBox(QWidget* parent, const QString& caption, const QString& text,
                            MessageIcon icon) = 0;

    // The standard error dialog: title "Error", error icon, text, one OK button.
    virtual void errorDialog(QWidget* parent, const QString& text) = 0;

    // The open-file dialog with the given filter list (the first one selected), opened on
    // `lastFileName` when it is not empty. The chosen file, or nothing when cancelled.
    virtual std::optional<QString> openFileName(QWidget* parent, const QStringList& filters,
                                                const QString& lastFileName) = 0;

    // A warning box: caption, text, the warning icon, `details` behind the box's details
    // button, and two buttons, `proceed` and `cancel`, Escape standing for `cancel`. True
    // when the operator chose `proceed`.
    virtual bool warningBox(QWidget* parent, const QString& caption, const QString& text,
                            const QString& details, const QString& proceed, const QString& cancel) = 0;
};

// The real windows of the platform.
class QtDialogs final : public Dialogs {
public:
    void messageBox(QWidget* parent, const QString& caption, const QString& text, MessageIcon icon) override;
    void errorDialog(QWidget* parent, const QString& text) override;
    std::optional<QString> openFileName(QWidget* parent, const QStringList& filters,
                                        const QString& lastFileName) override;
    bool warningBox(QWidget* parent, const QString& caption, const QString& text, const QString& details,
                    const QString& proceed, const QString& cancel) override;
};

// The general error handler: a failure's description and a full stop, in a box captioned
// with the application's title, with the error icon. An I/O failure's detail, which names
// the file and the cause, follows on a line of its own.
void reportFailure(Dialogs& dialogs, QWidget* parent, const std::exception& failure);

// Runs a command handler and hands whatever it throws to reportFailure. This is the one
// place that catches: an exception must not reach Qt's event loop.
template <class Handler> void runReportingFailures(Dialogs& dialogs, QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        reportFailure(dialogs, parent, failure);
    }
}

} // namespace quenlo::gui
