#!/usr/bin/env bash
# Screenshots of the Windows build under Wine, for docs/: the main window after a listing
# in a folder named "Łódź log 2004" was converted, and the preview of the written log.
#   packaging/windows/screenshots.sh <unpacked portable folder> <output folder>
# Runs in a virtual display (xvfb-run) with Windows' own platform plugin, in a Wine prefix
# of its own; needs xdotool and ImageMagick's import.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
app=$(realpath "$1")
out=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/../..")
work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
folder="$work/Łódź log 2004"
mkdir -p "$folder"
cp "$source_dir/tests/data/foreign_cw.txt" "$folder/spdx.txt"

wineboot --init >/dev/null 2>&1
wineserver -w
# Qt's FreeType font engine: Wine's GDI text output drops some letters (a capital I) that
# Windows draws; what is measured here is the layout, not Wine's text output.
(cd "$app" && wine ./quenlo.exe -platform windows:fontengine=freetype "Z:${folder//\//\\}\\spdx.txt" \
  >/dev/null 2>&1 &)

# shellcheck source=../../scripts/window-driving.sh
source "$source_dir/scripts/window-driving.sh"

main=$(window Quenlo 1)
sleep 2
click "$main" 116 38
xdotool type --delay 40 "OK1ABC"
click "$main" 116 122
xdotool type --delay 40 "Jan Kowalski"
click "$main" 180 202
xdotool type --delay 40 "Prosta 1"
sleep 1
import -window "$main" "$out/windows-main-window.png"
click "$main" 432 336
sleep 3
# The listing check's warning (the sample has a duplicate QSO): "Convert anyway", two
# buttons before the default Cancel.
xdotool key shift+Tab shift+Tab Return
sleep 3
# The message that names the saved file; Enter closes it and the preview comes up.
import -window root "$out/windows-saved.png"
xdotool key Return
preview=$(window OK1ABC 1)
sleep 2
import -window "$preview" "$out/windows-preview.png"
ls "$folder"
