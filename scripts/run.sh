#!/usr/bin/env bash
# Installs what is missing, builds Quenlo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset dev
cmake --build --preset dev --target quenlo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: Quenlo is a desktop program and needs one." >&2
  echo "Run it from a desktop session, or inside a virtual one: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
exec build/dev/app/quenlo "$@"
