#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, ccache when present) the targets
# named as arguments, or everything without them. The number of parallel
# jobs follows the cores and the free memory (KORV_JOBS sets it). Under CI
# the build carries no debug information and a lighter optimisation, and a
# compiler warning fails it; elsewhere warnings stay warnings.
set -euo pipefail
cd "$(dirname "$0")/.."
nucleos=$(nproc)
livre_mb=$(awk '/MemAvailable/ {print int($2/1024)}' /proc/meminfo)
jobs=${KORV_JOBS:-$(( livre_mb / 1500 ))}
[ "$jobs" -gt "$nucleos" ] && jobs=$nucleos
[ "$jobs" -lt 1 ] && jobs=1
opcoes=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}")
if [ -n "${CI:-}" ] && [ -z "${BUILD_TYPE:-}" ]; then
  opcoes=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG")
fi
if [ -n "${CI:-}" ]; then
  opcoes+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
else
  opcoes+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF)
fi
cmake -S . -B build -G Ninja "${opcoes[@]}" >/dev/null
# A source file added to a globbed library changes its moc settings without
# re-running moc; make such libraries run moc again.
find build -path '*CMakeFiles/*_autogen.dir/AutogenInfo.json' 2>/dev/null | while read -r info; do
  alvo=$(basename "$(dirname "$info")" .dir)
  marca="$(dirname "$(dirname "$(dirname "$info")")")/$alvo/timestamp"
  if [ -f "$marca" ] && [ "$info" -nt "$marca" ]; then rm -f "$marca"; fi
done
alvos=()
for a in "$@"; do alvos+=(--target "$a"); done
cmake --build build -j "$jobs" "${alvos[@]}"
