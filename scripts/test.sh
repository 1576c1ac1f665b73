#!/usr/bin/env bash
# Installs what is needed, builds, checks the code (scripts/lint.sh: format,
# layers, clang-tidy), and runs every test: the unit, widget, HTTP
# and end-to-end tests; the Qt-free tests again under ASan and UBSan; a leak
# check of one whole session of the program; and each fuzz target for a
# bounded time. Exits non-zero when any of them fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/lint.sh
(cd build && ctest --output-on-failure -j "$(nproc)" --timeout 300)
scripts/sanitize.sh
scripts/leak_check.sh
scripts/fuzz.sh 30
