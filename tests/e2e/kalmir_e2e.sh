#!/usr/bin/env bash
# KALMIR in tmux: the editing screen on a real terminal (frame, title, text, function-key
# line, ruler), in direct and in ANSI mode; function keys, Alt and Ctrl combinations reaching
# the help screens, the menus and the keystroke macro; the terminal given back when F4 leaves
# and the file on disk unchanged.
# Usage: kalmir_e2e.sh path/to/kalmir
set -u
kalmir=$(realpath "$1")
source "$(dirname "$0")/tmux_harness.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Dear Sir,\r\n\r\nThank you for your letter of the 3rd.\r\n' > "$work/letter.txt"

repeat() { local s='' i; for ((i = 0; i < $2; i++)); do s+=$1; done; printf '%s' "$s"; }
top_border="╔$(repeat ═ 32)╡ letter.txt ╞$(repeat ═ 32)╗"
row() { e2e_screen | sed -n "$(($1 + 1))p"; }
row_is() { [ "$(row "$1")" = "$2" ]; }
row_starts() { case "$(row "$1")" in "$2"*) return 0 ;; esac; return 1; }
restored() {
    [ "$(e2e_flag alternate_on)" = 0 ] && [ "$(e2e_flag cursor_flag)" = 1 ]
}

e2e_start "cd '$work' && '$kalmir' letter.txt"
e2e_check "editing screen shows" e2e_wait_for 'FnKeys:' 5
e2e_check "top border with the title centred" row_is 0 "$top_border"
e2e_check "start-up banner on the first text row" row_starts 1 '║Welcome to KALMIRE'
e2e_check "first line of the text" row_starts 2 '║Dear Sir,'
e2e_check "End line after the text" row_starts 5 '║├─────── End ────────┤'
e2e_check "side borders" row_is 10 "║$(repeat ' ' 78)║"
e2e_check "function-key line" row_is 23 \
    '║FnKeys:  1=Help 2=InsL 3=PrCh 4=Quit 5=DelL 6=ClrL 7=Blok 8=Misc 9=File 0=Xcmd║'
e2e_check "ruler in the bottom border" row_starts 24 '╙····L····1····T····2'

# Function keys, Alt and Ctrl combinations as the terminal sends them
e2e_keys F1
e2e_check "F1: the help list" e2e_wait_for 'PRESS INDICATED LETTER FOR DESCRIPTION' 5
e2e_keys a
e2e_check "a: a topic screen" e2e_wait_for 'Press F1 to return to the HELP MENU screen' 5
e2e_keys F1
e2e_check "F1: back to the list" e2e_wait_for 'PRESS THE Esc KEY TO RETURN TO EDIT SESSION' 5
e2e_keys Escape
e2e_check "Esc: back to the text" e2e_wait_for '║Dear Sir,' 5
e2e_keys M-h
e2e_check "Alt H: the help list" e2e_wait_for 'PRESS INDICATED LETTER FOR DESCRIPTION' 5
e2e_keys Escape
e2e_keys F7
e2e_check "F7: the BLOCKING FUNCTIONS menu" e2e_wait_for 'BLOCKING FUNCTIONS' 5
e2e_keys Escape
e2e_keys F8
e2e_check "F8: the MISCELLANEOUS OPTIONS menu" e2e_wait_for 'MISCELLANEOUS OPTIONS' 5
e2e_keys Escape
e2e_check "menus closed" e2e_wait_for '║Dear Sir,' 5
# Alt Y records "x", Alt Y ends the recording, Ctrl Y plays it back: two x typed into the
# first line
e2e_keys M-y
e2e_text x
e2e_keys M-y
e2e_keys C-y
typed_twice() {
    local i
    for ((i = 0; i < 100; i++)); do
        case "$(row 2)" in *xx*) return 0 ;; esac
        sleep 0.05
    done
    return 1
}
e2e_check "Alt Y / Ctrl Y: the macro typed twice" typed_twice
e2e_keys F4
e2e_check "F4 on a changed file asks" e2e_wait_for 'Are you sure? (y/n)' 5
e2e_keys y
e2e_check "F4 leaves" e2e_wait_for '.... Reading File ....' 5
e2e_check "terminal restored" restored
e2e_check "file unchanged" cmp -s "$work/letter.txt" <(printf 'Dear Sir,\r\n\r\nThank you for your letter of the 3rd.\r\n')

# The same screen through ANSI.SYS escape sequences (all but the bottom-right corner),
# started from the same shell.
e2e_keys C-l
e2e_text "'$kalmir' letter.txt /ansi"
e2e_keys Enter
e2e_check "ANSI mode: editing screen shows" e2e_wait_for 'FnKeys:' 5
e2e_check "ANSI mode: top border with the title" row_is 0 "$top_border"
e2e_check "ANSI mode: first line of the text" row_starts 2 '║Dear Sir,'
e2e_check "ANSI mode: ruler" row_starts 24 '╙····L····1····T····2'
e2e_keys F4
e2e_check "ANSI mode: F4 leaves" e2e_wait_for '.... Reading File ....' 5
e2e_check "ANSI mode: terminal restored" restored

e2e_finish
