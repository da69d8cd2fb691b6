#!/usr/bin/env bash
# Builds and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Before that, every source file must be as clang-format leaves
# it; after the normal build, clang-tidy checks the programs' sources (.clang-tidy). Ends
# with the summary lines.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh"
jobs=$(nproc 2>/dev/null || echo 2)
# clang-tidy reads the programs' own code (the tests are built with the same warnings)
tidied='platform|editor|foliark|labels|foliark_tool|app'

summaries=()

echo "== clang-format =="
mapfile -t files < <(cd "$here" && find platform editor foliark labels foliark_tool app tests bench fuzz \
  \( -name '*.cpp' -o -name '*.h' \) | sort)
unformatted=$(cd "$here" && clang-format --dry-run "${files[@]}" 2>&1 |
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | cut -d: -f1 | sort -u || true)
if [ -n "$unformatted" ]; then
  printf 'needs clang-format -i: %s\n' $unformatted
  exit 1
fi
summaries+=("clang-format: ${#files[@]} files as formatted")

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

echo "== clang-tidy =="
tidy_log="$here/build/clang-tidy.log"
if run-clang-tidy -p "$here/build" -j "$jobs" -quiet "^$here/($tidied)/" >"$tidy_log" 2>&1; then
  summaries+=("clang-tidy: no findings")
else
  sed 's/\x1b\[[0-9;]*m//g' "$tidy_log" | grep -E '(error|warning):' | sort -u
  echo "clang-tidy found the problems above (the whole output: $tidy_log)"
  exit 1
fi

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKALMIR_WERROR=ON -DKALMIR_SANITIZE=ON \
  -DKALMIR_BENCH=OFF

# The summary lines, last of all (skipped tests are listed above them).
printf '%s\n' "${summaries[@]}"
