#!/usr/bin/env bash
# Checks that each library of the editor calls only the libraries below it: every symbol a
# library needs from the project is defined in that library or in one of the libraries
# listed after it. Usage: check_layers.sh BUILD_DIR LIB... (highest first, as linked).
set -u
build=$1; shift
fail=0
libs=("$@")
defined() { nm -C --defined-only "$1" 2>/dev/null | awk '$2 ~ /[TWVDBRtwvdbru]/ {sub(/^[0-9a-f]+ . /, ""); print}'; }
for ((i = 0; i < ${#libs[@]}; i++)); do
    lib=$(find "$build" -name "lib${libs[i]}.a" -print -quit)
    [ -n "$lib" ] || continue  # a library with no code yet
    below=$(mktemp)
    for ((j = i; j < ${#libs[@]}; j++)); do
        l=$(find "$build" -name "lib${libs[j]}.a" -print -quit)
        [ -n "$l" ] && defined "$l" >>"$below"
    done
    sort -u -o "$below" "$below"
    # the project's own names: everything in namespaces kalmir, marquet and platform
    missing=$(nm -C --undefined-only "$lib" | sed 's/^ *U //' | grep -E '^(kalmir|marquet|platform)::' |
        sort -u | comm -23 - "$below")
    # symbols defined in no library at all are inline or templates of the standard library
    if [ -n "$missing" ]; then
        everywhere=$(mktemp)
        for l in "${libs[@]}"; do
            f=$(find "$build" -name "lib$l.a" -print -quit)
            [ -n "$f" ] && defined "$f"
        done | sort -u >"$everywhere"
        missing=$(comm -12 <(printf '%s\n' "$missing") "$everywhere")
        rm -f "$everywhere"
    fi
    if [ -n "$missing" ]; then
        echo "${libs[i]} calls a library above it:"
        printf '%s\n' "$missing" | head -20 | sed 's/^/  /'
        fail=1
    fi
    rm -f "$below"
done
exit $fail
