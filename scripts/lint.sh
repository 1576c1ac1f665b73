#!/usr/bin/env bash
# Checks the code without running it, in three steps, and exits non-zero when
# any of them finds something:
#   format  clang-format --dry-run --Werror over every C++ file (src, tests,
#           bench, fuzz, tools), with the repo's .clang-format;
#   layers  the one-way layering of src/ (see docs/architecture.md): a folder
#           includes only its own headers and those of the layers below it,
#           and web/, platform/runtime/ and platform/grid/ include no Qt;
#           inside a folder, no files lean on each other in a circle (app
#           aside: the main window binds its handlers, which reach back into it);
#   tidy    clang-tidy with the repo's .clang-tidy over src/, in parallel. It
#           reads build/compile_commands.json, which is configured here when
#           missing (scripts/build.sh makes it too).
#
#   scripts/lint.sh [format|layers|tidy ...]     (default: all three)
#   LINT_JOBS=3 scripts/lint.sh tidy             (clang-tidy processes; default: nproc)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

cxx_files() { find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort; }

lint_format() {
  local found
  if ! found="$(cxx_files | xargs clang-format --dry-run --Werror 2>&1)"; then
    echo "lint: format: these files differ from .clang-format (fix: clang-format -i <file>):" >&2
    echo "$found" | grep -oE '^[^: ]+\.(cpp|h):[0-9]+' | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
    return 1
  fi
  echo "lint: format: clean"
}

# Each layer and the folders of src/ it may include from; nothing reaches up.
declare -A may_include=(
  [app]="app compose web/query web/http web/regex web/text platform/ui platform/grid platform/runtime"
  [compose]="compose platform/ui platform/grid platform/runtime"
  [web/query]="web/query web/http web/regex web/text platform/runtime"
  [web/http]="web/http web/regex web/text platform/runtime"
  [web/regex]="web/regex web/text platform/runtime"
  [web/text]="web/text platform/runtime"
  [platform/ui]="platform/ui platform/grid platform/runtime"
  [platform/grid]="platform/grid platform/runtime"
  [platform/runtime]="platform/runtime"
)
qt_free_layers="web platform/runtime platform/grid"

lint_layers() {
  local faults=0 layer file line included target candidate
  for layer in "${!may_include[@]}"; do
    [ -d "src/$layer" ] || continue
    while IFS=: read -r file line included; do
      target=""
      for candidate in "${!may_include[@]}"; do
        [[ "$included" == "$candidate"/* ]] && target="$candidate"
      done
      [ -n "$target" ] || continue
      if [[ " ${may_include[$layer]} " != *" $target "* ]]; then
        echo "lint: layers: $file:$line includes \"$included\": $layer may include only ${may_include[$layer]}" >&2
        faults=1
      fi
    done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "src/$layer" --include='*.cpp' \
               --include='*.h' | sed -E 's/#[[:space:]]*include[[:space:]]*"([^"]+)"/\1/; s/:[[:space:]]*/:/2')
  done
  for layer in $qt_free_layers; do
    [ -d "src/$layer" ] || continue
    while IFS= read -r found; do
      echo "lint: layers: $found: src/$layer is Qt-free: it may include no Qt header" >&2
      faults=1
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q|qt)' "src/$layer" --include='*.cpp' \
               --include='*.h' || true)
  done
  for layer in "${!may_include[@]}"; do
    [ "$layer" != app ] && [ -d "src/$layer" ] || continue
    # "file included" pairs by name without extension; tsort names each circle it meets.
    while IFS= read -r found; do
      echo "lint: layers: src/$layer: files that include each other in a circle: $found" >&2
      faults=1
    done < <(grep -roE '^#include "[^"]+\.h"' "src/$layer" --include='*.cpp' --include='*.h' |
               sed -E 's#^src/(.+)\.(h|cpp):\#include "(.+)\.h"$#\1 \3#' | awk '$1 != $2' | tsort 2>&1 >/dev/null |
               awk '/input contains a loop/ { if (circle) print circle; circle = ""; next }
                    { sub(/^tsort: /, ""); circle = circle (circle ? " -> " : "") $0 }
                    END { if (circle) print circle }')
  done
  [ "$faults" -eq 0 ] || return 1
  echo "lint: layers: clean"
}

lint_tidy() {
  if [ ! -f build/compile_commands.json ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  local log=build/lint-tidy.log
  if ! run-clang-tidy -p build -quiet -j "${LINT_JOBS:-$(nproc)}" "^$root/src/" >"$log" 2>&1; then
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E -A3 '(warning|error):' >&2 || tail -n 40 "$log" >&2
    echo "lint: tidy: findings above (whole output in $log)" >&2
    return 1
  fi
  echo "lint: tidy: clean"
}

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(format layers tidy)
failed=()
for step in "${steps[@]}"; do
  case "$step" in
    format | layers | tidy) "lint_$step" || failed+=("$step") ;;
    *) echo "lint: unknown step '$step' (format, layers, tidy)" >&2; exit 2 ;;
  esac
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "lint: failed: ${failed[*]}" >&2
  exit 1
fi
