#!/usr/bin/env bash
# Opening a large file until its first line shows, in an 80 x 25 tmux window: KALMIR beside
# vim (`vim --clean`), on the same files of 50 and 200 MB (lines of 40..100 characters,
# CR LF ended). Each program opens each file `runs` times, in turn; the median is reported
# in milliseconds, with the ratio.
# Usage: bench/open_vs_vim.sh path/to/kalmir [runs] [work-directory]
set -eu
kalmir=$(realpath "$1")
runs=${2:-5}
work=${3:-${TMPDIR:-/tmp}/kalmir-open-bench}
mkdir -p "$work"
socket="kalmir-open-bench-$$"
t() { tmux -L "$socket" -f /dev/null "$@"; }
trap 't kill-server 2>/dev/null || true' EXIT

make_file() {  # name megabytes
    [ -f "$work/$1" ] && return
    python3 - "$work/$1" "$2" <<'PY'
import random, sys
path, mb = sys.argv[1], int(sys.argv[2])
words = "the quick brown fox jumps over lazy dog letter office printer margin paragraph".split()
rng = random.Random(1)
out = bytearray(b"FIRST-LINE-MARKER\r\n")
target = mb << 20
while len(out) < target:
    n = rng.randint(40, 100)
    line = bytearray()
    while len(line) < n:
        line += rng.choice(words).encode() + b" "
    out += line + b"\r\n"
open(path, "wb").write(out)
PY
}

now_ms() { date +%s%3N; }

# Milliseconds from the start of the command (noted by the window's shell as it starts it)
# until the file's first line shows.
open_ms() {  # command
    t kill-server 2>/dev/null || true
    rm -f "$work/started"
    t new-session -d -x 80 -y 25 -s main "cd '$work' && date +%s%3N >started && exec $1"
    local end
    while ! t capture-pane -p -t main 2>/dev/null | grep -q FIRST-LINE-MARKER; do
        sleep 0.005
    done
    end=$(now_ms)
    echo $((end - $(cat "$work/started")))
    t kill-server 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

printf '%-8s %12s %12s %8s\n' size kalmir_ms vim_ms vim/kalmir
for mb in 50 200; do
    make_file "open-$mb.txt" "$mb"
    k=() v=()
    for ((i = 0; i < runs; i++)); do
        k+=("$(open_ms "'$kalmir' open-$mb.txt")")
        v+=("$(open_ms "vim --clean open-$mb.txt")")
    done
    km=$(printf '%s\n' "${k[@]}" | median)
    vm=$(printf '%s\n' "${v[@]}" | median)
    printf '%-8s %12s %12s %8s\n' "${mb}MB" "$km" "$vm" "$(awk -v a="$vm" -v b="$km" 'BEGIN {printf "%.1f", a / b}')"
done
