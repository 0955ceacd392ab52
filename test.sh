#!/usr/bin/env bash
# Builds everything and runs every test. Exits non-zero on any failure.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/build.sh" "$top/build"
cd "$top/build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
