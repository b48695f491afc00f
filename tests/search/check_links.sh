#!/bin/sh
# The search library's link interface names only Qt6::Core, zlib, the
# plain C++ file-system calls of platform/base (no Qt, no other library)
# and the file-name gate of the platform layer (Qt Core only),
# and a program built on it alone needs no other Qt library.
links=$1
binary=$2
status=0
while read -r lib; do
    case "$lib" in
        "" | Qt6::Core | ZLIB::ZLIB | '$<LINK_ONLY:ZLIB::ZLIB>' | qvplatformbase | '$<LINK_ONLY:qvplatformbase>' \
        | qvplatformnames | '$<LINK_ONLY:qvplatformnames>') ;;
        *) echo "qvsearch links $lib"; status=1 ;;
    esac
done < "$links"
for lib in $(readelf -d "$binary" | sed -n 's/.*Shared library: \[lib\(Qt6[A-Za-z]*\)\.so.*/\1/p'); do
    case "$lib" in
        Qt6Core) echo "needs $lib" ;;
        *) echo "needs $lib: not allowed"; status=1 ;;
    esac
done
readelf -d "$binary" | grep -q 'Shared library: \[libz\.so' || { echo "does not need zlib"; status=1; }
exit $status
