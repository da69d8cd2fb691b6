#!/usr/bin/env bash
# Both programs give the terminal back whatever ends them: every signal whose default action
# ends a program leaves a cooked terminal on the main screen with autowrap and the cursor on;
# a broken pipe does not end them; and every private mode they switch on at start is switched
# off (or restored) again when they leave.
# Usage: terminal_e2e.sh path/to/kalmir path/to/marquet
set -u
kalmir=$(realpath "$1")
marquet=$(realpath "$2")
source "$(dirname "$0")/tmux_harness.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Dear Sir,\r\n' > "$work/letter.txt"
# The program runs under a plain sh, which repairs nothing after it; the terminal settings it
# leaves are written down afterwards.
cat > "$work/run.sh" <<'EOF'
rm -f pid stty.out
sh -c 'echo $$ > pid; exec "$@"' sh "$@"
stty -a > stty.out
echo "program ended"
EOF

ready_text() { case "$1" in "$kalmir"*) echo 'FnKeys:' ;; *) echo 'Press any key to continue' ;; esac; }
cooked() { grep -q ' icanon' "$work/stty.out" && grep -q ' echo ' "$work/stty.out"; }
given_back() {
    e2e_wait_for 'program ended' 5 && [ "$(e2e_flag alternate_on)" = 0 ] &&
        [ "$(e2e_flag wrap_flag)" = 1 ] && [ "$(e2e_flag cursor_flag)" = 1 ] && cooked
}
still_running() { kill -0 "$(cat "$work/pid")" 2>/dev/null && [ "$(e2e_flag alternate_on)" = 1 ]; }

start() {
    e2e_start "cd '$work' && sh run.sh $1"
    e2e_wait_for "$(ready_text "$1")" 5
}

for program in "$kalmir letter.txt" "$marquet"; do
    name=$(basename "${program%% *}")
    for sig in USR1 USR2 ALRM VTALRM PROF XCPU SYS TRAP TERM HUP; do
        start "$program"
        kill -s "$sig" "$(cat "$work/pid")"
        e2e_check "$name: SIG$sig gives the terminal back" given_back
    done
    start "$program"
    kill -s PIPE "$(cat "$work/pid")"
    sleep 0.2
    e2e_check "$name: SIGPIPE does not end it" still_running
    kill -s TERM "$(cat "$work/pid")"
    e2e_check "$name: ended after SIGPIPE" given_back
done

# Every private mode the program switches (CSI ? n h or l) ends switched back, or restored
# (CSI ? n r), as the bytes sent to the terminal show.
modes_put_back() {
    grep -aoE $'\e\\[\\?[0-9;]+[hlr]' "$1" | awk '
        { s = substr($0, 4); act = substr(s, length(s)); n = split(substr(s, 1, length(s) - 1), m, ";")
          for (i = 1; i <= n; i++) { if (!(m[i] in first)) first[m[i]] = act; last[m[i]] = act } }
        END { bad = 0
              for (k in first) if (last[k] == first[k]) { print "left as the program set it: " k; bad = 1 }
              exit bad }'
}
for program in "$kalmir letter.txt" "$marquet"; do
    name=$(basename "${program%% *}")
    e2e_start "cd '$work'"
    rm -f "$work/bytes"
    e2e_tmux pipe-pane -o -t main "cat >> '$work/bytes'"
    e2e_text "$program"
    e2e_keys Enter
    e2e_wait_for "$(ready_text "$program")" 5
    case "$name" in
        kalmir) e2e_keys F4 ;;
        *) e2e_keys Space && e2e_wait_for 'MARQUETO Function Selection Menu' 5 && e2e_keys F4 ;;
    esac
    e2e_wait_for '$' 5
    sleep 0.2
    e2e_check "$name: the alternate screen was used" grep -qa $'\e\\[?1049h' "$work/bytes"
    e2e_check "$name: every mode it switches is put back" modes_put_back "$work/bytes"
done

e2e_finish
