#!/usr/bin/env bash
# MARQUET's measuring sheet (F8, "?") through print commands as a user configures them: a
# command that fails counts as a printer that is off; one that does not read or does not end
# keeps the program answering keys (Esc gives up) and never outlives it.
# Usage: printer_e2e.sh path/to/marquet
set -u
marquet=$(realpath "$1")
source "$(dirname "$0")/tmux_harness.sh"

work=$(mktemp -d)
trap 'pkill -f "$work/" 2>/dev/null; rm -rf "$work"' EXIT
shows() { e2e_wait_for "$1" "${2:-5}"; }
not_shown() { ! e2e_screen | grep -qF -- "$1"; }
ended() { [ "$(e2e_flag alternate_on)" = 0 ] && e2e_wait_for '$' 3; }
# Commands of this test carry the test's directory in their command line.
none_left() {
    local i
    for ((i = 0; i < 40; i++)); do
        pgrep -f "$work/" >/dev/null || return 0
        sleep 0.05
    done
    return 1
}
question='of the next label. (max 22 - min 6)'
# Starts MARQUET with a printer setting and asks for the measuring sheet.
measure() {
    e2e_start "cd '$work' && KALMIR_PRINTER='$1' '$marquet'"
    shows 'Press any key to continue ...'
    e2e_keys Space
    shows 'MARQUETO Function Selection Menu'
    e2e_keys F8
    e2e_keys 1 Enter
    e2e_keys 1 Enter
    shows "$question"
    e2e_text '?'
    shows 'Insert a sheet of paper in your printer'
    e2e_keys Space
}
leave() {
    e2e_keys Escape
    shows 'MARQUETO Function Selection Menu'
    e2e_keys F4
}

printf '#!/bin/sh\ncat > "%s/sheet.prn"\n' "$work" > "$work/good.sh"
measure "|sh $work/good.sh"
e2e_check "a working command prints the sheet" shows 'Press any key to continue ...'
e2e_check "the command has the whole sheet" grep -q '^         26 ' "$work/sheet.prn"
e2e_keys Space
e2e_check "back at the question" shows "$question"
leave
e2e_check "and the program ends" ended

for command in '|exit 3' '|no-such-command' '|cat > /nonexistent/dir/x'; do
    measure "$command"
    e2e_check "$command: the printer is off" shows 'Make sure your printer is on.'
    e2e_check "$command: not reported as printed" not_shown 'Press any key to continue ...'
    e2e_keys Escape
    e2e_check "$command: Esc gives up" shows "$question"
    leave
    e2e_check "$command: the program ends" ended
done

# A command that never reads and never ends.
printf '#!/bin/sh\nyes err >&2\n' > "$work/noisy.sh"
measure "|sh $work/noisy.sh"
e2e_check "the sheet is shown as being sent" shows 'A set of rows of numbers is being sent' 2
e2e_keys Escape
e2e_check "Esc gives up while it is handed over" shows "$question" 2
e2e_check "and stops the command" none_left
leave
e2e_check "the program ends" ended

# A command that takes the sheet but does not end: after the printer's time-out it counts as
# a printer that is off; leaving the program stops it.
printf '#!/bin/sh\ncat > /dev/null\nsleep 60\n' > "$work/slow.sh"
measure "|sh $work/slow.sh"
e2e_check "a slow command: the sheet is shown as being sent" shows 'A set of rows of numbers' 2
e2e_check "after the time-out: the printer is off" shows 'Make sure your printer is on.' 14
e2e_keys Escape
e2e_check "Esc gives up" shows "$question"
leave
e2e_check "the program ends" ended
e2e_check "no command outlives the program" none_left

# A signal that ends the program ends the command it was waiting for too.
measure "|sh $work/slow.sh"
shows 'A set of rows of numbers' 2
pkill -TERM -f "^$marquet\$"
e2e_check "ended by a signal" ended
e2e_check "and no command outlives it" none_left

e2e_finish
