#include "watchdog/watchdog.h"

#include "platform/base/iconrestore.h"

#include <cctype>
#include <limits>

namespace qv::watchdog {

std::uint32_t parseProcessId(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::uint64_t max = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t value = 0;
    bool overflow = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + std::uint64_t(text[i] - '0');
        if (value > max) {
            overflow = true;
            value = max;
        }
    }
    if (overflow)
        return std::uint32_t(max);
    return negative ? std::uint32_t(0u - std::uint32_t(value)) : std::uint32_t(value);
}

int run(const std::string& commandLine, WaitFunction wait)
{
    const std::uint32_t pid = parseProcessId(commandLine);
    if (pid == 0)
        return 1;
    const int handle = platform::openProcessForWait(long(pid));
    if (handle < 0)
        return 1;
    const bool ended = wait(handle, nullptr);
    platform::closeProcessHandle(handle);
    // A failed wait says nothing about the main program, which may still be
    // running with its icons hidden on purpose.
    if (!ended)
        return 1;

    // A Linux desktop's icons: the commands the main program kept when it
    // hid them (none after a clean quit).
    platform::runSavedRestoreCommands();

    const platform::WindowId list = platform::desktopIconList();
    if (list != 0 && !platform::isWindowVisible(list))
        platform::setWindowVisible(list, true);
    return 0;
}

}  // namespace qv::watchdog
