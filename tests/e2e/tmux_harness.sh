#!/usr/bin/env bash
# Drives a program in a tmux window of 80 x 25, as a person at a terminal would: start it,
# type keys, read the screen. Source this file, then:
#   e2e_start 'command args'        start the command under a plain bash in a new window
#   e2e_keys F1 S-F9 C-r M-x        tmux key names (send-keys)
#   e2e_text 'hello'                literal text
#   e2e_bytes 1b 5b 36 31 3b 35 75  raw bytes in hex, to play any terminal's sequences
#   e2e_paste 'text'                a bracketed paste
#   e2e_screen                      print the 25 screen rows
#   e2e_wait_for 'text' [seconds]   wait until the screen shows text (status 1 if never)
#   e2e_flag name                   a tmux pane flag: alternate_on, cursor_flag, ...
#   e2e_check 'what' command...     count a check as passed or failed
#   e2e_finish                      stop tmux, print "N passed, N failed", exit status
# Without tmux the test is skipped (exit 77).

if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: skipped"
    exit 77
fi

e2e_socket="kalmir-e2e-$$-0"
e2e_starts=0
e2e_passed=0
e2e_failed=0

e2e_tmux() { tmux -L "$e2e_socket" -f /dev/null "$@"; }

e2e_start() {
    # A server that is told to stop goes on shutting down for a moment, and a new session on
    # the same socket can go down with it: each start gets a server of its own.
    e2e_tmux kill-server 2>/dev/null
    e2e_starts=$((e2e_starts + 1))
    e2e_socket="kalmir-e2e-$$-$e2e_starts"
    e2e_tmux new-session -d -s main -x 80 -y 25 \
        "env -i HOME=\"${HOME:-/tmp}\" PATH=\"$PATH\" TERM=screen TMUX=1 PS1='$ ' bash --norc --noprofile"
    e2e_tmux set -s escape-time 10
    e2e_tmux set -g status off
    e2e_wait_for '$' 5 || return 1
    e2e_tmux send-keys -t main -l "$1"
    e2e_tmux send-keys -t main Enter
}

e2e_keys() { e2e_tmux send-keys -t main "$@"; sleep 0.1; }
e2e_text() { e2e_tmux send-keys -t main -l "$1"; sleep 0.1; }
e2e_bytes() { e2e_tmux send-keys -t main -H "$@"; sleep 0.1; }
e2e_paste() {
    e2e_tmux set-buffer -b e2e "$1"
    e2e_tmux paste-buffer -p -b e2e -t main
    sleep 0.1
}
e2e_screen() { e2e_tmux capture-pane -p -t main; }
e2e_flag() { e2e_tmux display -p -t main "#{$1}"; }
e2e_resize() { e2e_tmux resize-window -t main -x "$1" -y "$2"; sleep 0.3; }

e2e_wait_for() {
    local text=$1 seconds=${2:-5} i
    for ((i = 0; i < seconds * 20; i++)); do
        if e2e_screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.05
    done
    return 1
}

e2e_check() {
    local what=$1
    shift
    if "$@"; then
        e2e_passed=$((e2e_passed + 1))
    else
        e2e_failed=$((e2e_failed + 1))
        echo "FAILED: $what"
        echo "--- screen ---"
        e2e_screen
        echo "--------------"
    fi
}

e2e_finish() {
    e2e_tmux kill-server 2>/dev/null
    echo "$e2e_passed passed, $e2e_failed failed"
    [ "$e2e_failed" -eq 0 ]
}
