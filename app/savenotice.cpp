/*
 * Tells the user when saving fails, once per run of failures. failed() sets m_told before asking
 * the platform for a later desktop notification, so repeats are dropped until saved() clears the
 * flag. If the notification is not shown, the callback reuses an open box held in m_box, or opens
 * a new one. tellAtQuit() is static and asks for the notification at once, falling back to a
 * warning box.
 */
#include "app/savenotice.h"

#include "app/logging.h"
#include "app/messages.h"
#include "platform/notifications.h"

#include <QMessageBox>

namespace qv {

namespace {

// The title of the tray's message, the box and the notice alike.
QString product()
{
    return QStringLiteral("Brindlewick Quorvane");
}

}  // namespace

SaveNotice::SaveNotice(QObject* parent) : QObject(parent) {}

SaveNotice::~SaveNotice()
{
    // m_box is a QPointer, so data() is null once the box is destroyed, and deleting null does
    // nothing.
    delete m_box.data();
}

void SaveNotice::failed(const QString& text)
{
    if (m_told)
        return;
    m_told = true;
    // The callback runs later and uses this and m_box, so it relies on this object still existing
    // when it fires.
    platform::showNotificationLater(product(), text, this, [this, text](bool shown, const QString& why) {
        if (shown)
            return;
        qCDebug(lcApp, "sin notificación en el escritorio: %s", qUtf8Printable(why));
        if (m_box) {
            m_box->setText(text);
            m_box->raise();
            return;
        }
        m_box = Messages::notice(nullptr, product(), text);
    });
}

void SaveNotice::saved()
{
    m_told = false;
}

void SaveNotice::tellAtQuit(const QString& error)
{
    const QString text =
        tr("No se pudo guardar la configuración al salir; se pierden los cambios que no se guardaron: %1").arg(error);
    QString why;
    if (platform::showNotification(product(), text, &why))
        return;
    qCDebug(lcApp, "sin notificación en el escritorio: %s", qUtf8Printable(why));
    Messages::warning(nullptr, product(), text);
}

}  // namespace qv
