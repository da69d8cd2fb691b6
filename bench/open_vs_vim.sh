#!/usr/bin/env bash
# Opening a large file in an 80 x 25 tmux window: KALMIR beside vim (`vim --clean`), on the
# same files of 50 and 200 MB (lines of 40..100 characters, CR LF ended). Two times: until
# the file's first line shows ("open"), and until the whole file is read and its last line
# shows after the key that goes to the end of the file, pressed as soon as the program
# starts ("end": Ctrl PgDn in KALMIR, G in vim). Each program opens each file `runs` times,
# in turn; the medians are reported in milliseconds, with the ratios.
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
    [ -f "$work/$1" ] && return 0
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
out += b"LAST-LINE-MARKER\r\n"
open(path, "wb").write(out)
PY
}

now_ms() { date +%s%3N; }

# Milliseconds from the start of the command (noted by the window's shell as it starts it)
# until the screen shows the marker; the keys (if any) are sent as soon as it has started.
open_ms() {  # command marker [keys...]
    local command=$1 marker=$2
    shift 2
    t kill-server 2>/dev/null || true
    rm -f "$work/started"
    t new-session -d -x 80 -y 25 -s main "cd '$work' && date +%s%3N >started && exec $command"
    while [ ! -s "$work/started" ]; do sleep 0.001; done
    [ $# -gt 0 ] && t send-keys -t main "$@"
    local end
    while ! t capture-pane -p -t main 2>/dev/null | grep -q "$marker"; do
        sleep 0.005
    done
    end=$(now_ms)
    echo $((end - $(cat "$work/started")))
    t kill-server 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", a / (b > 0 ? b : 1)}'; }

printf '%-6s %9s %9s %6s   %9s %9s %6s\n' size open_kalm open_vim ratio end_kalm end_vim ratio
for mb in 50 200; do
    make_file "open-$mb-v2.txt" "$mb"
    ko=() vo=() ke=() ve=()
    for ((i = 0; i < runs; i++)); do
        ko+=("$(open_ms "'$kalmir' open-$mb-v2.txt" FIRST-LINE-MARKER)")
        vo+=("$(open_ms "vim --clean open-$mb-v2.txt" FIRST-LINE-MARKER)")
        ke+=("$(open_ms "'$kalmir' open-$mb-v2.txt" LAST-LINE-MARKER C-PageDown)")
        ve+=("$(open_ms "vim --clean open-$mb-v2.txt" LAST-LINE-MARKER G)")
    done
    kom=$(printf '%s\n' "${ko[@]}" | median)
    vom=$(printf '%s\n' "${vo[@]}" | median)
    kem=$(printf '%s\n' "${ke[@]}" | median)
    vem=$(printf '%s\n' "${ve[@]}" | median)
    printf '%-6s %9s %9s %6s   %9s %9s %6s\n' "${mb}MB" "$kom" "$vom" "$(ratio "$vom" "$kom")" \
        "$kem" "$vem" "$(ratio "$vem" "$kem")"
done
