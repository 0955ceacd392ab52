#!/usr/bin/env bash
# Builds the game and its room server (not the tests) and starts the game; arguments go to
# the game (try --help).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/build.sh" "$top/build" towerclimb towerclimb-server >&2
exec "$top/build/app/towerclimb/towerclimb" --data "$top/data" "$@"
