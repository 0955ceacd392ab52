#!/usr/bin/env bash
# A player's game drops its connection and rejoins within the room's time-to-live.
#   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
start_server server
start_game alice "$here/alice.scenario"
await_line "$work/server.log" 'created room "Again"' 20 "$serverPid" || { show alice; exit 1; }
start_game bob "$here/bob.scenario"
failed=0
finish_games alice bob || failed=1
for line in 'left room "Again" (inactive, actor 2)' 'rejoined room "Again" as actor 2'; do
  grep -qF "$line" "$work/server.log" || { echo "runner: the server log lacks '$line'"; failed=1; }
done
stop_server || failed=1
exit $failed
