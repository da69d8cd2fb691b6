#!/usr/bin/env bash
# Settings files as a user names them: a FIFO or a device where a settings file is expected
# is refused at once as a file that cannot be read (no wait, no endless read).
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

e2e_finish
