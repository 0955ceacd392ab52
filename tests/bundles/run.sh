#!/usr/bin/env bash
# The sound bundles downloaded from a loopback storage root: a copy of the data with the bundle
# store switched on (and the main manifest checked), the bundle server (BundleServer.cpp)
# serving the copy's streaming bundles over HTTPS (the Russian one slowly, over 3 s, so its
# progress shows), and two starts on one profile. The
# downloads run on real sockets, so the games run on the real clock.
#   run.sh GAME BUNDLE_SERVER DATA WORK
# The first start downloads the manifest and both sound bundles and switches the language,
# which downloads the other language's bundle; the second start finds every version in its
# download cache and makes no request. A third, fresh start gets its English bundle slowly from
# a second root and loses the network during that download: the waiting panel comes and goes.
set -u  # no -e: the runner checks each step, and its exit trap may find nothing left to kill
source "$(dirname "$0")/../NetplayProcesses.sh"
netplay_init "$(readlink -f "$1")" "$(readlink -f "$2")" "$(readlink -f "$3")" "$(realpath -m "$4")"
here=$(cd "$(dirname "$0")" && pwd)

# Starts the bundle server on FOLDER (under WORK), serving LOCALE's bundle over SECONDS;
# sets serverPid and root (its address).
start_bundle_server() {
  mkdir -p "$work/$1" || return 1
  timeout -k 5 "$processLimit" "$server" "$data/streaming" "$work/$1" "$2" "$3" > "$work/$1.out" 2>&1 &
  serverPid=$!
  pids+=("$serverPid")
  await_line "$work/$1.out" "listening on https://127.0.0.1:" 10 "$serverPid" || { cat "$work/$1.out"; return 1; }
  root=$(sed -n 's/.*listening on \(https:[^ ]*\).*/\1/p' "$work/$1.out")
}

# Plays SCENARIO (in this folder) on PROFILE (under WORK), headless or in a window on a virtual
# display; WHAT names the run in the messages. A window is skipped without xvfb-run.
play() {
  local what=$1 scenario=$2 profile=$3 mode=$4 out="$work/${2%.scenario}.out"
  if [ "$mode" = windowed ]; then
    command -v xvfb-run > /dev/null || return 0
    LC_ALL=en_US.UTF-8 timeout 200 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data "$data" \
      --profile "$work/$profile" --script "$here/$scenario" > "$out" 2>&1
  else
    LC_ALL=en_US.UTF-8 timeout 100 "$game" --headless --realtime --data "$data" --profile "$work/$profile" \
      --script "$here/$scenario" > "$out" 2>&1
  fi
  if [ $? -ne 0 ] || ! grep -q "script passed" "$out"; then
    echo "bundles: the $what failed"
    cat "$out"
    return 1
  fi
  echo "bundles: the $what passed"
}

copy_data
start_bundle_server bundle-server russian.locale 3 || exit 1
python3 - "$data/resources" "$root" <<'PY'
import json, os, sys
folder, root = sys.argv[1], sys.argv[2]
path = os.path.join(folder, "ProjectSettings.json")
settings = json.load(open(path))
settings["asset_bundle_storage_enabled"] = True
settings["global_bundle_storage_path"] = root
json.dump(settings, open(path, "w"), indent=1)
json.dump({"type": "BundlesSettingsData", "manifest_state": 6, "debug_mode": True},
          open(os.path.join(folder, "AssetBundlesSettings.json"), "w"), indent=1)
PY
[ $? -eq 0 ] || exit 1
cd "$work" || exit 1  # the scenarios name the server's folder relative to here
play "first start" first-start.scenario profile headless || exit 1
play "second start" second-start.scenario profile headless || exit 1
# The same first start in a window, with its screenshots in WORK.
play "windowed start" windowed.scenario windowed-profile windowed || exit 1
stop "$serverPid" || { echo "bundles: the bundle server did not stop"; exit 1; }
# A fresh start whose English bundle comes slowly (over 8 s) from a second root, so the network
# can drop while it downloads behind the first transition's curtain.
start_bundle_server bundle-server-slow english.locale 8 || exit 1
python3 - "$data/resources/ProjectSettings.json" "$root" <<'PY'
import json, sys
path, root = sys.argv[1], sys.argv[2]
settings = json.load(open(path))
settings["global_bundle_storage_path"] = root
json.dump(settings, open(path, "w"), indent=1)
PY
[ $? -eq 0 ] || exit 1
play "start that loses the network" network-lost.scenario network-lost-profile headless || exit 1
play "windowed start that loses the network" network-lost-windowed.scenario network-lost-windowed-profile \
  windowed || exit 1
stop "$serverPid" || { echo "bundles: the slow bundle server did not stop"; exit 1; }
