#!/usr/bin/env bash
# KALMIR's block and graphics keys in tmux, as a user at a terminal: Alt L on two lines and
# Alt S with a key typed over the first column; a block marked with Ctrl B and boxed with
# Ctrl [ (through the F12 prefix, since a terminal's Ctrl [ is Esc); the fill character
# chosen from the Alt G chart and put with Ctrl G; drag (F12 c k 5) leaving a trail.
# Usage: graphics_e2e.sh path/to/kalmir
set -u
kalmir=$(realpath "$1")
source "$(dirname "$0")/tmux_harness.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'cherry  3\r\nBanana  1\r\napple   2\r\n\r\n\r\n\r\n\r\n\r\n' > "$work/list.txt"

row() { e2e_screen | sed -n "$(($1 + 1))p"; }
row_starts() { case "$(row "$1")" in "$2"*) return 0 ;; esac; return 1; }
# Waits until a row starts with the text (the screen is drawn a moment after the key).
row_becomes() {
    local i
    for ((i = 0; i < 100; i++)); do
        row_starts "$1" "$2" && return 0
        sleep 0.05
    done
    return 1
}

e2e_start "cd '$work' && '$kalmir' list.txt"
e2e_check "editing screen shows" e2e_wait_for 'FnKeys:' 5

e2e_keys M-l Down Down M-l M-s
e2e_check "Alt S asks for the first key" e2e_wait_for 'Mark SORT Field 1 with:' 5
e2e_text a
e2e_keys Enter
e2e_check "then for the second" e2e_wait_for 'Mark SORT Field 2 with:' 5
e2e_keys Enter
e2e_check "sorted without regard to case: apple" row_becomes 2 '║apple   2'
e2e_check "Banana" row_starts 3 '║Banana  1'
e2e_check "cherry" row_starts 4 '║cherry  3'

e2e_keys Down Down C-b Down Down Right Right Right Right Right Right Right Right Right Right C-b
e2e_keys F12 c '['
e2e_check "Ctrl B, Ctrl B, Ctrl [: the box's top" row_becomes 6 '║    ┌─────────┐'
e2e_check "its side" row_starts 7 '║    │         │'
e2e_check "its bottom" row_starts 8 '║    └─────────┘'

e2e_keys M-g
e2e_check "Alt G shows the chart" e2e_wait_for 'Move Cursor to desired character and press F10' 5
e2e_keys Down Down Down Down Down
e2e_keys Right Right Right Right Right Right Right Right Right Right Right Right Right Right
e2e_keys Right Right Right Right Right Right Right Right Right Right Right Right Right F10
e2e_keys Down Home C-g C-g
e2e_check "Ctrl G puts the full block twice" row_becomes 9 '║    ██'
e2e_keys F12 c k 5
e2e_check "drag on says so" e2e_wait_for 'Drag Toggle turned ON' 5
e2e_keys Right Right Right
e2e_check "drag leaves a trail" row_becomes 9 '║    █████'

e2e_keys F4
e2e_check "F4 on the changed file asks" e2e_wait_for 'Are you sure? (y/n)' 5
e2e_keys y
e2e_check "F4 leaves" e2e_wait_for '.... Reading File ....' 5
e2e_check "file on disk unchanged" cmp -s "$work/list.txt" \
    <(printf 'cherry  3\r\nBanana  1\r\napple   2\r\n\r\n\r\n\r\n\r\n\r\n')
e2e_finish
