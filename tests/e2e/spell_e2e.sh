#!/usr/bin/env bash
# KALMIR's spelling keys in tmux, as the terminal sends them: Alt Z stops on an unknown
# word, Ctrl Z (which must not suspend the program) adds it to the add list and the walk
# goes on, Ctrl O accepts the word at the cursor, and the Check Spelling entry of the F8
# menu walks to the end.
# Usage: spell_e2e.sh path/to/kalmir path/to/dictionary-dir
set -u
kalmir=$(realpath "$1")
dictionary=$(realpath "$2")
source "$(dirname "$0")/tmux_harness.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/klm_dic"
cp "$dictionary/kalmir.dic" "$dictionary/kalmir.aff" "$work/klm_dic/"
printf 'Dear Sir,\r\nwe will write to Kalmirson on Monday\r\nYours\r\n' > "$work/letter.txt"

e2e_start "cd '$work' && '$kalmir' letter.txt"
e2e_check "editing screen shows" e2e_wait_for 'FnKeys:' 5
e2e_keys M-z
e2e_check "Alt Z: the unknown word" e2e_wait_for 'Word not found.  AltZ to continue.' 5
e2e_check "Alt Z: the add list made" test -f "$work/klm_dic/kalmir.add"
e2e_keys C-z
e2e_check "Ctrl Z: the walk goes on to the end" e2e_wait_for 'Spell Warden Finished.' 5
e2e_check "Ctrl Z: the word in the add list" \
    cmp -s "$work/klm_dic/kalmir.add" <(printf 'Kalmirson\r\n')
e2e_keys C-o
e2e_check "Ctrl O: the word accepted" e2e_wait_for 'Spell Warden will accept this word.' 5
e2e_keys F8
e2e_check "F8: the MISCELLANEOUS OPTIONS menu" e2e_wait_for 'MISCELLANEOUS OPTIONS' 5
e2e_keys F6
e2e_check "F6 AltZ Check Spelling: the walk" e2e_wait_for 'Spell Warden Finished.' 5
e2e_keys F4
e2e_check "F4 leaves" e2e_wait_for '.... Reading File ....' 5

# A new user's first run: no spelling directory, the machine's dictionary; the word added
# goes to the user's data directory, never into the current directory, and a new start
# finds it there.
if [ -f /usr/share/hunspell/en_US.dic ]; then
    mkdir "$work/fresh" "$work/home"
    cp "$work/letter.txt" "$work/fresh/"
    fresh="cd '$work/fresh' && HOME='$work/home' LANG=en_US.UTF-8 '$kalmir' letter.txt"
    e2e_start "$fresh"
    e2e_check "fresh start: editing screen shows" e2e_wait_for 'FnKeys:' 5
    e2e_keys M-z
    e2e_check "fresh start: Alt Z stops on the unknown word" \
        e2e_wait_for 'Word not found.  AltZ to continue.' 5
    e2e_keys C-z
    e2e_check "fresh start: Ctrl Z adds it" e2e_wait_for 'Spell Warden Finished.' 5
    e2e_check "fresh start: the word in the user's directory" \
        cmp -s "$work/home/.local/share/kalmir/kalmir.add" <(printf 'Kalmirson\r\n')
    e2e_check "fresh start: that directory is the user's alone" \
        test "$(stat -c %a "$work/home/.local/share/kalmir")" = 700
    e2e_check "fresh start: nothing written where the editor started" \
        test "$(ls "$work/fresh")" = letter.txt
    e2e_keys F4
    e2e_start "$fresh"
    e2e_check "new start: editing screen shows" e2e_wait_for 'FnKeys:' 5
    e2e_keys M-z
    e2e_check "new start: the added word is known" e2e_wait_for 'Spell Warden Finished.' 5
    e2e_keys F4
fi

e2e_finish
