#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang in build-fuzz/ and runs each one for a
# fixed number of inputs, starting from its seed corpus. Exits non-zero when a target finds a
# crash, a hang or a leak; the input is kept in build-fuzz/artifacts/.
# Usage: scripts/fuzz.sh [runs per target]   (FUZZ_JOBS: build jobs, 4 unless set)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20000}
build=$top/build-fuzz
"$top/scripts/deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang-16 CXX=clang++-16 cmake -S "$top" -B "$build" -G Ninja -DTC_FUZZ=ON -DTC_BENCH=OFF
fi
cmake --build "$build" --target fuzz --parallel "${FUZZ_JOBS:-4}"

mkdir -p "$build/artifacts"
# Stack traces of a finding name functions and lines.
symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)
if [ -n "$symbolizer" ]; then export ASAN_SYMBOLIZER_PATH=$symbolizer; fi
for target in NetMessageReader_fuzz SceneFile_fuzz PlayerPrefs_fuzz TextTable_fuzz ProgressRecord_fuzz BotReplay_fuzz AssetBundle_fuzz; do
  echo "== fuzz $target: $runs runs =="
  # New inputs go to a scratch folder, so the seed corpus in the tree stays as committed.
  scratch=$build/corpus/$target
  rm -rf "$scratch" && mkdir -p "$scratch"
  # Targets that read JSON text take its tokens as well as their own words.
  dict=()
  if [ -f "$top/fuzz/dict/$target.dict" ]; then
    cat "$top/fuzz/dict/json.dict" "$top/fuzz/dict/$target.dict" > "$build/$target.dict"
    dict=(-dict="$build/$target.dict")
  fi
  "$build/fuzz/$target" -runs="$runs" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -print_funcs=0 \
    "${dict[@]}" -artifact_prefix="$build/artifacts/$target-" "$scratch" "$top/fuzz/corpus/$target"
done
echo "fuzz: every target ran $runs inputs without a fault"
