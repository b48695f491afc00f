#!/usr/bin/env bash
# Photographs the desktop as a user sees it under a private X server (Xvfb,
# no compositor: the surface paints opaque): the program itself over a
# throw-away home with a few files, and a configuration with three fences
# (a plain one with files and a separator, a folder portal, a tab group).
#   scripts/desktop-screenshot.sh [OUT.png] [LANG] [SCENE]
# SCENE: desktop (the default), search (the first fence's "Buscar…" with a
# search for "informe") or settings (the settings dialog).
# Needs the build (QV_BUILD_DIR, default ./build), xvfb and imagemagick.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${QV_BUILD_DIR:-$here/build}
out=$(realpath -m "${1:-$here/docs/desktop.png}")
lang=${2:-es}
scene=${3:-desktop}
case "$scene" in desktop|search|settings) ;; *) echo "unknown scene: $scene" >&2; exit 2 ;; esac
program="$build/bin/brindlewick-qvx"
[ -x "$program" ] || { echo "brindlewick-qvx not built" >&2; exit 1; }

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
photos="$HOME/Fotos"
mkdir -p "$photos/2024/verano/Viaje"
convert -size 160x100 gradient:'#3a7bd5-#f4d03f' "$photos/2024/verano/playa.jpg"
convert -size 160x100 gradient:'#d53a7b-#3fd0f4' "$photos/2024/verano/puerto.jpg"
conf="$XDG_CONFIG_HOME/brindlewick/brindlewick-qvx"
mkdir -p "$conf"
cat > "$conf/brindlewick-qvx.json" <<JSON
{"version": 1,
 "fences": [
  {"id": "f1", "title": "Documentos", "entries": [
     {"kind": "file", "name": "Lista de la compra.txt"},
     {"kind": "file", "name": "Informe anual de ventas del segundo trimestre.odt"},
     {"kind": "separator", "name": "Proyectos"},
     {"kind": "file", "name": "Proyectos"}, {"kind": "file", "name": "Enlace a Proyectos"}]},
  {"id": "f2", "title": "Fotos", "portalPath": "$photos", "portalSub": "2024/verano"},
  {"id": "f3", "title": "Trabajo", "tabs": ["f4"], "activeTab": "f3",
   "entries": [{"kind": "file", "name": "instalar.sh"}]},
  {"id": "f4", "title": "Ocio", "hostId": "f3"}],
 "layouts": {"X:1280x720": {"fences": {
   "f1": {"screen": "X", "rect": {"x": 140, "y": 30, "w": 360, "h": 300}},
   "f2": {"screen": "X", "rect": {"x": 540, "y": 30, "w": 400, "h": 260}},
   "f3": {"screen": "X", "rect": {"x": 140, "y": 380, "w": 360, "h": 220}}}, "icons": {}}},
 "lastSignature": "X:1280x720",
 "settings": {"language": "$lang", "firstRunDone": true}}
JSON

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp &
xvfb_pid=$!
sleep 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
program_pid=$!
sleep 3
xdo() { DISPLAY="$display" xdotool "$@"; }
case "$scene" in
search)
    # The fence menu from the first fence's title; "Buscar…" is its eighth row.
    xdo mousemove 250 42 click 3
    sleep 1
    for _ in 1 2 3 4 5 6 7 8; do xdo key Down; done
    xdo key Return
    sleep 2
    xdo type informe
    xdo key Return
    sleep 3
    ;;
settings)
    DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" --settings 2>/dev/null || true
    sleep 3
    ;;
esac
mkdir -p "$(dirname "$out")"
DISPLAY="$display" import -window root "$out"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" || true
echo "$out"
