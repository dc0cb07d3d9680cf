#include "display_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace quenlo::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    // Null where the build records no place (a release build of the toolkit).
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QByteArray noDisplayLine;
std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler handlerBefore = nullptr;

const char* orNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Nothing has been opened or kept yet, and the half-made QApplication has nothing
        // to put away: end here, without Qt's abort and core dump.
        std::fputs(noDisplayLine.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The toolkit may have started a thread of its own by now.
    const std::scoped_lock lock(heldLock);
    held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                    QByteArray(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard(QByteArray line) {
    noDisplayLine = std::move(line);
    handlerBefore = qInstallMessageHandler(holdBack);
}

DisplayGuard::~DisplayGuard() {
    started();
}

void DisplayGuard::started() {
    if (!m_watching)
        return;
    m_watching = false;
    qInstallMessageHandler(handlerBefore);
    std::vector<HeldMessage> messages;
    {
        const std::scoped_lock lock(heldLock);
        messages = std::exchange(held, {});
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                         orNull(message.category));
        handlerBefore(message.type, context, message.text);
    }
}

} // namespace quenlo::app
