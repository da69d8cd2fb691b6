#!/usr/bin/env bash
# Builds and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Ends with the test runner's summary line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh"
jobs=$(nproc 2>/dev/null || echo 2)

summaries=()
run_suite() {
  local dir=$1; shift
  cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  local log="$dir/ctest-output.log"
  local rc=0
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300 2>&1 | tee "$log" || rc=$?
  summaries+=("$(basename "$dir"): $(grep -E 'tests passed' "$log" | tail -n 1)")
  return "$rc"
}

echo "== normal build =="
run_suite "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMIR_WERROR=ON
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKALMIR_WERROR=ON -DKALMIR_SANITIZE=ON \
  -DKALMIR_BENCH=OFF

# The runners' summary lines, last of all (skipped tests are listed above them).
printf '%s\n' "${summaries[@]}"
