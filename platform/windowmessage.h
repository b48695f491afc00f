// Mouse messages of the stand-in window system, addressed to windows of the
// window tree (base/wintree.h). They travel like every other stand-in message
// (nativemessage.h): through the native event filters, under the event type
// kNativeEventType. Every message of that type starts with its 32-bit id
// (NativeMessage::kind there, WindowMessage::message here); window messages
// use ids from 0x0200 up, which no other message uses, so a filter reads the
// id first (messageId) and casts only when the id is one of its own.
// State files: none.
#pragma once

#include "base/wintree.h"
#include "nativemessage.h"

#include <cstdint>
#include <cstring>

namespace qv::platform {

enum WindowMessageId : std::uint32_t {
    kLeftButtonDown = 0x0201,
    kLeftButtonUp = 0x0202,
    kLeftButtonDoubleClick = 0x0203,
    kRightButtonDown = 0x0204,
    kRightButtonUp = 0x0205,
    kMiddleButtonDown = 0x0207,
    kMiddleButtonUp = 0x0208,
};

struct WindowMessage {
    std::uint32_t message = 0;  // first: the id every message starts with
    WindowId window = 0;
};

// The id at the start of a message delivered under kNativeEventType.
inline std::uint32_t messageId(const void* message)
{
    std::uint32_t id = 0;
    std::memcpy(&id, message, sizeof id);
    return id;
}

}  // namespace qv::platform
