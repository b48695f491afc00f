// brindlewick-qvx-dizaz: started by the main program with its process id as
// the only argument; shows the desktop's icon list again once it has ended.
#include "watchdog/watchdog.h"

#include <string>

int main(int argc, char* argv[])
{
    // The whole command line after the program's name, as one text.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    return qv::watchdog::run(commandLine);
}
