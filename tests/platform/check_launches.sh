#!/bin/sh
# Other programs are started only through the one launcher
# (platform/base/launch): exact bytes, no shell, a bounded wait. Tests and
# benchmarks may start what they need their own way.
root=$1
found=$(grep -rnE --include='*.cpp' --include='*.h' --include='*.c' \
            --exclude-dir=tests --exclude-dir=bench --exclude-dir='build*' --exclude-dir=.git \
            'QProcess::(start|execute)|QProcess[ *&]+[A-Za-z_]|new QProcess|posix_spawn|(^|[^A-Za-z_:.>]|[ (!=]::)(v?fork|execv[pe]*|execl[pe]*|system|popen)\(' "$root" \
        | grep -vE "^$root/platform/base/launch\.(h|cpp):")
if [ -n "$found" ]; then
    echo "Programs started outside platform/base/launch:"
    echo "$found"
    exit 1
fi
echo "Every program starts through the one launcher."
