#!/usr/bin/env bash
# Screenshots of the Windows build under Wine, for docs/: the main window after a listing
# in a folder named "Łódź log 2004" was converted, and the preview of the written log; and
# the same on a Polish Windows, with the listing check's warning.
#   packaging/windows/screenshots.sh <unpacked portable folder> <output folder>
# Runs in a virtual display (xvfb-run) with Windows' own platform plugin, in a Wine prefix
# of its own; needs xdotool and ImageMagick's import.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  "$(dirname "$0")/../../scripts/install-missing.sh" xdotool imagemagick locales
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
app=$(realpath "$1")
out=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/../..")
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
folder="$work/Łódź log 2004"
mkdir -p "$folder"
cp "$source_dir/tests/data/home_phone.txt" "$folder/spdx.txt"

# shellcheck source=../../scripts/window-driving.sh
source "$source_dir/scripts/window-driving.sh"

# One conversion in a Wine prefix made under the locale LANG names, which gives its Windows
# that display language: the main window with the station data typed, the listing check's
# warning when a file name is given for it, the message that names the saved file, and the
# preview of the written log.
shoot() { # locale main-window.png warning.png|"" saved.png preview.png
  export WINEPREFIX=$work/prefix-$1 LANG=$1
  rm -f "$folder"/*.cbr
  wineboot --init >/dev/null 2>&1
  wineserver -w
  # Qt's FreeType font engine: Wine's GDI text output drops some letters (a capital I) that
  # Windows draws; what is measured here is the layout, not Wine's text output.
  (cd "$app" && wine ./quenlo.exe -platform windows:fontengine=freetype "Z:${folder//\//\\}\\spdx.txt" \
    >/dev/null 2>&1 &)
  main=$(window Quenlo 1)
  sleep 2
  click "$main" 116 38
  xdotool type --delay 40 "OK1ABC"
  click "$main" 116 122
  xdotool type --delay 40 "Jan Kowalski"
  click "$main" 180 202
  xdotool type --delay 40 "Prosta 1"
  sleep 1
  import -window "$main" "$out/$2"
  click "$main" 432 336
  sleep 3
  if [ -n "$3" ]; then
    import -window root "$out/$3"
  fi
  # The listing check's warning (the sample has a province letter from a station not at
  # home): "Convert anyway", two buttons before the default Cancel.
  xdotool key shift+Tab shift+Tab Return
  sleep 3
  # The message that names the saved file; Enter closes it and the preview comes up.
  import -window root "$out/$4"
  xdotool key Return
  preview=$(window OK1ABC 1)
  sleep 2
  import -window "$preview" "$out/$5"
  ls "$folder"
  wineserver -k || true
}

shoot C.UTF-8 windows-main-window.png "" windows-saved.png windows-preview.png
# Polish: a locale of its own for Wine to read, made here from the system's definitions
# (Debian's locales package), so that the machine needs no Polish locale installed.
mkdir -p "$work/locales"
localedef -i pl_PL -f UTF-8 "$work/locales/pl_PL.UTF-8"
export LOCPATH=$work/locales
shoot pl_PL.UTF-8 windows-polish-main-window.png windows-polish-warning.png windows-polish-saved.png \
  windows-polish-preview.png
