#!/usr/bin/env bash
# Bob changes his look in single play, then joins Alice's room: Alice, in a window on a
# virtual display, sees his character in the new look (and frames it in a screenshot), and
# Bob, who came after her character had started, sees hers in her saved look. Without
# xvfb-run Alice plays headless and the case still checks the looks.
#   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
start_server server
if command -v xvfb-run >/dev/null; then
  # In a window, on the virtual clock (paced by the real one while connected).
  WAYLAND_DISPLAY= LC_ALL=en_US.UTF-8 timeout -k 5 "$processLimit" xvfb-run -a -s "-screen 0 1600x900x24" \
    "$game" --data "$data" --profile "$work/alice" --virtual-clock --server "127.0.0.1:$port" \
    --script "$here/alice.scenario" >"$work/alice.out" 2>&1 &
  gamePid[alice]=$!
  pids+=("$!")
  windowed=1
else
  start_game alice "$here/alice.scenario"
  windowed=0
fi
await_line "$work/server.log" 'created room "Looks"' 30 "$serverPid" || { show alice; exit 1; }
start_game bob "$here/bob.scenario"
failed=0
finish_games alice bob || failed=1
stop_server || failed=1
shot="$work/alice/screenshots/look-sync.png"
[[ $windowed == 0 || -s $shot ]] || { echo "runner: no screenshot at $shot"; failed=1; }
grep -qF "dropped an EquipSync" "$work"/*.out && { echo "runner: an owner's look message was dropped"; failed=1; }
exit $failed
