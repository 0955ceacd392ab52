#!/usr/bin/env bash
# Random joins through the rooms service pass over locked and full rooms: the first makes a
# room named after the list ("Room#2...0", four players), the second joins it.
#   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
start_server server
start_game alice "$here/alice.scenario"
await_line "$work/server.log" 'created room "Vault" (max 4, locked)' 20 "$serverPid" || { show alice; exit 1; }
start_game cid "$here/cid.scenario"
await_line "$work/server.log" 'created room "Room#2' 20 "$serverPid" || { show alice cid; exit 1; }
start_game bob "$here/bob.scenario"
failed=0
finish_games alice cid bob || failed=1
stop_server || failed=1
grep -qE 'created room "Room#2[0-9]{4}0" \(max 4, open\)' "$work/server.log" ||
  { echo "runner: the random room is not named after the list"; failed=1; }
grep -qF 'joined room "Vault"' "$work/server.log" || { echo "runner: Bob did not enter the locked room"; failed=1; }
grep -rqF key5678 "$work" --include='*.log' --include='*.out' && { echo "runner: a log holds the password"; failed=1; }
exit $failed
