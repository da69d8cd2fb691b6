#!/usr/bin/env bash
# MARQUET in tmux: title, menu, help, printer codes, saving a setup file, leaving with F4
# and with Ctrl+C, and the terminal put back each time. Usage: marquet_e2e.sh path/to/marquet
set -u
marquet=$1
source "$(dirname "$0")/tmux_harness.sh"

work=$(mktemp -d /tmp/marquet_e2e_XXXXXX)
trap 'rm -rf "$work"' EXIT
shows() { e2e_wait_for "$1" 5; }
ended() { [ "$(e2e_flag alternate_on)" = 0 ] && e2e_wait_for '$' 3; }

e2e_start "cd $work && $marquet"
e2e_check "title screen" shows 'Press any key to continue ...'
e2e_keys Space
e2e_check "menu" shows 'MARQUETO Function Selection Menu'
e2e_keys F1
e2e_check "help" shows 'MARQUETO HELP'
e2e_keys Escape
e2e_check "back at the menu" shows 'F8  Set up Labels Sheet Format'
e2e_keys F7
e2e_check "escape codes" shows 'MARQUETO - PRINTER ESCAPE CODES'
e2e_text 'E2E(0)'
e2e_keys Enter
# the menu empties the keyboard buffer before it waits, so keys typed ahead are dropped
e2e_check "menu after the codes" shows 'F8  Set up Labels Sheet Format'
e2e_keys F3
e2e_check "save dialog" shows 'Enter the path to the MARQUETO default files'
e2e_keys Enter
e2e_check "file list" shows 'New_File'
e2e_keys Enter
e2e_check "name question" shows 'default file name.'
e2e_text 'TERM1'
e2e_keys Enter
e2e_check "menu after saving" shows 'MARQUETO Function Selection Menu'
e2e_check "setup file written" test -s "$work/TERM1.lbl"
e2e_keys F4
e2e_check "F4 leaves and the terminal is back" ended

e2e_start "cd $work && $marquet TERM1.lbl /ansi"
e2e_check "ANSI mode starts at the menu" shows 'MARQUETO Function Selection Menu'
e2e_keys F7
e2e_check "the setup file was loaded" shows 'E2E(0)'
e2e_keys Escape
e2e_check "menu again" shows 'F8  Set up Labels Sheet Format'
e2e_keys C-c
e2e_check "Ctrl+C leaves and the terminal is back" ended

for bad in -1 garbage 99999999999G; do
    e2e_start "MARQUET_MEMORY=$bad $marquet; echo \"status \$?\""
    e2e_check "MARQUET_MEMORY=$bad is refused" shows 'MARQUET_MEMORY must be a size such as 640K, 64M or 1G'
    e2e_check "and the program does not start" shows 'status 1'
done

e2e_finish
