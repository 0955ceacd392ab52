#!/usr/bin/env bash
# Three games in one room through towerclimb-server.   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
start_server server
start_game alice "$here/alice.scenario"
await_line "$work/server.log" 'created room "Trio"' 20 "$serverPid" || { show alice; exit 1; }
start_game bob "$here/bob.scenario"
start_game cid "$here/cid.scenario"
failed=0
finish_games alice bob cid || failed=1
stop_server || failed=1
exit $failed
