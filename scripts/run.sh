#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "page-mockup: no display (DISPLAY is not set); start it from a desktop session, or under xvfb-run." >&2
  exit 1
fi
exec build/src/app/page-mockup
