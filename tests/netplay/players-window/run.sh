#!/usr/bin/env bash
# Two games meet in a room through the rooms service, one of them in a window on a virtual
# display: its screenshot shows its own character and the other player's, which walked
# towards the first platform. Without xvfb-run the case says so and passes.
#   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
command -v xvfb-run >/dev/null || { echo "windowed netplay skipped: xvfb-run is not installed"; exit 0; }
start_server server
# In a window, on the virtual clock (paced by the real one while connected).
WAYLAND_DISPLAY= LC_ALL=en_US.UTF-8 timeout -k 5 "$processLimit" xvfb-run -a -s "-screen 0 1600x900x24" \
  "$game" --data "$data" --profile "$work/alice" --virtual-clock --server "127.0.0.1:$port" \
  --script "$here/alice.scenario" >"$work/alice.out" 2>&1 &
gamePid[alice]=$!
pids+=("$!")
await_line "$work/server.log" 'created room "Meet"' 30 "$serverPid" || { show alice; exit 1; }
start_game bob "$here/bob.scenario"
failed=0
finish_games alice bob || failed=1
stop_server || failed=1
shot="$work/alice/screenshots/players.png"
[[ -s $shot ]] || { echo "runner: no screenshot at $shot"; failed=1; }
exit $failed
