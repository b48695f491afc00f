// The mouse wheel over the parts of the desktop that scroll, kept from the
// window manager's own wheel bindings on the desktop: openbox, by default,
// grabs the wheel on every desktop-type window and switches workspace on
// each notch, before the window sees it.
//
// API: claimWheelWhileHovered.
// Real under X11: while the pointer is over a claimed object, the program
// grabs the wheel buttons on the root window (any modifiers, owner events),
// so its grab, the outermost one, wins over the window manager's grab on the
// desktop window, and the notch reaches the window under the pointer as
// ever. Outside them the window manager keeps its bindings. Elsewhere (the
// offscreen platform of the tests) nothing happens. No state file.
#pragma once

class QObject;

namespace qv::platform {

// Claims the wheel while the pointer is over `object` (a widget: its enter,
// leave and hide events are followed), until it is destroyed.
void claimWheelWhileHovered(QObject* object);

// Whether the wheel is claimed now (the grab is held).
bool wheelClaimed();

}  // namespace qv::platform
