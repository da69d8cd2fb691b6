#pragma once
// The save commands: the file-name panel (the name edited on row 22 of a cleared screen,
// every refusal shown on the message line and the name edited again), the write with its
// questions, and the report of bytes, words and sentences; then F9 removes the file, Shift
// F9 and Ctrl F9 go back to editing.
#include <string_view>

#include "editor/files/save_counts.h"
#include "editor/files/save_file.h"

namespace kalmir {

struct Editor;

inline constexpr std::string_view save_panel_prompt =
    "ENTER if same -- Otherwise, modify as needed (Press Esc to return to KALMIRE)";
inline constexpr std::string_view partial_file_question =
    "You are saving a partial input file - Correct? (Y/N)";
inline constexpr std::string_view cannot_save_help =
    "Cannot SAVE from inside HELP - use F4 to QUIT";

// The cleared screen of the file-name panel and of F4: the bottom border, and the current
// file's name on row 22 in the field attribute.
void show_file_name_screen(Editor& ed);

// Removes the current file after F4 or a save by F9 (the screen shows the file's name or
// the save's report): with other files left, "Press a letter key to continue ..." and the
// next file shown; with none, the session ends.
void leave_file_for_good(Editor& ed);

// Runs the panel and the save; true when the file was written (the report is on the screen),
// false when the user gave up (Esc, or "no" to the partial-file question). The checks before
// the panel end the command with their message.
bool save_with_panel(Editor& ed, SaveMode mode, SentenceEndTest sentence_test);

// F9, Shift F9 and Ctrl F9.
void save_and_remove(Editor& ed, SentenceEndTest sentence_test);
void save_and_edit(Editor& ed, SaveMode mode, SentenceEndTest sentence_test);

}  // namespace kalmir
