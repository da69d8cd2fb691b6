#!/usr/bin/env bash
# KALMIR in tmux: marking lines and a block as a person at a terminal does. The marked part
# is drawn in other colours than the text, the kind letter on the status row blinks while one
# end is set and is steady once both are; Alt C copies the lines, Alt D deletes a block and
# Ctrl W brings a deleted line back.
# Usage: marking_e2e.sh path/to/kalmir
set -u
kalmir=$(realpath "$1")
source "$(dirname "$0")/tmux_harness.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '    first line\r\n    second line\r\n    third line\r\n' > "$work/list.txt"

row() { e2e_screen | sed -n "$(($1 + 1))p"; }
row_starts() { case "$(row "$1")" in "$2"*) return 0 ;; esac; return 1; }
# A row with its colours, as the terminal shows it.
coloured_row() { e2e_tmux capture-pane -p -e -t main | sed -n "$(($1 + 1))p"; }
# The colours at the start of the text of a row differ from those of an unmarked row.
marked() { [ "$(coloured_row "$1" | cut -c1-40)" != "$(coloured_row "$2" | cut -c1-40)" ]; }
blinking_kind() { coloured_row 22 | grep -q $'\e\\[5m'"$1"; }
steady_kind() { coloured_row 22 | grep -q "$1" && ! coloured_row 22 | grep -q $'\e\\[5m'; }

e2e_start "cd '$work' && '$kalmir' list.txt"
e2e_check "editing screen shows" e2e_wait_for 'FnKeys:' 5
e2e_keys Down
e2e_keys M-l
e2e_check "Alt L: the line is drawn marked" marked 2 3
e2e_check "Alt L: P blinks while one end is set" blinking_kind P
e2e_keys Down M-l
e2e_check "a second Alt L: P is steady" steady_kind P
e2e_check "the second line is marked too" marked 3 4
e2e_keys M-c
e2e_check "Alt C: the lines copied below the cursor line" row_starts 5 '║    second line'
e2e_check "Alt C: and the next copied line" row_starts 6 '║    third line'
e2e_keys M-u
e2e_check "Alt U: nothing marked" e2e_wait_for "$(printf '%62s' '')   XW   Row 3" 5
e2e_keys C-b Right Right C-b
e2e_check "Ctrl B twice: a block" steady_kind B
e2e_keys M-d
e2e_check "Alt D: the block's columns closed up" row_starts 4 '║    rd line'
e2e_keys F5 C-w
e2e_check "F5 then Ctrl W: the line back below the cursor line" row_starts 5 '║    rd line'
e2e_keys F4 y
e2e_check "F4 and y leave without saving" e2e_wait_for '$' 5
e2e_check "the file on disk unchanged" \
    cmp -s "$work/list.txt" <(printf '    first line\r\n    second line\r\n    third line\r\n')
e2e_finish
