// brindlewick-qvx-dizaz: started by the main program with its process id as
// the only argument; shows the desktop's icon list again once it has ended.
#include "watchdog/watchdog.h"

#include "platform/base/process.h"

#include <string>

int main(int argc, char* argv[])
{
    // Showing the icon list writes the desktop's state: under a file-size
    // limit that write fails, it does not end the watchdog.
    qv::platform::failWritesPastFileSizeLimit();
    // The whole command line after the program's name, as one text.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    return qv::watchdog::run(commandLine);
}
