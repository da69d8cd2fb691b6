#pragma once
// The directory-and-file picker of the defaults dialogs and the database import: the user
// edits a directory (a path field of the defaults record; empty is the current directory),
// then chooses among the files of one extension found there, shown from screen row 5 in
// rows of 8 entries of 9 characters, with Tab and Shift Tab, F10 to accept and Esc to leave.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/config/defaults_record.h"
#include "platform/dos_files.h"

namespace kalmir {

struct Editor;

inline constexpr std::string_view picker_select_prompt =
    "Select by tabbing to desired file - then press F10 (or press Esc to Exit)";
inline constexpr std::string_view new_file_entry = "New File";

// "No .KLM files found.  Press a letter key to continue.." for the extension given.
std::string no_files_message(std::string_view extension);

// The file name of a choice: the path, a backslash unless the path is empty or ends in ":"
// or "\", the name, "." and the extension.
std::string picked_file_name(std::string_view path, std::string_view name,
                             std::string_view extension);

// One file found: its name as shown (without the extension, cut at 8 characters) and the
// whole name on the disk.
struct PickerEntry {
    std::string shown;
    std::string file;
};
// The files path\*.ext, by name.
std::vector<PickerEntry> picker_entries(const platform::DosFileSystem& files, std::string_view path,
                                        std::string_view extension);

struct PickRequest {
    dflt::Field path_field;        // the directory, edited in place
    std::string_view path_prompt;  // shown while the directory is edited
    std::string_view extension;    // "KLM", "PRN", "HDR"
    bool offer_new_file = false;   // the list begins with "New File"
    dflt::Field name_field;        // the name chosen before: its entry is preselected
    bool path_change_clears_name = false;
    bool ask_path = true;  // false: straight to the list of the path as it is
};

struct PickedFile {
    bool new_file = false;  // "New File" was chosen
    std::string shown;      // the shown name of the file chosen
    std::string file_name;  // the file's name with its directory
    bool path_changed = false;
    bool preselect_found = false;  // the name chosen before was in the list
};

// The whole picker; nothing when the user left with Esc.
std::optional<PickedFile> pick_file(Editor& ed, const PickRequest& request);

// The entry field for a new name of up to 8 characters under "Enter new File Name"; nothing
// after Esc.
std::optional<std::string> ask_new_file_name(Editor& ed);

}  // namespace kalmir
