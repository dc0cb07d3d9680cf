#!/usr/bin/env bash
# Builds Quenlo for 64-bit Windows on Debian 12 and tests it as a Windows program:
#   1. installs the Debian packages it needs when they are missing;
#   2. builds Qt for Windows from Debian's own source packages (the same Qt 6.4.2 as the
#      Linux build), once, into a cache outside the clone, and reuses it afterwards;
#   3. builds GoogleTest for Windows the same way;
#   4. runs the `windows` workflow preset: cross-builds Quenlo, runs its tests under Wine,
#      and packs the portable zip and the installer into build/windows/ (CPack);
#   5. tests the installer under Wine.
# Usage: scripts/windows.sh [--qt-only]
set -euo pipefail

cd "$(dirname "$0")/.."
source_dir=$PWD
qt_only=0
for arg in "$@"; do
  case "$arg" in
    --qt-only) qt_only=1 ;;
    *) echo "usage: scripts/windows.sh [--qt-only]" >&2; exit 2 ;;
  esac
done

jobs=${QUENLO_JOBS:-2}
qt_version=6.4.2
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quenlo
toolchain=$source_dir/cmake/toolchain-mingw-w64.cmake

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

stamp() { date '+%H:%M:%S'; }
say() { echo "== $(stamp) windows.sh: $*"; }

# --- 1. Packages -------------------------------------------------------------------------

packages=(
  cmake ninja-build perl dpkg-dev
  qt6-base-dev qt6-base-dev-tools
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n # lrelease runs here; Qt's Polish for the packages
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 googletest
  nsis icoutils hamradio-files
  fonts-dejavu-core fonts-liberation
  xvfb xauth imagemagick
)
scripts/install-missing.sh "${packages[@]}"

# --- 2. Qt for Windows -------------------------------------------------------------------

# Only what Quenlo uses: Core, Gui, Widgets, Test, the windows and offscreen platform
# plugins, the windowsvista style and JPEG (the main window's picture). Tablets are off
# because Debian's source leaves out their headers; OpenGL stays on because the Windows
# platform plugin does not compile without it, and so does Direct2D (Qt Gui's DirectWrite
# font engine, which the plugin uses, is built only with it). Direct2D 1.1 is off: it only
# adds the direct2d platform plugin, a second build of the windows one. No graphics view,
# which no window of Quenlo's uses. No Core5Compat: on Windows the Windows-1250 conversion
# is the system's own.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_pkg_config=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_pdf=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_graphicsview=OFF
)
# The key changes with Qt's version, the options and the compiler, so a changed recipe
# builds a new Qt beside the old one instead of reusing a stale one.
compiler_version=$(x86_64-w64-mingw32-g++-posix --version | head -n1)
qt_key=$( (echo "$qt_version" "${qt_options[@]}"; echo "$compiler_version") | sha256sum | cut -c1-12)
qt_prefix=$cache/qt-$qt_version-mingw64-$qt_key
qt_log=$cache/qt-$qt_version-mingw64-$qt_key.log

add_deb_src() {
  # apt-get source needs deb-src lines; copy Debian's own entry when they are missing.
  if apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    return
  fi
  local src=/etc/apt/sources.list.d/debian.sources
  [ -f "$src" ] || { echo "windows.sh: no $src to copy deb-src lines from" >&2; exit 1; }
  say "adding deb-src lines to apt"
  sed 's/^Types: deb$/Types: deb-src/' "$src" | $sudo tee /etc/apt/sources.list.d/quenlo-deb-src.sources >/dev/null
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
}

fetch_source() { # package folder
  local package=$1 folder=$2
  [ -d "$cache/src/$folder" ] && return
  mkdir -p "$cache/src"
  (cd "$cache/src" && apt-get source --download-only "$package" && \
     dpkg-source -x "$(ls -t "$package"_*.dsc | head -n1)" "$folder")
}

build_qt() {
  say "building Qt $qt_version for Windows into $qt_prefix (log: $qt_log)"
  local start=$SECONDS
  add_deb_src
  fetch_source qt6-base qtbase
  local build=$cache/build-qtbase-$qt_key
  rm -rf "$build" "$qt_prefix"
  cmake -S "$cache/src/qtbase" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    "${qt_options[@]}" >>"$qt_log" 2>&1
  say "qtbase configured after $((SECONDS - start)) s"
  nice -n 19 cmake --build "$build" --parallel "$jobs" >>"$qt_log" 2>&1
  cmake --install "$build" >>"$qt_log" 2>&1
  say "qtbase built and installed after $((SECONDS - start)) s"
  rm -rf "$build"
  touch "$qt_prefix/.quenlo-complete"
  echo "qtbase $qt_version build: $((SECONDS - start)) s" >>"$qt_log"
}

mkdir -p "$cache"
if [ -f "$qt_prefix/.quenlo-complete" ]; then
  say "reusing Qt from $qt_prefix"
else
  build_qt
fi
[ "$qt_only" = 1 ] && exit 0

# --- 3. GoogleTest for Windows, from Debian's sources ------------------------------------

gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest_key=$( (echo "$gtest_version"; echo "$compiler_version") | sha256sum | cut -c1-12)
gtest_prefix=$cache/googletest-mingw64-$gtest_key
if [ ! -f "$gtest_prefix/.quenlo-complete" ]; then
  say "building GoogleTest $gtest_version for Windows into $gtest_prefix"
  gtest_build=$cache/build-googletest-$gtest_key
  rm -rf "$gtest_build" "$gtest_prefix"
  cmake -S /usr/src/googletest -B "$gtest_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$gtest_build" --parallel "$jobs" >/dev/null
  cmake --install "$gtest_build" >/dev/null
  rm -rf "$gtest_build"
  touch "$gtest_prefix/.quenlo-complete"
fi
say "GoogleTest for Windows: $gtest_prefix"

# --- 4. Quenlo for Windows: built, tested under Wine, packed -----------------------------

# Qt's licence texts, which the packages hold, come from its source, which a cached Qt
# may have outlived.
add_deb_src
fetch_source qt6-base qtbase
export QUENLO_WINDOWS_QT=$qt_prefix QUENLO_WINDOWS_GTEST=$gtest_prefix
export QUENLO_WINDOWS_QT_SOURCE=$cache/src/qtbase
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs
# A build folder configured against another Qt or GoogleTest (an earlier recipe's, say)
# keeps their paths in its cache: configure it afresh, or the programs would be built
# against one Qt and packed with another.
fresh=()
cache_file=build/windows/CMakeCache.txt
if [ -f "$cache_file" ] && ! { grep -qxF "Qt6_DIR:PATH=$qt_prefix/lib/cmake/Qt6" "$cache_file" &&
       grep -qxF "GTest_DIR:PATH=$gtest_prefix/lib/cmake/GTest" "$cache_file"; }; then
  say "the build folder knows another Qt or GoogleTest: configuring it afresh"
  fresh=(--fresh)
fi
say "building, testing and packing Quenlo for Windows"
cmake --workflow --preset windows "${fresh[@]}"

# --- 5. The installer's test under Wine --------------------------------------------------

say "testing the installer under Wine"
packaging/windows/test-installer.sh build/windows
say "done: $(ls build/windows/quenlo-*-win64.zip build/windows/quenlo-*-setup.exe | tr '\n' ' ')"
