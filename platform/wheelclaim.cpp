/*
 * Grabs the four wheel buttons on the X root window while the pointer is over at least one claimed
 * object. It releases them when the last hovered object is left, hidden or destroyed. A single
 * WheelClaim, parented to the application, filters the events of every claimed object and keeps
 * the hovered set. grab() compares against g_grabbed, so repeated enters send no new requests.
 */
#include "platform/wheelclaim.h"

#include "platform/logging.h"
#include "platform/xcbconnection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSet>

namespace qv::platform {

namespace {

// Up, down, left and right: the buttons a wheel sends.
constexpr xcb_button_t kWheelButtons[] = {4, 5, 6, 7};

bool g_grabbed = false;

void grab(bool on)
{
    xcb_connection_t* c = xcb::connection();
    const xcb_window_t root = c ? xcb::rootWindow(c) : 0;
    // Without a connection or a root window nothing is sent and g_grabbed stays as it was. Asking
    // for the state already held is a no-op.
    if (!root || on == g_grabbed)
        return;
    for (const xcb_button_t button : kWheelButtons) {
        if (!on) {
            xcb_ungrab_button(c, button, root, XCB_MOD_MASK_ANY);
            continue;
        }
        const xcb_void_cookie_t cookie = xcb_grab_button_checked(
            c, 1, root, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE, XCB_GRAB_MODE_ASYNC,
            XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, button, XCB_MOD_MASK_ANY);
        // Another client holding the wheel on the root window keeps it.
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            qCDebug(lcPlatform, "wheel button %d: grab refused (X error %d)", int(button), int(error->error_code));
            // xcb hands the error over to the caller, so it is freed here.
            std::free(error);
        }
    }
    xcb_flush(c);
    // This is set even when some buttons were refused, so wheelClaimed reports that the grab was
    // attempted, not the state of each button.
    g_grabbed = on;
}

class WheelClaim : public QObject {
public:
    using QObject::QObject;

    void add(QObject* object)
    {
        object->installEventFilter(this);
        // Destruction drops the object from the hovered set, so a deleted object never keeps the
        // grab held.
        connect(object, &QObject::destroyed, this, [this](QObject* gone) { leave(gone); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
            m_hovered.insert(watched);
            grab(true);
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            leave(watched);
            break;
        default:
            break;
        }
        // Every event still reaches the object; the filter only watches.
        return false;
    }

private:
    void leave(QObject* object)
    {
        // Only a removal that empties the set releases the grab; leaving an object that was not
        // hovered changes nothing.
        if (m_hovered.remove(object) && m_hovered.isEmpty())
            grab(false);
    }

    QSet<QObject*> m_hovered;
};

WheelClaim* claim()
{
    // Created on first use and parented to the application, so it is deleted along with it.
    static WheelClaim* instance = nullptr;
    if (!instance)
        instance = new WheelClaim(QCoreApplication::instance());
    return instance;
}

}  // namespace

void claimWheelWhileHovered(QObject* object)
{
    if (object && QCoreApplication::instance())
        claim()->add(object);
}

bool wheelClaimed()
{
    return g_grabbed;
}

}  // namespace qv::platform
