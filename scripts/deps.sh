#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quenlo need, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-5compat-dev libgl-dev libjpeg-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n # lupdate and lrelease; Qt's own Polish texts
  libgtest-dev libgmock-dev
  hamradio-files # the system's cty.csv, which a country-file test reads when it is there
  fonts-liberation
  xvfb xauth
  desktop-file-utils clang-format
  dpkg-dev file lintian appstream
)
if [ "${QUENLO_WITH_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-dev)
fi

"$(dirname "$0")/install-missing.sh" "${packages[@]}"
