#!/usr/bin/env bash
# Two games meet in a password room through the rooms service: the joiner is refused with a
# wrong password by the server, joins with the right one, and both see each other's character
# in the tower. No log line of the games or the server holds either password.
#   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
start_server server
start_game alice "$here/alice.scenario"
await_line "$work/server.log" 'created room "Vault" (max 2, locked)' 20 "$serverPid" || { show alice; exit 1; }
start_game bob "$here/bob.scenario"
failed=0
finish_games alice bob || failed=1
stop_server || failed=1
logs_hold_none alice bob -- pw1234 badpass9 || failed=1
exit $failed
