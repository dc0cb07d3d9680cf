#pragma once

// Stands in for the message windows and the file dialog: records what would be shown and
// answers at once, so no modal loop blocks a test.

#include "dialogs.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct ShownMessage {
    enum class Kind { MessageBox, ErrorDialog };
    Kind kind;
    QString caption; // empty for the error dialog, whose title is fixed
    QString text;
    quenlo::gui::MessageIcon icon;
};

struct FileDialogCall {
    QStringList filters;
    QString lastFileName;
};

class FakeDialogs final : public quenlo::gui::Dialogs {
public:
    void messageBox(QWidget*, const QString& caption, const QString& text,
                    quenlo::gui::MessageIcon icon) override {
        messages.append({ShownMessage::Kind::MessageBox, caption, text, icon});
        if (onMessage)
            onMessage();
    }
    void errorDialog(QWidget*, const QString& text) override {
        messages.append({ShownMessage::Kind::ErrorDialog, QString(), text, quenlo::gui::MessageIcon::Error});
        if (onMessage)
            onMessage();
    }
    std::optional<QString> openFileName(QWidget*, const QStringList& filters,
                                        const QString& lastFileName) override {
        fileDialogCalls.append({filters, lastFileName});
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
    }

    bool warningBox(QWidget*, const QString& caption, const QString& text, const QString& details,
                    const QString& proceed, const QString& cancel) override {
        warnings.append({caption, text, details, proceed, cancel});
        if (onMessage)
            onMessage();
        return proceedOnWarning;
    }

    QList<ShownMessage> messages;
    struct Warning {
        QString caption;
        QString text;
        QString details;
        QString proceed;
        QString cancel;
    };
    QList<Warning> warnings;
    // How the operator answers a warning box: going on, unless a test says otherwise, so
    // that the sample listings (a blank line, a duplicate) convert as before.
    bool proceedOnWarning = true;
    QList<FileDialogCall> fileDialogCalls;
    // Answers of the file dialog in order; nothing (a cancel) once they run out.
    QList<std::optional<QString>> fileAnswers;
    // Runs while a message is "open", to see what the windows look like at that moment.
    std::function<void()> onMessage;
};

// The control of that designer name; a missing one ends the test run at once, since every
// check after it would be meaningless.
template <class Widget> Widget* control(const QObject& form, const char* name) {
    auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("No control %s", name);
    return widget;
}
