#!/usr/bin/env bash
# Printing from the editor as a user does it at a terminal: Shift F3 and F10 print the file
# being edited to the configured printer (a file, or a command); a file on disk prints in the
# background while typing goes on; a failing printer command is reported and Esc gives up;
# the /print option prints and ends with no terminal at all, with a status a script can test.
# Usage: editor_print_e2e.sh path/to/kalmir
set -u
kalmir=$(realpath "$1")
source "$(dirname "$0")/tmux_harness.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shows() { e2e_wait_for "$1" "${2:-5}"; }
ended() { [ "$(e2e_flag alternate_on)" = 0 ] && e2e_wait_for '$' 3; }
lines_of() { [ -f "$1" ] && [ "$(grep -c $'\r$' "$1")" = "$2" ]; }
completed='Print file completed ... press a letter key to continue.'
not_done() { ! e2e_screen | grep -qF -- "$completed"; }

printf 'Dear Ann,\r\n\r\nThanks for the plums.\r\n' > "$work/letter.txt"
awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "Report line %06d of the quarterly figures\r\n", i }' \
    > "$work/report.txt"

# The file being edited, to a printer file.
e2e_start "cd '$work' && KALMIR_PRINTER='$work/out.prn' '$kalmir' letter.txt"
shows 'Dear Ann,'
e2e_keys S-F3
e2e_check "Shift F3 opens the print options" shows 'PRINT OPTIONS'
e2e_keys F10
e2e_check "F10 prints and says so" shows "$completed"
e2e_check "one page of 66 lines went to the printer" lines_of "$work/out.prn" 66
e2e_check "with the letter in it" grep -q 'Thanks for the plums.' "$work/out.prn"
e2e_keys Space
e2e_check "a key gives the text back" shows 'FnKeys:'

# A file on disk in the background: typing goes on while it prints.
e2e_keys S-F3
shows 'PRINT OPTIONS'
e2e_text 'report.txt'
e2e_keys Tab
e2e_text 'bg.prn'
e2e_keys F10
e2e_check "back to the text at once" shows 'FnKeys:'
e2e_text 'typed while printing'
e2e_check "typing goes on" shows 'typed while printing'
e2e_check "while the print is still running" not_done
e2e_check "the print ends by itself" shows "$completed" 30
e2e_check "55 lines a page, 66 lines a sheet" lines_of "$work/bg.prn" $((100000 / 55 * 66 + 66))
e2e_keys Space
e2e_keys F4
shows 'Are you sure' 2 && e2e_text y
e2e_check "and the editor ends" ended

# A print command that fails counts as a printer that cannot take the text.
e2e_start "cd '$work' && KALMIR_PRINTER='|exit 3' '$kalmir' letter.txt"
shows 'Dear Ann,'
e2e_keys S-F3
shows 'PRINT OPTIONS'
e2e_keys F10
e2e_check "a failing command is reported" \
    shows 'Cannot send character to Printer. Fix problem or press Esc to Abort.' 15
e2e_keys Escape
e2e_check "Esc gives up" shows 'Printing aborted.... press a letter key to continue.'
e2e_keys Space
e2e_keys F4
e2e_check "the editor ends" ended

# A printer that refuses and then accepts: a key tries the same byte again.
e2e_start "cd '$work' && KALMIR_PRINTER='$work/later/out.prn' '$kalmir' letter.txt"
shows 'Dear Ann,'
e2e_keys S-F3
shows 'PRINT OPTIONS'
e2e_keys F10
e2e_check "a printer that cannot be reached is reported" \
    shows 'Cannot send character to Printer. Fix problem or press Esc to Abort.' 15
mkdir "$work/later"
e2e_keys Space
e2e_check "once it is fixed a key goes on" shows "$completed" 15
e2e_check "and the page is whole" lines_of "$work/later/out.prn" 66
e2e_keys Space
e2e_keys F4
e2e_check "the editor ends" ended

# A printer that stops taking bytes never holds up typing: a background print waits for it,
# and only after its time-out asks what to do.
e2e_start "cd '$work' && KALMIR_PRINTER='|sleep 60' '$kalmir' letter.txt"
shows 'Dear Ann,'
e2e_keys S-F3
shows 'PRINT OPTIONS'
e2e_text 'report.txt'
e2e_keys F10
shows 'FnKeys:'
e2e_text 'still typing'
e2e_check "typing goes on while the printer is stuck" shows 'still typing' 2
e2e_check "after the time-out the printer is reported" \
    shows 'Cannot send character to Printer. Fix problem or press Esc to Abort.' 20
e2e_keys Escape
e2e_check "Esc gives the print up" shows 'Printing aborted.... press a letter key to continue.'
e2e_keys Space
e2e_keys F4
shows 'Are you sure' 2 && e2e_text y
e2e_check "the editor ends" ended

# A working print command gets the whole run.
printf '#!/bin/sh\ncat > "%s/cmd.prn"\n' "$work" > "$work/good.sh"
e2e_start "cd '$work' && KALMIR_PRINTER='|sh $work/good.sh' '$kalmir' letter.txt"
shows 'Dear Ann,'
e2e_keys S-F3
shows 'PRINT OPTIONS'
e2e_keys F10
e2e_check "a print command prints" shows "$completed" 15
e2e_check "the command had the whole page" lines_of "$work/cmd.prn" 66
e2e_keys Space
e2e_keys F4
e2e_check "the editor ends" ended

# /print as a job without a terminal: no prompts, a status to test.
start_job() { setsid bash -c "cd '$work' && KALMIR_PRINTER='$1' '$kalmir' $2 < /dev/null > '$work/job.out' 2>&1"; }
start_job "$work/job.prn" "letter.txt /print"
e2e_check "/print without a terminal prints and ends with 0" [ $? = 0 ]
e2e_check "the page is printed" lines_of "$work/job.prn" 66
start_job "$work/job2.prn" "report.txt /pprint /from-3 /for-2"
e2e_check "/pprint of pages 3 and 4 ends with 0" [ $? = 0 ]
e2e_check "two sheets" lines_of "$work/job2.prn" 132
e2e_check "numbered 3 and 4" grep -q '^ *-4-' "$work/job2.prn"
start_job "/nonexistent/dir/x.prn" "letter.txt /print"
e2e_check "a printer that cannot be written ends with 1" [ $? = 1 ]
e2e_check "saying why" grep -q 'Printing aborted' "$work/job.out"
start_job "$work/job3.prn" "missing.txt /lprint"
e2e_check "a missing file ends with 1" [ $? = 1 ]

e2e_finish
