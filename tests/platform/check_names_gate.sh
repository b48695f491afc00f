#!/bin/sh
# Paths become bytes and file URLs, and come back, only through the gate of
# the platform layer (platform/filenames, platform/fileurls): Qt's own calls
# go through UTF-8 and lose a name that is not UTF-8. Tests and benchmarks
# may use them to build their fixtures.
root=$1
found=$(grep -rnE --include='*.cpp' --include='*.h' --include='*.c' \
            --exclude-dir=tests --exclude-dir=bench --exclude-dir='build*' --exclude-dir=.git \
            'QFile::(encodeName|decodeName)|fromLocalFile|toLocalFile' "$root" \
        | grep -vE "^$root/platform/(filenames|fileurls)\.(h|cpp):")
if [ -n "$found" ]; then
    echo "Paths to bytes or URLs outside platform/filenames and platform/fileurls:"
    echo "$found"
    exit 1
fi
# The command line's file names too: the application's own list of
# arguments decodes them as UTF-8 (the parser's process(app) reads it).
found=$(grep -rnE --include='*.cpp' --include='*.h' \
            --exclude-dir=tests --exclude-dir=bench --exclude-dir='build*' --exclude-dir=.git \
            '(Application::|app(\.|->))arguments\(\)|\.process\(\*?app\)' "$root")
if [ -n "$found" ]; then
    echo "Command-line arguments taken but by their bytes:"
    echo "$found"
    exit 1
fi
echo "No path reaches bytes or a URL but through the gate."
