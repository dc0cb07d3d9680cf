#!/usr/bin/env bash
# Packs the Windows build into the portable zip and the installer:
#   packaging/windows/pack.sh <build folder> <Qt prefix> <qtbase source folder>
# makes <build folder>/quenlo-<version>-win64.zip and quenlo-<version>-setup.exe. Both hold
# the same folder: the two programs, the Qt and MinGW runtime DLLs and plugins they load,
# the README, and the licence texts of everything in it.
set -euo pipefail

build=$(realpath "$1")
qt=$(realpath "$2")
qt_source=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/../..")
triplet=x86_64-w64-mingw32
compiler=$triplet-g++-posix

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "pack.sh: no project version in $build/CMakeCache.txt" >&2; exit 1; }
name=quenlo-$version-win64
stage=$build/package/$name
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/imageformats" "$stage/licenses"

strip_into() { # file folder
  $triplet-strip --strip-unneeded -o "$2/$(basename "$1")" "$1"
}

strip_into "$build/quenlo.exe" "$stage"
strip_into "$build/quenlo-convert.exe" "$stage"
# The plugins the window loads: the platform, the style it uses on Windows, and the
# decoder of its JPEG picture.
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$qt/plugins/imageformats/qjpeg.dll" "$stage/imageformats/"

# Every DLL that the programs and plugins import, found among Qt's and the compiler's,
# until nothing new turns up; the system's own DLLs are not shipped.
runtime_dirs=("$qt/bin" "$(dirname "$($compiler -print-file-name=libstdc++-6.dll)")"
              "$(dirname "$($compiler -print-file-name=libwinpthread-1.dll)")")
changed=1
while [ "$changed" = 1 ]; do
  changed=0
  for binary in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
    [ -f "$binary" ] || continue
    for dll in $($triplet-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'); do
      [ -f "$stage/$dll" ] && continue
      for dir in "${runtime_dirs[@]}"; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$stage/"
          changed=1
          break
        fi
      done
    done
  done
done

# Notepad opens these wherever the folder lands.
sed 's/$/\r/' "$source_dir/README.md" >"$stage/README.txt"
sed 's/$/\r/' "$source_dir/LICENSE" >"$stage/LICENSE.txt"
# Qt is used under the LGPL 3 (which builds on the GPL 3); Debian's copyright file for
# qtbase lists the licence of every part of it, the libraries bundled into its DLLs
# included. The MinGW runtime: libstdc++ and libgcc (GPL 3 with the GCC Runtime Library
# Exception) and winpthread.
lic=$stage/licenses
sed 's/$/\r/' "$qt_source/LICENSES/LGPL-3.0-only.txt" >"$lic/Qt-LGPL-3.0.txt"
sed 's/$/\r/' "$qt_source/LICENSES/GPL-3.0-only.txt" >"$lic/Qt-GPL-3.0.txt"
sed 's/$/\r/' "$qt_source/debian/copyright" >"$lic/Qt-copyright.txt"
sed 's/$/\r/' /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright \
  >"$lic/MinGW-GCC-runtime-copyright.txt"
sed 's/$/\r/' /usr/share/doc/mingw-w64-common/copyright >"$lic/MinGW-w64-copyright.txt"

# The zip: one folder, to unpack anywhere (a USB stick included) and run from there.
rm -f "$build/$name.zip"
(cd "$build/package" && zip -qr -X "$build/$name.zip" "$name")

# The installer: the same folder.
"$here/make-installer.sh" "$stage" "$version" "$build/windows/quenlo.ico" \
  "$build/quenlo-$version-setup.exe"
echo "$build/$name.zip"
echo "$build/quenlo-$version-setup.exe"
