#!/usr/bin/env bash
# Plays the host and the guest script in two headless games on loopback.
#   RunNetplay.sh MODE GAME SERVER DATA WORK HOST_SCRIPT GUEST_SCRIPT
# MODE server:   a towerclimb-server on a free port serves both games.
# MODE embedded: nothing listens at the games' address, so the host game starts its own
#                server there and the guest joins it.
# The guest starts once the host's room exists.
set -u
mode=$1 hostScript=$6 guestScript=$7
source "$(dirname "$0")/NetplayProcesses.sh"
netplay_init "$2" "$3" "$4" "$5"

case $mode in
  server)
    start_server server
    start_game host "$hostScript"
    roomLog=$work/server.log roomPid=$serverPid
    ;;
  embedded)
    # A port that was free a moment ago: a server takes one from the system and lets it go.
    start_server probe
    stop "$serverPid" || { echo "runner: the probe server did not stop"; exit 1; }
    start_game host "$hostScript"
    roomLog=$(game_log host) roomPid=${gamePid[host]}
    await_line "$roomLog" "net: started the embedded server on 127.0.0.1:$port" 15 "$roomPid" || { show host; exit 1; }
    ;;
  *)
    echo "runner: MODE is server or embedded"
    exit 2
    ;;
esac

await_line "$roomLog" "created room" 20 "$roomPid" || { show host; exit 1; }
start_game guest "$guestScript"
failed=0
finish_games host guest || failed=1
if [[ $mode == server ]]; then
  stop_server || failed=1
fi
exit $failed
