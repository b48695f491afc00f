#!/bin/sh
# Files are replaced through one gate: platform::writeFileWhole /
# WholeFileWriter (through fileio::writeAtomically and AtomicFile), which
# refuses to rename over anything but a regular file, and files are read
# through the regular-file read, which never opens a FIFO or a device.
# Qt's own writers do neither: QSaveFile, QSettings and QTemporaryFile follow
# a link and rename over what it leads to (a device node or a FIFO becomes a
# plain file), and QSettings also opens its file to read with a plain open,
# which waits for ever on a FIFO. The C++ and C library's streams open
# whatever the path names. None of them has a use that the gate cannot
# serve, so none is left anywhere in the program: no exceptions.
root=$1
found=$(grep -rn --include='*.cpp' --include='*.h' \
            -e 'QSaveFile' -e 'QSettings' -e 'QTemporaryFile' -e 'std::ofstream' -e 'std::fstream' \
            -e '\bfopen *(' \
            "$root/app" "$root/core" "$root/desktop" "$root/dialogs" "$root/help" "$root/platform" \
            "$root/search" "$root/shell" "$root/views" "$root/wormhole" "$root/watchdog" 2>/dev/null \
        | sed "s|^$root/||")
if [ -n "$found" ]; then
    echo "Writes outside the write gate:"
    echo "$found"
    exit 1
fi
exit 0
