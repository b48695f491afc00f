#!/bin/sh
# Files are replaced through one gate: platform::writeFileWhole (through
# fileio::writeAtomically), which refuses to rename over anything but a
# regular file. QSaveFile, which renames over whatever the path names, is
# left only where the path is the program's own: the thumbnail cache and
# the autostart entry.
root=$1
found=$(grep -rln --include='*.cpp' --include='*.h' 'QSaveFile' \
            "$root/app" "$root/core" "$root/desktop" "$root/dialogs" "$root/help" "$root/platform" \
            "$root/search" "$root/shell" "$root/views" "$root/wormhole" "$root/watchdog" 2>/dev/null \
        | sed "s|^$root/||" | grep -v -x -e 'desktop/thumbnails.cpp' -e 'platform/runatlogin.cpp')
if [ -n "$found" ]; then
    echo "QSaveFile outside the write gate:"
    echo "$found"
    exit 1
fi
exit 0
