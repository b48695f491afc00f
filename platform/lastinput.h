// The system's millisecond tick counter and the time of the user's last input.
//
// API: tickCount, milliseconds since the system started as an unsigned 32-bit
// count that wraps after 49.7 days, and lastInputTick, that count at the
// user's last keyboard or mouse input.
// Real where the X server offers it: the idle time of the MIT-SCREEN-SAVER
// extension, read through libXss loaded at run time (no build dependency).
// Otherwise, and with no X display, a simulated input clock in the state file
// "input.json": {"lastInputTick": n, "tickCount": n}; "tickCount", when
// present, stops the counter at that value (so the wrap can be reached).
#pragma once

#include <QtGlobal>

#include <optional>

namespace qv::platform {

quint32 tickCount();
// Empty when it cannot be told (no X answer and no simulated input).
std::optional<quint32> lastInputTick();
// Whether lastInputTick comes from the X server of $DISPLAY.
bool inputFromXServer();

// The simulated clock: the user's last input happened at `tick`.
bool setSimulatedLastInput(quint32 tick);
// Stops the counter at `tick`; no value lets it run again.
bool setSimulatedTickCount(std::optional<quint32> tick);

}  // namespace qv::platform
