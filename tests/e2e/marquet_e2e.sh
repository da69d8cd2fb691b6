#!/usr/bin/env bash
# MARQUET in tmux: title, menu, help, printer codes, saving a setup file, leaving with F4
# and with Ctrl+C, and the terminal put back each time; a sheet format and a print run of a
# text file to an output file. Usage: marquet_e2e.sh path/to/marquet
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

printf 'ONE\n\nTWO\n\nTHREE\n' > "$work/labels.txt"
e2e_start "cd $work && $marquet"
e2e_check "title again" shows 'Press any key to continue ...'
e2e_keys Space
e2e_check "menu before the sheet" shows 'MARQUETO Function Selection Menu'
e2e_keys F8
e2e_check "labels across" shows 'How many labels across your label sheet?'
e2e_text '2'; e2e_keys Enter
e2e_check "labels down" shows 'How many labels down one label sheet?'
e2e_text '99'; e2e_keys Enter
e2e_check "pitch lines" shows 'the top of one label to the top'
e2e_text '6'; e2e_keys Enter
e2e_check "pitch columns" shows 'of one label to the left edge of the next label.'
e2e_text '20'; e2e_keys Enter
e2e_check "width" shows 'Enter the number of characters across the label.'
e2e_text '18'; e2e_keys Enter
e2e_check "usable rows" shows 'Enter the FIRST available row'
e2e_keys Enter Enter Enter Enter
e2e_check "menu after the sheet" shows 'F10 Print Labels'
e2e_keys F10
e2e_check "source kinds" shows 'select the Labels Data Source type.'
e2e_keys Down Down Down Enter
e2e_check "source directory" shows 'Enter the path to the Pure ASCII labels file data:'
e2e_keys Enter
e2e_check "source file" shows 'Enter full filename and extension'
e2e_text 'labels.txt'; e2e_keys Enter
e2e_check "output question" shows 'Send output to printer or file?'
e2e_keys f
e2e_check "output file" shows 'OUTPUT labels file.'
e2e_keys End; e2e_text '/out.txt'; e2e_keys F10
e2e_check "copies" shows 'Enter the number of copies to create:'
e2e_text '1'; e2e_keys Enter
e2e_check "truncation notices" shows 'notified if a label is truncated?'
e2e_keys n
e2e_check "the first label asked for" shows 'Print label? Press Y/N or X=>Y'
e2e_keys x
e2e_check "end of the labels" shows '3 labels have been processed.'
# one-line labels in five usable rows: two rows above them; six lines to a row of labels
expected=$(printf '\r\n\r\nONE                 TWO\r\n\r\n\r\n\r\n\r\n\r\nTHREE\r\n\r\n\r\n\r\n' | od -c)
e2e_check "labels written to the file" test "$(od -c < "$work/out.txt")" = "$expected"
e2e_keys Escape
e2e_check "menu after printing" shows 'MARQUETO Function Selection Menu'
e2e_keys F4
e2e_check "F4 leaves after printing" ended

for bad in -1 garbage 99999999999G; do
    e2e_start "MARQUET_MEMORY=$bad $marquet; echo \"status \$?\""
    e2e_check "MARQUET_MEMORY=$bad is refused" shows 'MARQUET_MEMORY must be a size such as 640K, 64M or 1G'
    e2e_check "and the program does not start" shows 'status 1'
done

e2e_finish
