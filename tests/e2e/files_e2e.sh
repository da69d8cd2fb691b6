#!/usr/bin/env bash
# Settings files as a user names them: a FIFO or a device where a settings file is expected
# is refused at once as a file that cannot be read (no wait, no endless read). A file larger
# than the memory the system gives (a ulimit below the memory setting) is read in part, and
# the editing goes on. Unsaved changes are kept when the editor is told to end or loses its
# terminal.
# Usage: files_e2e.sh path/to/kalmir path/to/marquet
set -u
kalmir=$(realpath "$1")
marquet=$(realpath "$2")
source "$(dirname "$0")/tmux_harness.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shows() { e2e_wait_for "$1" "${2:-5}"; }
run() { e2e_start "cd '$work' && $1; echo \"status \$?\""; }

mkfifo "$work/fifo.klm" "$work/fifo.prn" "$work/fifo.lbl"
ln -s /dev/zero "$work/zero.klm"
for option in /adefault-fifo /pdefault-fifo /adefault-zero; do
    run "$kalmir $option"
    e2e_check "kalmir $option is refused at once" shows 'Input parameter error...' 3
    e2e_check "kalmir $option ends with a failure" shows 'status 1' 3
done
run "$marquet fifo.lbl"
e2e_check "marquet fifo.lbl is refused at once" shows 'Input parameter error: fifo.lbl' 3
e2e_check "marquet fifo.lbl ends" shows 'status 1' 3

# 10 MB of CRs make 10 million lines (1.3 GB of line records); the address space holds less.
# (A sanitizer build maps its own shadow memory and cannot run under such a limit.)
if ! ldd "$kalmir" 2>/dev/null | grep -q libasan; then
    head -c 10000000 /dev/zero | tr '\0' '\r' >"$work/crs.txt"
    for memory in 1G 1000G; do
        run "ulimit -v 1500000; KALMIR_MEMORY=$memory $kalmir crs.txt"
        e2e_check "KALMIR_MEMORY=$memory beyond the system: read in part" \
            shows 'File too large for buffer .....' 20
        e2e_keys x
        e2e_check "KALMIR_MEMORY=$memory: the part read is edited" shows '╡ crs.txt ╞' 5
        e2e_keys F4
        e2e_check "KALMIR_MEMORY=$memory: F4 leaves the unchanged file" shows 'status 0' 5
    done
fi

# Told to end (terminate) or left by its terminal (hangup) with a change made: the change is
# kept beside the file, the file itself untouched, and the error output says where.
kept_beside() {
    [ "$(cat "$work/letter.txt")" = "$(printf 'Dear Sir,\r')" ] &&
        head -c 9 "$work/letter.txt.save" | grep -q '^DearQSir' &&
        grep -q 'changes to letter.txt kept in letter.txt.save' "$work/err.txt"
}
for ending in terminate hangup; do
    rm -f "$work"/letter.txt* "$work/err.txt"
    printf 'Dear Sir,\r\n' >"$work/letter.txt"
    run "$kalmir letter.txt 2>err.txt"
    shows 'Dear Sir' 5
    e2e_keys Q
    shows 'DearQSir' 3
    if [ "$ending" = terminate ]; then
        shell_pid=$(e2e_tmux display -p -t main '#{pane_pid}')
        kill -TERM "$(pgrep -P "$shell_pid")"
        e2e_check "kalmir ends on terminate" shows 'status 143' 5
    else
        e2e_tmux kill-server
        for _ in $(seq 50); do [ -s "$work/err.txt" ] && break; sleep 0.1; done
    fi
    e2e_check "kalmir keeps the change beside the file on $ending" kept_beside
done

e2e_finish
