#!/usr/bin/env bash
# Runs the fuzz targets side by side for a bounded time, each on a scratch copy of its corpus, so
# that what a run discovers never grows the corpus in the tree. A failing target's log tail and
# the input that broke it are kept under the build folder.
# Usage: fuzz/run.sh BUILD_FOLDER SECONDS TARGET...
set -uo pipefail

build=$1
seconds=$2
shift 2
tree=$(cd "$(dirname "$0")" && pwd)
# The store and the consent record are written with fsync; on tmpfs that costs nothing.
base=${FUZZ_TMP:-$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo /tmp)}
scratch=$(mktemp -d "$base/skyroutes-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
artifacts="$build/artifacts"

declare -A pids
for target in "$@"; do
  work="$scratch/$target"
  mkdir -p "$work/corpus" "$work/tmp"
  cp "$tree/corpus/$target/"* "$work/corpus/"
  dict=()
  [ -f "$tree/dict/$target.dict" ] && dict=(-dict="$tree/dict/$target.dict")
  (cd "$work" && TMPDIR="$work/tmp" "$build/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
     -print_final_stats=1 -artifact_prefix="$work/" "${dict[@]}" corpus >"$work/log" 2>&1) &
  pids[$target]=$!
done

status=0
for target in "$@"; do
  work="$scratch/$target"
  if wait "${pids[$target]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
    echo "fuzz: $target ok: $runs runs, $speed per second, corpus $(ls "$work/corpus" | wc -l) inputs"
    continue
  fi
  status=1
  mkdir -p "$artifacts"
  for found in "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-*; do
    [ -e "$found" ] && cp "$found" "$artifacts/$target-$(basename "$found")"
  done
  echo "fuzz: $target FAILED; the input is kept in $artifacts. End of its log:"
  tail -n 40 "$work/log"
done
exit $status
