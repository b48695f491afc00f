/*
 * Delivers a NativeMessage through the event dispatcher's native event filters, either at once or
 * queued on the application object's thread.
 */
#include "platform/nativemessage.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace qv::platform {

bool dispatchNativeMessage(const NativeMessage& message)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // Without a dispatcher, the message counts as unhandled.
    if (!dispatcher)
        return false;
    // filterNativeEvent takes a mutable pointer, so the filters get a copy.
    NativeMessage copy = message;
    qintptr result = 0;
    return dispatcher->filterNativeEvent(QByteArray(kNativeEventType), &copy, &result);
}

void postNativeMessage(const NativeMessage& message)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [message] { dispatchNativeMessage(message); },
                              Qt::QueuedConnection);
}

}  // namespace qv::platform
