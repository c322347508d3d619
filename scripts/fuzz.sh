#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/*_fuzz.cpp) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz, replays the saved regressions of each target,
# then fuzzes each target for SECONDS seconds (default 60), starting from its seed corpus.
# Any crash, sanitizer report, timeout or out-of-memory fails the run; the input that
# caused it is kept under build-fuzz/artifacts/<target>/.
#   usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
cxx=${EL_FUZZ_CXX:-clang++}

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build "$build" -j 2

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
for exe in "$build"/*_fuzz; do
  target=$(basename "$exe" _fuzz)
  artifacts="$build/artifacts/$target"
  work="$build/corpus/$target"
  mkdir -p "$artifacts" "$work"
  options=(-timeout=10 -rss_limit_mb=2048 -max_len=8192 -artifact_prefix="$artifacts/")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")

  # Inputs that once failed must keep passing.
  regressions=(fuzz/regressions/"$target"/*)
  if [ -e "${regressions[0]}" ]; then
    echo "== $target: replaying ${#regressions[@]} regression inputs"
    if ! "$exe" "${options[@]}" "${regressions[@]}"; then
      echo "FAILED: $target on a saved regression input" >&2
      status=1
      continue
    fi
  fi

  echo "== $target: fuzzing for $seconds s"
  if ! "$exe" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      "$work" "fuzz/corpus/$target" 2>"$build/$target.log"; then
    tail -n 60 "$build/$target.log" >&2
    echo "FAILED: $target (reproducer in $artifacts/)" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/$target.log" || true
  fi
done
exit $status
