#!/usr/bin/env bash
# Plays the host and the guest script in two headless games on the real clock, on loopback.
#   RunNetplay.sh MODE GAME SERVER DATA WORK HOST_SCRIPT GUEST_SCRIPT
# MODE server:   a towerclimb-server on a free port serves both games.
# MODE embedded: nothing listens at the games' address, so the host game starts its own
#                server there and the guest joins it.
# The guest starts once the host's room exists. Every wait is bounded, and whatever is
# still running when the runner ends is killed.
set -u
mode=$1 game=$2 server=$3 data=$4 work=$5 hostScript=$6 guestScript=$7
readonly gameLimit=60  # s: one game's whole run

rm -rf "$work"
mkdir -p "$work"
pids=()
trap 'for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done' EXIT

# Polls until FILE has a line containing TEXT; fails after SECONDS or once PID has ended.
await_line() {
  local file=$1 text=$2 seconds=$3 pid=$4
  local deadline=$((SECONDS + seconds))
  until grep -qF -- "$text" "$file" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "runner: the process ended before '$text' appeared in $file"
      return 1
    fi
    if ((SECONDS >= deadline)); then
      echo "runner: no '$text' in $file within $seconds s"
      return 1
    fi
    sleep 0.05
  done
}

# Asks PID to stop and polls for its end; false when it had to be killed.
stop() {
  local pid=$1 deadline=$((SECONDS + 5))
  kill -TERM "$pid" 2>/dev/null
  while kill -0 "$pid" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
      kill -9 "$pid" 2>/dev/null
      return 1
    fi
    sleep 0.05
  done
}

# Starts a room server on a free loopback port; sets serverPid and port.
start_server() {
  "$server" --bind 127.0.0.1 --port 0 --log "$work/$1.log" >"$work/$1.out" 2>&1 &
  serverPid=$!
  pids+=("$serverPid")
  await_line "$work/$1.log" "server: listening on 127.0.0.1:" 10 "$serverPid" || exit 1
  port=$(sed -n 's/.*server: listening on 127\.0\.0\.1:\([0-9][0-9]*\).*/\1/p' "$work/$1.log" | head -n 1)
}

start_game() {
  timeout -k 5 "$gameLimit" "$game" --headless --realtime --data "$data" --profile "$work/$1" \
    --server "127.0.0.1:$port" --script "$2" >"$work/$1.out" 2>&1 &
  pids+=($!)
}

show() {
  for name in "$@"; do
    echo "---- $name ----"
    cat "$work/$name.out" 2>/dev/null
  done
}

case $mode in
  server)
    start_server server
    roomLog=$work/server.log roomPid=$serverPid
    start_game host "$hostScript"
    hostPid=$!
    ;;
  embedded)
    # A port that was free a moment ago: a server takes one from the system and lets it go.
    start_server probe
    stop "$serverPid" || { echo "runner: the probe server did not stop"; exit 1; }
    start_game host "$hostScript"
    hostPid=$!
    roomLog=$work/host/towerclimb.log roomPid=$hostPid
    await_line "$roomLog" "net: started the embedded server on 127.0.0.1:$port" 15 "$hostPid" || { show host; exit 1; }
    ;;
  *)
    echo "runner: MODE is server or embedded"
    exit 2
    ;;
esac

await_line "$roomLog" "created room" 20 "$roomPid" || { show host; exit 1; }
start_game guest "$guestScript"
guestPid=$!
wait "$hostPid"
hostCode=$?
wait "$guestPid"
guestCode=$?
show host guest

failed=0
for run in "host:$hostCode" "guest:$guestCode"; do
  name=${run%%:*} code=${run#*:}
  if [[ $code != 0 ]] || ! grep -q "script passed" "$work/$name.out"; then
    echo "runner: the $name game failed with exit code $code (log: $work/$name/towerclimb.log)"
    failed=1
  fi
done
if [[ $mode == server ]]; then
  stop "$serverPid" || { echo "runner: the server did not shut down on SIGTERM"; failed=1; }
  grep -q "server: shut down" "$work/server.log" || { echo "runner: the server did not log its shutdown"; failed=1; }
fi
exit $failed
