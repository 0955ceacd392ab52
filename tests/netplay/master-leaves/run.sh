#!/usr/bin/env bash
# The master's game quits and the next player takes over.   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
start_server server
start_game alice "$here/alice.scenario"
await_line "$work/server.log" 'created room "Handoff"' 20 "$serverPid" || { show alice; exit 1; }
# Bob joins before Cid, so he is next in line.
start_game bob "$here/bob.scenario"
await_line "$work/server.log" 'joined room "Handoff" as actor 2' 20 "$serverPid" || { show alice bob; exit 1; }
start_game cid "$here/cid.scenario"
failed=0
finish_games alice bob cid || failed=1
grep -qF 'room "Handoff" master is now actor 2' "$work/server.log" ||
  { echo "runner: the server did not hand the room to actor 2"; failed=1; }
stop_server || failed=1
exit $failed
