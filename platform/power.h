// The machine's power source, for background work that should wait while
// the machine runs on battery or saves power.
//
// API: powerStatus().
// Real: UPower on the system bus (OnBattery, and the display device's
// Percentage when it is present) and the power profile ("power-saver")
// from the power-profiles service; when UPower does not answer,
// /sys/class/power_supply (an online mains or USB supply means mains; else
// a discharging battery means battery, with its capacity). When neither
// answers, mains power. No state file. For tests, QUORVANE_POWER_BUS=session
// asks the session bus instead and QUORVANE_POWER_SUPPLY_DIR names another
// power_supply folder.
#pragma once

namespace qv::platform {

struct PowerStatus {
    bool onBattery = false;
    double percent = -1;      // battery level 0..100; negative when unknown
    bool powerSaver = false;  // the system's power-saving profile is on
};

// Asks at most a second on the bus; never fails (mains when nothing answers).
PowerStatus powerStatus();

}  // namespace qv::platform
