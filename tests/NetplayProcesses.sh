# Helpers for tests that play headless games against each other on loopback (the games run
# on the virtual clock, which waits for the real one while they are connected); sourced by
# the netplay runners. Every process starts under `timeout` in its own process group, so a
# bounded life is guaranteed and a whole group can be signalled. Every wait is bounded, and
# whatever is still running when the runner exits is killed.
#
#   netplay_init GAME SERVER DATA WORK   sets the binaries and an empty WORK folder
#   start_server NAME                    a towerclimb-server on a free port: serverPid, port
#   start_game NAME SCRIPT               a game with profile WORK/NAME: gamePid[NAME]
#   await_line FILE TEXT SECONDS PID     polls until FILE has TEXT; fails once PID has ended
#   await_line_until FILE TEXT DEADLINE PID   the same by a deadline in now_us microseconds
#   stop PID                             SIGTERM, then SIGKILL after 5 s; false when killed
#   stop_server                          stops the server; false unless it exits 0 after its shutdown
#   crash PID                            SIGKILL to the process and its group
#   finish_games NAME...                 waits for the games; false unless each passed
#   game_log NAME                        the game's own log file
#   copy_data                            the games read a copy of DATA from here on
#   set_data_value FILE KEY VALUE        "KEY": VALUE in the copy's FILE, or the case fails
#   logs_hold_none NAME... -- SECRET...  false when the server's or a game's output holds a SECRET
#   await_time_out LINE DEADLINE NAME... false unless each game logs LINE by DEADLINE
# s: the whole life of any process a runner starts; generous, for sanitizer builds drawing in
# software on a loaded machine: only a hung process ever meets it.
readonly processLimit=200

pids=()
declare -A gamePid

netplay_init() {
  game=$1 server=$2 data=$3 work=$4
  rm -rf "$work"
  mkdir -p "$work"
  trap 'for pid in "${pids[@]}"; do kill -9 -- "-$pid" 2>/dev/null; kill -9 "$pid" 2>/dev/null; done' EXIT
  trap 'exit 1' TERM INT HUP
}

# The real clock in microseconds.
now_us() { echo "${EPOCHREALTIME/./}"; }

# SECONDS may have a fraction ("2.5").
seconds_to_us() {
  local whole=${1%%.*} fraction=${1#*.}
  [[ $1 == *.* ]] || fraction=
  fraction=${fraction}000000
  echo $((10#$whole * 1000000 + 10#${fraction:0:6}))
}

await_line() {
  await_line_until "$1" "$2" $(($(now_us) + $(seconds_to_us "$3"))) "$4" || { echo "runner: (waited $3 s)"; return 1; }
}

# As await_line, with a deadline on the clock of now_us.
await_line_until() {
  local file=$1 text=$2 deadline=$3 pid=$4
  until grep -qF -- "$text" "$file" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null; then
      grep -qF -- "$text" "$file" 2>/dev/null && return 0
      echo "runner: the process ended before '$text' appeared in $file"
      return 1
    fi
    if (($(now_us) >= deadline)); then
      echo "runner: no '$text' in $file by the deadline"
      return 1
    fi
    sleep 0.05
  done
}

# Polls for PID's end; false after SECONDS.
await_end() {
  local pid=$1 deadline=$(($(now_us) + $(seconds_to_us "$2")))
  while kill -0 "$pid" 2>/dev/null; do
    (($(now_us) >= deadline)) && return 1
    sleep 0.05
  done
}

# `timeout` passes SIGTERM on to the process it runs.
stop() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null
  await_end "$pid" 5 && return 0
  crash "$pid"
  return 1
}

crash() {
  kill -9 -- "-$1" 2>/dev/null || kill -9 "$1" 2>/dev/null
  await_end "$1" 5
}

start_server() {
  timeout -k 5 "$processLimit" "$server" --bind 127.0.0.1 --port 0 --log "$work/$1.log" >"$work/$1.out" 2>&1 &
  serverPid=$!
  pids+=("$serverPid")
  await_line "$work/$1.log" "server: listening on 127.0.0.1:" 10 "$serverPid" || exit 1
  port=$(sed -n 's/.*server: listening on 127\.0\.0\.1:\([0-9][0-9]*\).*/\1/p' "$work/$1.log" | head -n 1)
}

start_game() {
  timeout -k 5 "$processLimit" "$game" --headless --data "$data" --profile "$work/$1" \
    --server "127.0.0.1:$port" --script "$2" >"$work/$1.out" 2>&1 &
  gamePid[$1]=$!
  pids+=("$!")
}

game_log() { echo "$work/$1/towerclimb.log"; }

copy_data() {
  cp -r "$data" "$work/data"
  data=$work/data
}

# VALUE is a number or true/false, as the data files write them.
set_data_value() {
  local file=$data/$1 key=$2 value=$3
  sed -i 's/"'"$key"'": *[0-9a-z]*/"'"$key"'": '"$value"'/' "$file"
  grep -q "\"$key\": $value" "$file" || { echo "runner: no $key to set in $file"; exit 1; }
}

logs_hold_none() {
  local names=() name file secret held=0
  while [[ $1 != -- ]]; do names+=("$1"); shift; done
  shift
  local files=("$work/server.log")
  for name in "${names[@]}"; do files+=("$(game_log "$name")" "$work/$name.out"); done
  for file in "${files[@]}"; do
    for secret in "$@"; do
      grep -qF "$secret" "$file" && { echo "runner: $file holds the secret $secret"; held=1; }
    done
  done
  return $held
}

# For cases that kill the server: LINE is how a game reports the time-out.
await_time_out() {
  local line=$1 deadline=$2 name missed=0
  shift 2
  for name in "$@"; do
    await_line_until "$(game_log "$name")" "$line" "$deadline" "${gamePid[$name]}" ||
      { echo "runner: $name did not log \"$line\" by the deadline"; missed=1; }
  done
  return $missed
}

show() {
  for name in "$@"; do
    echo "---- $name ----"
    cat "$work/$name.out" 2>/dev/null
  done
}

# Each game ends within processLimit, so waiting on them is bounded.
finish_games() {
  local name code failed=0
  declare -A codes
  for name in "$@"; do
    wait "${gamePid[$name]}"
    codes[$name]=$?
  done
  show "$@"
  for name in "$@"; do
    code=${codes[$name]}
    if [[ $code != 0 ]] || ! grep -q "script passed" "$work/$name.out"; then
      echo "runner: the $name game failed with exit code $code (log: $(game_log "$name"))"
      failed=1
    fi
  done
  return $failed
}

# Stops the server with SIGTERM and checks it shut down in order: exit code 0 and its
# shutdown logged.
stop_server() {
  local code
  stop "$serverPid" || { echo "runner: the server did not shut down on SIGTERM"; return 1; }
  wait "$serverPid"
  code=$?
  ((code == 0)) || { echo "runner: the server exited with code $code"; return 1; }
  grep -q "server: shut down" "$work/server.log" || { echo "runner: the server did not log its shutdown"; return 1; }
}
