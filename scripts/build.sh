#!/usr/bin/env bash
# Installs dependencies, configures and builds.
#   scripts/build.sh [build-dir] [target...] [cmake-option...]
# Targets (names without a leading "-") limit the build to them and what they need; without
# any, everything is built. Options starting with "-" go to the first configure.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true
targets=()
options=()
for arg in "$@"; do
  if [[ $arg == -* ]]; then options+=("$arg"); else targets+=(--target "$arg"); fi
done
"$top/scripts/deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja "${options[@]}"
fi
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
