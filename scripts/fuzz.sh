#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/*_fuzz.cpp) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz, replays the saved regressions of each target,
# then fuzzes each target for SECONDS seconds (default 60), starting from its seed corpus.
# Inputs may grow to 16 KiB without libFuzzer's length control, so whole sessions with
# full 256-symbol tables (5 to 6 KB) are reached and mutated. Any crash, sanitizer report,
# property violation, timeout or out-of-memory fails the run; the input that caused it is
# kept under build-fuzz/artifacts/<target>/. After each run it prints the executions, their
# rate, and the coverage per source folder: of the functions and edges of src/<folder>
# linked into that target, how many the run reached (libFuzzer's -print_coverage).
#   usage: scripts/fuzz.sh [SECONDS [TARGET...]]   SECONDS for each target (default 60);
#                                                  TARGET: skript, annahme, zaehlung, leser
#          scripts/fuzz.sh --ci                    the CI budget: the seconds of each target
#                                                  from the table below (2.5 minutes in all)
set -euo pipefail
cd "$(dirname "$0")/.."

# The CI budget per target, in seconds. A new target gets a row here (without one it
# runs the default), so the whole fuzzing in CI stays at a few minutes.
declare -A ci_seconds=(
  [skript]=60   # the session loop: every driver command
  [annahme]=40  # the acceptance against a scan written from the rules
  [zaehlung]=30 # counting a text in pieces, cut at every offset
  [leser]=20    # the driver's reader with EINTR, EAGAIN and short reads
  # the file reader of the dialog "Aus Text" joins here with its target
)
ci_default=20
# Longest input per target; every other target takes whole sessions of up to 16 KiB.
# zaehlung counts each input once per offset (quadratic), so its inputs stay short.
declare -A max_len=([zaehlung]=512)

ci=0
if [ "${1:-}" = "--ci" ]; then
  ci=1
  shift
  seconds=0
else
  seconds=${1:-60}
  shift $(($# > 0 ? 1 : 0))
fi
build=build-fuzz
cxx=${EL_FUZZ_CXX:-clang++}

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build "$build" -j 2

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Sums libFuzzer's coverage listing (one COVERED_FUNC or UNCOVERED_FUNC line per function,
# with "edges: reached/all" and its source file) by folder: src/<folder>, or fuzz for the
# targets' own code. Library and test-support code is left out.
abdeckung() {
  awk '
    /^(UN)?COVERED_FUNC: / {
      ordner = ""
      if (match($0, /\/src\/[a-z_]+\//)) ordner = substr($0, RSTART + 1, RLENGTH - 2)
      else if ($0 ~ /\/fuzz\/[a-z_]+\.cpp:/) ordner = "fuzz"
      if (ordner == "") next
      split($5, k, "/")
      fn[ordner]++; kn[ordner] += k[2]; ke[ordner] += k[1]
      if (k[1] > 0) fe[ordner]++
    }
    END {
      printf "   %-18s %-18s %s\n", "coverage", "functions", "edges"
      for (o in fn) {
        printf "   %-18s %6d/%-6d %3d%% %6d/%-6d %3d%%\n", o, fe[o], fn[o], 100 * fe[o] / fn[o],
               ke[o], kn[o], kn[o] ? 100 * ke[o] / kn[o] : 0 | "sort"
      }
    }' "$1"
}

status=0
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/*_fuzz; do targets+=("$(basename "$exe" _fuzz)"); done
fi
for target in "${targets[@]}"; do
  exe="$build/${target}_fuzz"
  [ -x "$exe" ] || { echo "FAILED: no fuzz target $target" >&2; status=1; continue; }
  artifacts="$build/artifacts/$target"
  work="$build/corpus/$target"
  mkdir -p "$artifacts" "$work"
  options=(-timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$target]:-16384}" -len_control=0
    -artifact_prefix="$artifacts/")
  [ $ci = 1 ] && seconds=${ci_seconds[$target]:-$ci_default}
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
  if ! "$exe" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 -print_coverage=1 \
      "$work" "fuzz/corpus/$target" 2>"$build/$target.log"; then
    tail -n 60 "$build/$target.log" >&2
    echo "FAILED: $target (reproducer in $artifacts/)" >&2
    status=1
  else
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)|^#[0-9]+.*DONE' \
      "$build/$target.log" || true
    abdeckung "$build/$target.log"
  fi
done
exit $status
