#!/bin/sh
# The core library's link interface names only Qt6::Core, Qt6::Gui, the
# Qt-free base of the platform layer and its file-name gate, and a program
# built on it alone needs no other Qt library.
links=$1
binary=$2
status=0
while read -r lib; do
    case "$lib" in
        "" | Qt6::Core | Qt6::Gui | qvplatformbase | qvplatformnames) ;;
        *) echo "qvcore links $lib"; status=1 ;;
    esac
done < "$links"
for lib in $(readelf -d "$binary" | sed -n 's/.*Shared library: \[lib\(Qt6[A-Za-z]*\)\.so.*/\1/p'); do
    case "$lib" in
        Qt6Core | Qt6Gui) echo "needs $lib" ;;
        *) echo "needs $lib: not allowed"; status=1 ;;
    esac
done
exit $status
