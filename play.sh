#!/usr/bin/env bash
# Builds towerclimb and starts it; arguments go to the game (try --help).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/build.sh" "$top/build" >&2
exec "$top/build/app/towerclimb/towerclimb" --data "$top/data" "$@"
