#!/usr/bin/env bash
# Tests the installer under Wine, in a Wine prefix of its own:
#   packaging/windows/test-installer.sh <build folder>
# An older version installed first, with a file this one no longer ships; this version
# installed silently over it; the files, the shortcut and the registry keys in place, and
# nothing of the older version's left; quenlo-convert.exe --version from the install
# folder, and its scores of a home station in both contests by the country file installed
# beside it; a second silent install over the first, in place; a silent uninstall; and
# nothing of the installer's left behind.
set -euo pipefail

build=$(realpath "$1")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/quenlo-$version-setup.exe
[ -f "$setup" ] || { echo "test-installer.sh: no $setup" >&2; exit 1; }
[ -f "$build/quenlo-$version-win64.zip" ] || { echo "test-installer.sh: no portable zip" >&2; exit 1; }

export WINEPREFIX=$build/installer-test-prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_QPA_PLATFORM QT_QPA_FONTDIR
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver -w

drive_c=$WINEPREFIX/drive_c
install_dir="$drive_c/Program Files/Quenlo"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quenlo.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenlo'
progid_key='HKLM\Software\Classes\Quenlo.Listing'
app_key='HKLM\Software\Classes\Applications\quenlo.exe'
openwith_key='HKLM\Software\Classes\.txt\OpenWithProgids'
failures=0
check() { # description command...
  local what=$1
  shift
  if "$@" >/dev/null 2>&1; then
    echo "ok:   $what"
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
value_is() { # key value expected
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | grep -q "REG_[A-Z_]*[[:space:]]*$3\$"
}
snapshot() { # what the prefix holds, less what Wine itself changes as it runs
  (cd "$drive_c" && find . -path './users/*/Temp' -prune -o -path './windows' -prune -o -print | sort)
}
txt_default() { # the program identifier that opens .txt files, empty when none is set
  { wine reg query 'HKLM\Software\Classes\.txt' /ve 2>/dev/null || true; } | tr -d '\r' |
    sed -n 's/.*(Default)[[:space:]]*REG_[A-Z_]*[[:space:]]*//p' | sed 's/^(value not set)$//'
}

before=$(snapshot)
default_before=$(txt_default)

# The older version: this one's folder, from the zip, numbered 4.00, with a plugin since
# dropped.
older=$(mktemp -d)
trap 'rm -rf "$older"' EXIT
(cd "$older" && cmake -E tar xf "$build/quenlo-$version-win64.zip")
stage=$older/quenlo-$version-win64
echo "a plugin of the older version" >"$stage/platforms/qdropped.dll"
copyright=$(grep -m1 '^Copyright (c) ' "$stage/LICENSE.txt" | tr -d '\r')
"$(dirname "$(realpath "$0")")/make-installer.sh" "$stage" 4.00 4.0.0.0 "$copyright" \
  "$build/windows/quenlo.ico" "$older/quenlo-4.00-setup.exe" >/dev/null
wine "$older/quenlo-4.00-setup.exe" /S
wineserver -w
check "the older version is installed" value_is "$uninstall_key" DisplayVersion 4.00
check "with its own plugin" test -f "$install_dir/platforms/qdropped.dll"

wine "$setup" /S
wineserver -w
check "installing over it removed what only the older version had" \
  test ! -e "$install_dir/platforms/qdropped.dll"
check "the installer put quenlo.exe into Program Files" test -f "$install_dir/quenlo.exe"
check "quenlo-convert.exe is there" test -f "$install_dir/quenlo-convert.exe"
check "the windows platform plugin is there" test -f "$install_dir/platforms/qwindows.dll"
check "the licence texts are there" test -f "$install_dir/licenses/Qt-LGPL-3.0.txt"
check "the country file is there, with its licence" \
  test -f "$install_dir/cty.csv" -a -f "$install_dir/licenses/country-files-copyright.txt"
check "the translations are there, Quenlo's and Qt's own" \
  test -f "$install_dir/translations/quenlo_pl.qm" -a -f "$install_dir/translations/qtbase_pl.qm"
check "the uninstaller is there" test -f "$install_dir/uninstall.exe"
check "the Start-menu shortcut is there" test -f "$shortcut"
check "Add/Remove Programs lists Quenlo" value_is "$uninstall_key" DisplayName Quenlo
check "with its version" value_is "$uninstall_key" DisplayVersion "$version"
check "its publisher" value_is "$uninstall_key" Publisher "The Quenlo authors"
check "and its icon" value_is "$uninstall_key" DisplayIcon 'C:\\Program Files\\Quenlo\\quenlo.exe,0'
check "\"Open with\" offers Quenlo for .txt files" key_exists "$progid_key\\shell\\open\\command"
check "beside the other programs" value_is "$openwith_key" Quenlo.Listing ''
check "without becoming their default" test "$(txt_default)" = "$default_before"

said=$(cd "$install_dir" && wine ./quenlo-convert.exe --version | tr -d '\r')
check "quenlo-convert.exe --version from the install folder says '$said'" \
  test "$said" = "quenlo-convert $version"
# A home station's score from the country file installed beside the program, found without
# being named.
printf '   157  2004-04-04 0712    14020 CW  DL1ABC        599 599 001  \r\n' >"$older/spdx.txt"
summary=$(cd "$install_dir" && wine ./quenlo-convert.exe --summary --call SP5ZZZ "Z:$older/spdx.txt" | tr -d '\r')
check "quenlo-convert.exe scores a home station with the installed country file" \
  test "$(echo "$summary" | tail -1)" = "claimed score: 1"
# The RTTY contest's: 5 points for Germany from Poland, one entity, one continent.
summary=$(cd "$install_dir" && wine ./quenlo-convert.exe --summary --mode rtty --call SP5ZZZ "Z:$older/spdx.txt" |
  tr -d '\r')
check "quenlo-convert.exe scores an RTTY entry with the installed country file" \
  test "$(echo "$summary" | tail -2 | tr '\n' ' ')" = "continents: 1 claimed score: 5 "
# Nothing of the programs may still run in the folder that the next installation replaces.
wineserver -w

# A second installation goes where the first is and leaves one entry.
wine "$setup" /S
wineserver -w
check "installing again keeps one installation in place" test -f "$install_dir/quenlo.exe"
check "and one Add/Remove Programs entry" value_is "$uninstall_key" InstallLocation 'C:\\Program Files\\Quenlo'

# The uninstaller copies itself to a temporary folder and runs from there; wineserver -w
# waits for that copy too.
wine "$install_dir/uninstall.exe" /S
wineserver -w
check "the uninstaller removed the install folder" test ! -e "$install_dir"
check "and the shortcut" test ! -e "$shortcut"
check "and the Add/Remove Programs entry" bash -c "! wine reg query '$uninstall_key'"
check "and the \"Open with\" keys" bash -c "! wine reg query '$progid_key' && ! wine reg query '$app_key'"
check "and Quenlo's \"Open with\" value" bash -c "! wine reg query '$openwith_key' /v Quenlo.Listing"
after=$(snapshot)
if [ "$before" = "$after" ]; then
  echo "ok:   no file or folder left behind"
else
  echo "FAIL: left behind:"
  diff <(echo "$before") <(echo "$after") || true
  failures=$((failures + 1))
fi

wineserver -k || true
if [ "$failures" -ne 0 ]; then
  echo "The installer test failed ($failures)." >&2
  exit 1
fi
echo "The installer test passed."
