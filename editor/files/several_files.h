#pragma once
// Several files in memory: the file table's switches (Shift F1, Ctrl F1), adding a file
// (the command line's "edit"), removing the current file (F4, and F9 after its save) and the
// program's end when the last file goes.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/text/stream_reader.h"

namespace kalmir {

struct Editor;

// "In File xx of xx File(s) currently active.", each number two characters wide.
std::string files_active_message(int current, int count);

inline constexpr std::string_view only_one_file = "Only one file in memory.";
inline constexpr std::string_view must_delete_a_file =
    "Must delete a current file before adding new one.";
inline constexpr std::string_view not_while_header_footer =
    "Request not permitted when editing Header or Footer.";
inline constexpr std::string_view file_already_active =
    "File already active - edit another copy?  Press (Y/N)";
inline constexpr std::string_view press_a_letter_key = "Press a letter key to continue ...";

// Before the current file stops being current: a mark begun but not completed is completed
// at the cursor, a box, erase or fill mark is dropped.
void leave_current_file(Editor& ed);
// Makes file `index` (from 0) current: its window kept within the file, a line added to a
// file of fewer than three records, the screen redrawn; `announce` shows which file it is.
void make_file_current(Editor& ed, int index, bool announce);

// Shift F1 and Ctrl F1: the next and the previous file, wrapping around.
void next_file(Editor& ed);
void previous_file(Editor& ed);

// What "edit" asks for: the file, and the part of it counted in lines.
struct AddFileRequest {
    std::string name;
    std::uint16_t from = 0;             // lines skipped
    std::uint16_t count = read_to_end;  // lines read
};
// Adds a file after the last one and makes it current; a refusal ends the command with its
// message (abort_to_loop). A file that is not on the disk starts empty under its name.
void add_file(Editor& ed, const AddFileRequest& request);

// Removes the current file from memory (its mark with it); the file at the same place, or
// the new last one, becomes current. With no file left the editing session ends.
void remove_current_file(Editor& ed);

}  // namespace kalmir
