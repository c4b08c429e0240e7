#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz, then runs each on its seed corpus fuzz/corpus/NAME, two at a time:
#   fuzz/run.sh [--seconds N | --runs N] [TARGET...]
# --seconds N runs each target for N seconds (default 5, the short run CI makes); --runs N makes N
# executions of each (the long run by hand, e.g. --runs 1000000). Without TARGETs, every target runs.
# The seeds are only read: new inputs go to build-fuzz/fuzz-corpus/NAME. A crash, a hang of 10 s or a
# violated property fails the run; its input is kept as build-fuzz/fuzz-findings/NAME-* and the log as
# build-fuzz/fuzz-logs/NAME.log. Reproduce one with: build-fuzz/fuzz/NAME INPUT
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=5)
while (($#)); do
  case "$1" in
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    *) break ;;
  esac
done

./setup.sh --packages-only
build=build-fuzz
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DORVEL_FUZZ=ON -DORVEL_GUI=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only" "${launcher[@]}" > /dev/null
cmake --build "$build" -j "$(nproc)" --target orvel_fuzzers

targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
mkdir -p "$build/fuzz-logs" "$build/fuzz-findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The targets that compute with a loaded program keep its tables (and the prompts it records) from one
# input to the next: libFuzzer's leak check after every input whose allocations do not balance would
# scan that whole heap each time. Their leaks are still looked for when the process ends.
loaded_program_targets=" configuration named_elements distant_elements star_catalogue deep_space "

# Runs one target; prints its line of the summary and fails when the fuzzer found something.
run_target() {
  local name=$1 log="$build/fuzz-logs/$1.log" corpus="$build/fuzz-corpus/$1" status=0 options=()
  mkdir -p "$corpus"
  [[ "$loaded_program_targets" == *" $name "* ]] && options=(-detect_leaks=0)
  "$build/fuzz/$name" "${limit[@]}" "${options[@]}" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$name-" "$corpus" "fuzz/corpus/$name" > "$log" 2>&1 || status=$?
  local runs seconds
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
  if ((status != 0)); then
    echo "FAIL  $name (status $status), log $log:"
    grep -E "ERROR|SUMMARY|runtime error|property violated|Test unit written" "$log" | head -5
    return 1
  fi
  printf 'ok    %-20s %10s runs in %s s\n' "$name" "${runs:-?}" "${seconds:-?}"
}

failed=0
jobs=$(nproc)
pids=()
for name in "${targets[@]}"; do
  [ -x "$build/fuzz/$name" ] || { echo "no fuzz target $name"; failed=1; continue; }
  run_target "$name" &
  pids+=($!)
  if ((${#pids[@]} >= jobs)); then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
