#!/usr/bin/env bash
# Runs the game headless on what a broken disk or a careless user gives it and checks what the
# run says: its exit code, the line it prints, and that the player's stored file is unchanged.
#   run.sh GAME DATA WORK CASE
# Cases on a small file system of their own (read-only or full) make it in a user namespace
# (unshare -rm, no root needed) and skip with 77 where the machine does not allow that.
set -u
game=$1 data=$2 work=$3 case=$4
rm -rf "$work"
mkdir -p "$work"
readonly stored='{"int": {"Coins": 1234}, "float": {}, "string": {"Motto": "floor 12"}}'
readonly garbage=$'\x01\xff{"int": {"Coins": 5}}'  # bash strings stop at a NUL: it is added below

fail() {
  echo "FAIL ($case): $*"
  exit 1
}

# run_game CODE TEXT ARGS...: the game must exit with CODE and print TEXT (stdout or stderr).
run_game() {
  local code=$1 text=$2
  shift 2
  local out status
  out=$(timeout 60 env LC_ALL=en_US.UTF-8 "$game" --headless --data "$gameData" "$@" 2>&1)
  status=$?
  echo "$out" | tail -n 20
  [ "$status" -eq "$code" ] || fail "expected exit code $code, got $status"
  grep -qF -- "$text" <<<"$out" || fail "expected the output to contain: $text"
}

# The game saved during the run; a failed save after that must leave the player's values whole
# and no temporary file behind.
keeps_values() {
  grep -qF '"Coins": 1234' "$1" && grep -qF '"Motto": "floor 12"' "$1" ||
    fail "the stored file $1 lost the player's values: $(head -c 300 "$1")"
  ! ls "$1".tmp-* >/dev/null 2>&1 || fail "a temporary file was left beside $1"
}

unchanged() {
  [ "$(cat "$1")" = "$stored" ] || fail "the stored file $1 changed: $(head -c 200 "$1" | od -c | head -3)"
}

# In a namespace of our own, with a tmpfs at $work/disk: runs this script's CASE-inner there.
on_own_disk() {
  unshare -rm true 2>/dev/null || {
    echo "skipped: no user namespaces here"
    exit 77
  }
  exec unshare -rm bash "$0" "$game" "$data" "$work" "$case-inner" "$@"
}

scripted() {
  printf '%s\n' "$@" >"$work/script.scenario"
  echo "$work/script.scenario"
}

gameData=$data
case "$case" in
  profile-cannot-be-created)
    run_game 3 "the profile folder /dev/null/profile cannot be created" --frames 30 --profile /dev/null/profile
    ;;
  profile-read-only | disk-full | corrupt-store-on-read-only-disk) on_own_disk ;;
  profile-read-only-inner)
    disk=$work/disk
    mkdir -p "$disk" && mount -t tmpfs -o size=1m tmpfs "$disk" || fail "no tmpfs"
    printf '%s' "$stored" >"$disk/prefs.json"
    mount -o remount,ro "$disk" || fail "cannot remount read-only"
    run_game 3 "the profile folder $disk cannot be written (Read-only file system)" --frames 30 --profile "$disk"
    unchanged "$disk/prefs.json"
    ;;
  disk-full-inner)
    disk=$work/disk
    mkdir -p "$disk" && mount -t tmpfs -o size=256k tmpfs "$disk" || fail "no tmpfs"
    printf '%s' "$stored" >"$disk/prefs.json"
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
    run_game 3 "No space left on device" --frames 30 --profile "$disk"
    unchanged "$disk/prefs.json"
    ;;
  corrupt-store-on-read-only-disk-inner)
    # The corrupt file cannot be moved aside: the store must refuse to save over it.
    disk=$work/disk
    mkdir -p "$disk" && mount -t tmpfs -o size=1m tmpfs "$disk" || fail "no tmpfs"
    { printf '%s' "$garbage"; printf '\0\0'; } >"$disk/prefs.json"
    cp "$disk/prefs.json" "$work/original"
    mount -o remount,ro "$disk" || fail "cannot remount read-only"
    run_game 3 "no preferences are saved this run" --frames 30 --profile "$disk"
    cmp -s "$disk/prefs.json" "$work/original" || fail "the corrupt file was changed"
    ;;
  quit-save-fails)
    mkdir -p "$work/profile"
    printf '%s' "$stored" >"$work/profile/prefs.json"
    run_game 3 "run failed: the player's progress is not saved" --profile "$work/profile" \
      --script "$(scripted "until scene MainMenu timeout 15" "fault disk-full" "quit")"
    keeps_values "$work/profile/prefs.json"
    ;;
  unreadable-store)
    # A read error that is not "no such file" (the name is a folder): set aside, never replaced.
    mkdir -p "$work/profile/prefs.json"
    printf '%s' "$stored" >"$work/profile/prefs.json/kept"
    run_game 0 "script passed" --profile "$work/profile" --script "$(scripted "until scene MainMenu timeout 15" "quit")"
    aside=$(ls -d "$work/profile"/prefs.json.unreadable-* 2>/dev/null | head -1)
    [ -n "$aside" ] || fail "the unreadable store was not set aside"
    unchanged "$aside/kept"
    ;;
  corrupt-first-scene | corrupt-later-scene | missing-first-scene)
    gameData=$work/data
    cp -r "$data" "$gameData"
    case "$case" in
      corrupt-first-scene) { printf '{"objects": [\0'; } >"$gameData/scenes/InitScene.json" ;;
      corrupt-later-scene) { printf '{"objects": [{"name": "Canvas"}\0\0'; } >"$gameData/scenes/MainMenu.json" ;;
      missing-first-scene) rm "$gameData/scenes/InitScene.json" ;;
    esac
    case "$case" in
      corrupt-first-scene)
        run_game 2 "The first scene 'InitScene' could not be loaded, so the game cannot start: the scene file" \
          --frames 1200 --profile "$work/profile"
        run_game 1 "script failed at line 1: until scene InitScene timeout 2: scene 'InitScene' could not be loaded" \
          --profile "$work/profile" --script "$(scripted "until scene InitScene timeout 2" "quit")"
        ;;
      corrupt-later-scene)
        run_game 1 "Scene 'MainMenu' couldn't be loaded: the scene file $gameData/scenes/MainMenu.json is not valid JSON" \
          --frames 1200 --profile "$work/profile"
        run_game 1 "script failed at line 2: wait 5: scene 'MainMenu' could not be loaded: the scene file" \
          --profile "$work/profile" --script "$(scripted "until scene InitScene timeout 2" "wait 5" "expect scene MainMenu")"
        ;;
      missing-first-scene)
        run_game 2 "No first scene to start" --frames 1200 --profile "$work/profile"
        ;;
    esac
    ;;
  *) fail "unknown case" ;;
esac
echo "passed: $case"
