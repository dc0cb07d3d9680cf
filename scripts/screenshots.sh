#!/usr/bin/env bash
# The preview with its claimed-score summary, for docs/: a home station's small phone log
# converted in the Linux build, scored with the system's country file (Debian's
# hamradio-files, which scripts/deps.sh installs); then the same preview with the pointer on
# a QSO line that scores nothing, its tip showing why; the main window with the station data
# typed before each; and the same in Polish, as on a Polish desktop (LANG=pl_PL.UTF-8).
#   scripts/screenshots.sh [output folder, docs by default]
# Runs in a virtual display (xvfb-run) with a configuration and data folder of its own, so
# nothing the operator keeps is read or changed; needs xdotool and ImageMagick's import.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  "$(dirname "$0")/deps.sh"
  "$(dirname "$0")/install-missing.sh" xdotool imagemagick
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
cd "$(dirname "$0")/.."
mkdir -p "${1:-docs}"
out=$(realpath "${1:-docs}")
cmake --build --preset dev --target quenlo quenlo_translations >/dev/null
program=""
work=$(mktemp -d)
trap 'kill "$program" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data

# Europe 1 point, elsewhere 3, another home station nothing; a DXCC entity once a band. QSOs 5,
# 6 and 11 score nothing: two with home stations and a duplicate.
qso() { # number date time kHz mode call rst-received exchange
  printf '%6d %11s %s %8s %-3s %-14s%3s %3s %s  \r\n' "$1" "$2" "$3" "$4" "$5" "$6" 59 "$7" "$8"
}
{
  qso 1 2004-04-04 0712 7085 SSB DL1ABC 59 001
  qso 2 "" 0714 7088 SSB OK1XYZ 59 012
  qso 3 "" 0717 7091 SSB I2ABC 57 045
  qso 4 "" 0721 7095 SSB G4ABC 59 007
  qso 5 "" 0725 7090 SSB SP9XYZ 59 K
  qso 6 "" 0731 7085 SSB DL1ABC 59 003
  qso 7 "" 0802 14200 USB K1ABC 59 102
  qso 8 "" 0806 14205 USB JA1ABC 55 033
  qso 9 "" 0811 14210 USB DL1ABC 59 004
  qso 10 "" 0815 14215 USB VK2ABC 57 018
  qso 11 "" 0830 3650 LSB SP6AAA 59 D
  qso 12 "" 0833 3700 LSB OK2ABC 59 019
  qso 13 "" 0840 21200 USB PY1ABC 59 077
} >"$work/spdx.txt"

# shellcheck source=window-driving.sh
source scripts/window-driving.sh

# One conversion in the window, in the language that the locale LANG names (none of the
# other locale variables set), with a configuration folder of its own: the main window once
# the station data is typed, when a file name is given for it; the preview with its summary;
# and the preview with the pointer on QSO 5, which scores nothing, until its tip shows.
shoot() { # locale main-window.png|"" preview.png reasons.png
  XDG_CONFIG_HOME=$work/config-$1 env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$1" \
    build/dev/app/quenlo "$work/spdx.txt" >/dev/null 2>&1 &
  program=$!
  main=$(window Quenlo)
  sleep 1
  click "$main" 116 38
  xdotool type --delay 30 "SP5ABC"
  click "$main" 116 122
  xdotool type --delay 30 "Jan Kowalski"
  click "$main" 180 202
  xdotool type --delay 30 "ul. Prosta 1"
  click "$main" 180 226
  xdotool type --delay 30 "00-001 Warszawa"
  click "$main" 472 34
  xdotool key ctrl+a
  xdotool type --delay 30 "R - Mazowieckie"
  if [ -n "$2" ]; then
    # The selector's list closed, the call field's cursor out of the picture.
    click "$main" 116 122
    import -window "$main" "$out/$2"
  fi
  click "$main" 432 336
  # The listing is clean: no warning, only the message that names the saved file.
  sleep 2
  xdotool key Return
  preview=$(window SP5ABC)
  sleep 1
  import -window "$preview" "$out/$3"
  # QSO 5 is the fifth line after the header's eleven.
  line_height=13
  xdotool mousemove --window "$preview" 200 $((4 + (11 + 4) * line_height + line_height / 2))
  sleep 2
  import -window root -crop "$(xdotool getwindowgeometry "$preview" | awk '
    /Position/ { split($2, at, ","); x = at[1]; y = at[2] }
    /Geometry/ { split($2, size, "x"); print size[1] "x" size[2] "+" x "+" y }')" +repage "$out/$4"
  kill "$program"
  wait "$program" 2>/dev/null || true
}

shoot C.UTF-8 main-window.png preview-summary.png preview-reasons.png
shoot pl_PL.UTF-8 polish-main-window.png polish-preview-summary.png polish-preview-reasons.png
