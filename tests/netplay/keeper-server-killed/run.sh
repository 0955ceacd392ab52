#!/usr/bin/env bash
# The server is killed under two games in the tower: each game's connection keeper notices
# the time-out, retries, and returns its player to the menu with "Connection Lost..." on the
# keeper's schedule (the scripts check it in game time).   run.sh GAME SERVER DATA WORK
set -u
here=$(dirname "$0")
source "$here/../../NetplayProcesses.sh"
netplay_init "$@"
# The games read a copy of the data whose keeper times out after 2.5 s (not the shipped
# 120 s) and that starts no server of its own when the killed one stops answering.
readonly timeoutMs=2500
copy_data
set_data_value scenes/InitScene.json normalDisconnectTimeout $timeoutMs
set_data_value network.json startEmbeddedServer false
readonly leewayMs=1500

start_server server
start_game alice "$here/alice.scenario"
await_line "$work/server.log" 'created room "Lost"' 20 "$serverPid" || { show alice; exit 1; }
start_game bob "$here/bob.scenario"
await_line "$work/server.log" 'joined room "Lost"' 20 "$serverPid" || { show alice bob; exit 1; }
for name in alice bob; do
  await_line "$(game_log $name)" "GameStateMachine: enter GameLoopState" 20 "${gamePid[$name]}" ||
    { show alice bob; exit 1; }
done

killedAt=$(now_us)
crash "$serverPid" || { echo "runner: the server outlived SIGKILL"; exit 1; }
deadline=$((killedAt + (timeoutMs + leewayMs) * 1000))
failed=0
await_time_out "[Net] Disconnected: ClientTimeout" "$deadline" alice bob || failed=1
finish_games alice bob || failed=1
exit $failed
