#!/usr/bin/env bash
# Two games start at the same moment with nothing listening at their address, so each starts
# a server in its own process: one gets the port and the other must join that one's server.
# Both meet in one room, and exactly one of them served it.   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
# A port that was free a moment ago: a server takes one from the system and lets it go.
start_server probe
stop "$serverPid" || { echo "runner: the probe server did not stop"; exit 1; }
start_game alice "$here/alice.scenario"
start_game bob "$here/bob.scenario"
failed=0
finish_games alice bob || failed=1
hosts=$(grep -lF "net: started the embedded server on 127.0.0.1:$port" "$(game_log alice)" "$(game_log bob)" | wc -l)
if [[ $hosts != 1 ]]; then
  echo "runner: $hosts games started a server on port $port, not one"
  failed=1
fi
exit $failed
