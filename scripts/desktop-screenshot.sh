#!/usr/bin/env bash
# Photographs the desktop surface as a user sees it under a private X server
# (Xvfb, no compositor: the surface paints opaque) with a few files on a
# throw-away desktop folder.
#   scripts/desktop-screenshot.sh [OUT.png] [LANG]
# Needs the build (QV_BUILD_DIR, default ./build), xvfb and imagemagick.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${QV_BUILD_DIR:-$here/build}
out=$(realpath -m "${1:-$here/docs/desktop.png}")
lang=${2:-es}
shot="$build/bin/desktopshot"
[ -x "$shot" ] || shot=$(find "$build" -name desktopshot -type f -perm -u+x | head -n1)
[ -x "$shot" ] || { echo "desktopshot not built" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
export XDG_CACHE_HOME="$tmp/home/.cache" XDG_RUNTIME_DIR="$tmp/run" QUORVANE_PLATFORM_DIR="$tmp/platform"
mkdir -p "$HOME/Desktop/Proyectos" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$QUORVANE_PLATFORM_DIR"
chmod 700 "$XDG_RUNTIME_DIR" "$QUORVANE_PLATFORM_DIR"
printf 'XDG_DESKTOP_DIR="$HOME/Desktop"\n' > "$XDG_CONFIG_HOME/user-dirs.dirs"
desk="$HOME/Desktop"
echo "notas" > "$desk/Lista de la compra.txt"
echo "informe" > "$desk/Informe anual de ventas del segundo trimestre.odt"
printf '#!/bin/sh\n' > "$desk/instalar.sh" && chmod +x "$desk/instalar.sh"
ln -s "$desk/Proyectos" "$desk/Enlace a Proyectos"
convert -size 160x100 gradient:'#3a7bd5-#f4d03f' "$desk/atardecer.png"

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp &
xvfb_pid=$!
sleep 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$shot" --lang "$lang" --hold 4000 &
shot_pid=$!
sleep 2.5
mkdir -p "$(dirname "$out")"
DISPLAY="$display" import -window root "$out"
wait "$shot_pid" || true
echo "$out"
