#!/usr/bin/env bash
# keytest in tmux: keys decode right on a terminal, and the terminal is put back after
# every way of ending. Usage: keytest_e2e.sh path/to/keytest
set -u
keytest=$1
source "$(dirname "$0")/tmux_harness.sh"

shows() { e2e_wait_for "$1" 3; }
shows_line() {
    local i
    for ((i = 0; i < 60; i++)); do
        e2e_screen | grep -qE "^ $1 +code" && return 0
        sleep 0.05
    done
    return 1
}
restored() {
    [ "$(e2e_flag alternate_on)" = 0 ] && [ "$(e2e_flag cursor_flag)" = 1 ] &&
        e2e_tmux send-keys -t main -l 'stty -a | tr " " "\n" | grep -xE -- "-?(icanon|echo|isig|ixon|icrnl)" | tr "\n" " "; echo' &&
        e2e_tmux send-keys -t main Enter &&
        e2e_wait_for 'icrnl ixon isig icanon echo' 3
}

e2e_start "$keytest"
e2e_check "keytest starts" shows 'keytest  -  keys as the programs see them'

e2e_keys F1 F5 F10
e2e_check "F1" shows_line 'F1'
e2e_check "F5" shows_line 'F5'
e2e_check "F10" shows_line 'F10'
e2e_keys S-F9 C-F9 C-Up S-F3 C-PgDn
e2e_check "Shift F9" shows_line 'Shift-F9'
e2e_check "Ctrl F9" shows_line 'Ctrl-F9'
e2e_check "Ctrl Up" shows_line 'Ctrl-Up'
e2e_check "Shift F3" shows_line 'Shift-F3'
e2e_check "Ctrl PgDn" shows_line 'Ctrl-PgDn'
e2e_keys M-r C-r M-x
e2e_check "Alt R" shows_line 'Alt-R'
e2e_check "Ctrl R" shows_line 'Ctrl-R'
e2e_check "Alt x" shows_line 'Alt-X'

e2e_keys Escape
sleep 0.3
e2e_text q
e2e_check "a lone Esc" shows_line 'Esc'

e2e_paste 'hi!'
e2e_check "a paste is typed text" shows_line '!:paste'

# Sequences of terminals tmux does not speak itself: kitty's Ctrl = press and release.
e2e_bytes 1b 5b 36 31 3b 35 75 1b 5b 36 31 3b 35 3a 33 75
e2e_check "kitty release" shows_line 'Ctrl-=:up'

e2e_keys F12 c 1
e2e_check "the F12 prefix" shows_line 'Ctrl-1'

# A window one row short shows 24 rows; a smaller one a message, and it recovers.
e2e_resize 80 24
e2e_check "80 x 24 keeps the key list" shows_line 'Ctrl-1'
e2e_resize 60 20
e2e_check "too small" shows 'needs a window of at least 80'
e2e_resize 80 25
e2e_check "back to 80 x 25" shows 'keytest  -  keys as the programs see them'

e2e_keys F4 F4
e2e_check "F4 twice leaves and lists the keys" shows 'keytest: F1 F5 F10 Shift-F9'
e2e_check "terminal restored after a normal end" restored

# Ended by a signal, stopped and continued: the terminal comes back each time.
e2e_keys C-l
e2e_text "$keytest"
e2e_keys Enter
shows 'keytest  -  keys as the programs see them'
child=$(pgrep -P "$(e2e_flag pane_pid)" -x keytest)
kill -TSTP "$child"
e2e_check "stopped by SIGTSTP" shows 'Stopped'
e2e_check "terminal restored while stopped" restored
e2e_text 'fg'
e2e_keys Enter
e2e_check "continued: redrawn" shows 'keytest  -  keys as the programs see them'
e2e_keys F7
e2e_check "continued: raw again" shows_line 'F7'
kill -TERM "$child"
sleep 0.3
e2e_check "terminal restored after SIGTERM" restored

e2e_finish
