#!/usr/bin/env bash
# Settings files as a user names them: a FIFO or a device where a settings file is expected
# is refused at once as a file that cannot be read (no wait, no endless read). A file larger
# than the memory the system gives (a ulimit below the memory setting) is read in part, and
# the editing goes on.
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
    e2e_check "kalmir $option ends" shows 'status 0' 3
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

e2e_finish
