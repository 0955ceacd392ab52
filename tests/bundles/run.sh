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
copy_data
mkdir -p "$work/bundle-server" || exit 1
timeout -k 5 "$processLimit" "$server" "$data/streaming" "$work/bundle-server" russian.locale 3 > "$work/bundle-server.out" 2>&1 &
serverPid=$!
pids+=("$serverPid")
await_line "$work/bundle-server.out" "listening on https://127.0.0.1:" 10 "$serverPid" ||
  { cat "$work/bundle-server.out"; exit 1; }
root=$(sed -n 's/.*listening on \(https:[^ ]*\).*/\1/p' "$work/bundle-server.out")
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
for start in first-start second-start; do
  if ! LC_ALL=en_US.UTF-8 timeout 100 "$game" --headless --realtime --data "$data" --profile "$work/profile" \
       --script "$here/$start.scenario" > "$work/$start.out" 2>&1 || ! grep -q "script passed" "$work/$start.out"; then
    echo "bundles: the $start failed"
    cat "$work/$start.out"
    exit 1
  fi
  echo "bundles: the $start passed"
done
# The same first start in a window on a virtual display, with its screenshots in WORK.
if command -v xvfb-run > /dev/null; then
  if ! LC_ALL=en_US.UTF-8 timeout 200 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data "$data" \
       --profile "$work/windowed-profile" --script "$here/windowed.scenario" > "$work/windowed.out" 2>&1 ||
     ! grep -q "script passed" "$work/windowed.out"; then
    echo "bundles: the windowed start failed"
    cat "$work/windowed.out"
    exit 1
  fi
  echo "bundles: the windowed start passed"
fi
stop "$serverPid" || { echo "bundles: the bundle server did not stop"; exit 1; }
# A fresh start whose English bundle comes slowly (over 8 s) from a second root, so the network
# can drop while it downloads behind the first transition's curtain.
mkdir -p "$work/bundle-server-slow" || exit 1
timeout -k 5 "$processLimit" "$server" "$data/streaming" "$work/bundle-server-slow" english.locale 8 \
  > "$work/bundle-server-slow.out" 2>&1 &
serverPid=$!
pids+=("$serverPid")
await_line "$work/bundle-server-slow.out" "listening on https://127.0.0.1:" 10 "$serverPid" ||
  { cat "$work/bundle-server-slow.out"; exit 1; }
root=$(sed -n 's/.*listening on \(https:[^ ]*\).*/\1/p' "$work/bundle-server-slow.out")
python3 - "$data/resources/ProjectSettings.json" "$root" <<'PY'
import json, sys
path, root = sys.argv[1], sys.argv[2]
settings = json.load(open(path))
settings["global_bundle_storage_path"] = root
json.dump(settings, open(path, "w"), indent=1)
PY
[ $? -eq 0 ] || exit 1
if ! LC_ALL=en_US.UTF-8 timeout 100 "$game" --headless --realtime --data "$data" --profile "$work/network-lost-profile" \
     --script "$here/network-lost.scenario" > "$work/network-lost.out" 2>&1 || ! grep -q "script passed" "$work/network-lost.out"; then
  echo "bundles: the start that loses the network failed"
  cat "$work/network-lost.out"
  exit 1
fi
echo "bundles: the start that loses the network passed"
if command -v xvfb-run > /dev/null; then
  if ! LC_ALL=en_US.UTF-8 timeout 200 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data "$data" \
       --profile "$work/network-lost-windowed-profile" --script "$here/network-lost-windowed.scenario" \
       > "$work/network-lost-windowed.out" 2>&1 || ! grep -q "script passed" "$work/network-lost-windowed.out"; then
    echo "bundles: the windowed start that loses the network failed"
    cat "$work/network-lost-windowed.out"
    exit 1
  fi
  echo "bundles: the windowed start that loses the network passed"
fi
stop "$serverPid" || { echo "bundles: the slow bundle server did not stop"; exit 1; }
