#!/usr/bin/env bash
# Lists the C++ sources and headers that .clang-format would change and exits 1 when there
# is one. Usage: scripts/check-format.sh [FILE...] (default: every tracked *.h and *.cpp).
# Fix a listed file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.h' '*.cpp')
fi
[ ${#files[@]} -eq 0 ] && exit 0
differ=$(printf '%s\0' "${files[@]}" | xargs -0 clang-format --dry-run 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$differ" ]; then
  echo "$differ"
  echo "check-format: $(echo "$differ" | wc -l) file(s) differ from .clang-format (clang-format -i FILE)" >&2
  exit 1
fi
