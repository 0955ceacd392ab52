#!/usr/bin/env bash
# The server is killed under two games in a room: each reports the time-out within the
# configured disconnect time-out and ends its script.   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
# The games read a copy of the data with a short disconnect time-out, so the case waits for
# the time-out it checks and not for the shipped one.
readonly timeoutMs=2500
copy_data
set_data_value network.json disconnectTimeoutMs $timeoutMs
# The run's connection keeper sets its own time-out on the client when it is made.
set_data_value scenes/InitScene.json normalDisconnectTimeout $timeoutMs
readonly leewayMs=1500

start_server server
start_game alice "$here/alice.scenario"
await_line "$work/server.log" 'created room "Lost"' 20 "$serverPid" || { show alice; exit 1; }
start_game bob "$here/bob.scenario"
for name in alice bob; do
  await_line "$(game_log $name)" ": $name-waiting" 30 "${gamePid[$name]}" || { show alice bob; exit 1; }
done

killedAt=$(now_us)
crash "$serverPid" || { echo "runner: the server outlived SIGKILL"; exit 1; }
deadline=$((killedAt + (timeoutMs + leewayMs) * 1000))
failed=0
await_time_out "net: disconnected (ClientTimeout)" "$deadline" alice bob || failed=1
echo "runner: the time-outs came $((($(now_us) - killedAt) / 1000)) ms after the kill"
finish_games alice bob || failed=1
exit $failed
