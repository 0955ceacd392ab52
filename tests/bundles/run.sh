#!/usr/bin/env bash
# The sound bundles downloaded from a loopback storage root: a copy of the data with the bundle
# store switched on (and the main manifest checked), the game serving its own streaming
# bundles over HTTPS on the root's port, and two starts on one profile. The downloads run on
# real sockets, so the games run on the real clock.
#   run.sh GAME DATA WORK
# The first start downloads the manifest and both sound bundles and switches the language,
# which downloads the other language's bundle; the second start finds every version in its
# download cache and makes no request.
set -eu
game=$(readlink -f "$1") data=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
cp -r "$data" "$work/data"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 - "$work/data/resources" "$port" <<'PY'
import json, os, sys
folder, port = sys.argv[1], sys.argv[2]
path = os.path.join(folder, "ProjectSettings.json")
settings = json.load(open(path))
settings["asset_bundle_storage_enabled"] = True
settings["global_bundle_storage_path"] = "https://127.0.0.1:%s/" % port
json.dump(settings, open(path, "w"), indent=1)
json.dump({"type": "BundlesSettingsData", "manifest_state": 6, "debug_mode": True},
          open(os.path.join(folder, "AssetBundlesSettings.json"), "w"), indent=1)
PY
for start in first-start second-start; do
  if ! LC_ALL=en_US.UTF-8 timeout 100 "$game" --headless --realtime --data "$work/data" --profile "$work/profile" \
       --script "$here/$start.scenario" > "$work/$start.out" 2>&1 || ! grep -q "script passed" "$work/$start.out"; then
    echo "bundles: the $start failed"
    cat "$work/$start.out"
    exit 1
  fi
  echo "bundles: the $start passed"
done
# The same first start in a window on a virtual display, with its screenshots in WORK.
if command -v xvfb-run > /dev/null; then
  if ! (cd "$work" && LC_ALL=en_US.UTF-8 timeout 200 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data "$work/data" \
        --profile "$work/windowed-profile" --script "$here/windowed.scenario" > "$work/windowed.out" 2>&1) ||
     ! grep -q "script passed" "$work/windowed.out"; then
    echo "bundles: the windowed start failed"
    cat "$work/windowed.out"
    exit 1
  fi
  echo "bundles: the windowed start passed"
fi
