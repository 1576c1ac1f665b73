#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test; exits non-zero when any fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 300
