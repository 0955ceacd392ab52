#!/usr/bin/env bash
# Installs dependencies, configures and builds. Usage: scripts/build.sh [build-dir] [cmake args...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true
"$top/scripts/deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja "$@"
fi
cmake --build "$build" --parallel "$(nproc)"
