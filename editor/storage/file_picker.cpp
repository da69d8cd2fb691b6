// The file picker: the directory field on the command line, the list of files from screen
// row 5, and the name field for a new file.
#include "editor/storage/file_picker.h"

#include <algorithm>

#include "editor/keys/field_editor.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr int list_first_row = 5;
constexpr int list_first_col = 4;
constexpr int entries_per_row = 8;
constexpr int entry_width = 9;
constexpr int shown_name_size = 8;
// Rows from row 5 down to the last text row; a page holds 8 entries for each of those rows.
constexpr int list_rows = screen_row::last_text - list_first_row + 1;
constexpr int entries_per_page = list_rows * entries_per_row;

constexpr std::string_view new_name_prompt = "Enter new File Name";

// The command-line row as a field under a prompt; the command line is put back after it.
FieldOutcome ask_on_command_line(Editor& ed, std::string_view prompt, int width,
                                 std::string& text) {
    show_message(ed, prompt);
    FieldLayout field;
    field.row = screen_row::command;
    field.col = 1;
    field.width = width;
    const FieldOutcome outcome = edit_field(ed, field, text);
    // Editing the field writes over the command row, so the saved command text is drawn back
    // before returning, whether the field ended with Esc or not.
    draw_command_line(ed, ed.screen.command_text);
    return outcome;
}

void draw_list(Editor& ed, const std::vector<std::string>& shown, std::size_t selected) {
    clear_text_window(ed, ed.screen.text_attr);
    // The page shown is the one holding the selection: `first` is `selected` rounded down to a
    // multiple of the page size, so with a page of 80 entries, selection 85 shows entries 80 to
    // 159.
    const std::size_t first = selected / entries_per_page * entries_per_page;
    const std::size_t end = std::min(shown.size(), first + entries_per_page);
    for (std::size_t i = first; i < end; ++i) {
        const int slot = static_cast<int>(i - first);
        const int row = list_first_row + slot / entries_per_row;
        // Slot 11 lands on the second row of the list (11 / 8 = 1) at column 4 + 3 * 9 = 31.
        const int col = list_first_col + slot % entries_per_row * entry_width;
        // Only the selected entry is drawn in the field colour, which marks it as the current
        // choice.
        const std::uint8_t attr = i == selected ? ed.screen.field_attr : ed.screen.text_attr;
        put_text(ed, row, col, shown[i], attr);
    }
    // The cursor goes to the selected entry's slot, found with the same row and column arithmetic
    // as the drawing loop.
    place_cursor(ed, list_first_row + static_cast<int>(selected - first) / entries_per_row,
                 ScreenColumn{list_first_col +
                              static_cast<int>(selected - first) % entries_per_row * entry_width});
}

// Tab and Shift Tab move, F10 (or Enter) accepts; nothing after Esc.
std::optional<std::size_t> choose_entry(Editor& ed, const std::vector<std::string>& shown,
                                        std::size_t selected) {
    for (;;) {
        draw_list(ed, shown, selected);
        show_message(ed, picker_select_prompt);
        present_screen(ed);
        const platform::KeyCode k = wait_key(ed);
        if (k == platform::key::esc) return std::nullopt;
        if (k == platform::key::f10 || k == platform::key::enter) return selected;
        // Both moves wrap around the list, and `shown` must not be empty. `pick_file` keeps to
        // this because it reaches here only with files found or with "New File" in the list.
        if (k == platform::key::tab) selected = (selected + 1) % shown.size();
        // The size is added before subtracting so the unsigned index never goes below zero: with 5
        // entries, Shift Tab from 0 gives (0 + 5 - 1) % 5 = 4.
        if (k == platform::key::shift_tab) selected = (selected + shown.size() - 1) % shown.size();
    }
}

bool is_plain_name(std::string_view name) {
    // A name is accepted only with 1 to 8 characters and none of space, dot, the wildcards, drive
    // or path separators, quotes or redirection characters.
    return !name.empty() && name.size() <= shown_name_size &&
           name.find_first_of(" .*?:\\/\"<>|") == std::string_view::npos;
}

}  // namespace

std::string no_files_message(std::string_view extension) {
    return "No ." + std::string(extension) + " files found.  Press a letter key to continue..";
}

std::string picked_file_name(std::string_view path, std::string_view name,
                             std::string_view extension) {
    std::string out(path);
    // "C:" and "C:\DATA\" get no extra separator, and an empty path stays empty, so the name is
    // looked up in the current directory.
    if (!out.empty() && out.back() != ':' && out.back() != '\\') out += '\\';
    return out + std::string(name) + "." + std::string(extension);
}

std::vector<PickerEntry> picker_entries(const platform::DosFileSystem& files, std::string_view path,
                                        std::string_view extension) {
    std::vector<PickerEntry> out;
    auto found = files.find_all(picked_file_name(path, "*", extension));
    // A failed search gives the same empty list as a directory with no matching files.
    if (!found) return out;
    for (const auto& entry : found.value) {
        // A name without a dot gives `npos`, and `substr` then keeps the whole name.
        const auto dot = entry.name.rfind('.');
        std::string shown = entry.name.substr(0, dot);
        if (shown.size() > shown_name_size) shown.resize(shown_name_size);
        std::string file(path);
        // The full file name rebuilds the path with the same separator rule as `picked_file_name`,
        // then appends the name exactly as the search returned it.
        if (!file.empty() && file.back() != ':' && file.back() != '\\') file += '\\';
        out.push_back({std::move(shown), file + entry.name});
    }
    return out;
}

std::optional<PickedFile> pick_file(Editor& ed, const PickRequest& request) {
    const int width = static_cast<int>(request.path_field.size) - 1;
    PickedFile picked;
    // Only the first pass honours `request.ask_path`. Every later pass, after a "no files"
    // message, asks for the directory again so the user can change it.
    bool ask_path = request.ask_path;
    for (;;) {
        std::string path = ed.defaults.text(request.path_field);
        const std::string before = path;
        if (ask_path) {
            const FieldOutcome outcome = ask_on_command_line(ed, request.path_prompt, width, path);
            if (outcome.result == FieldResult::escape) return std::nullopt;
        }
        ask_path = true;
        // Only an edited path is written back to the defaults. The remembered name may be cleared
        // then, because it belonged to the old directory.
        if (path != before) {
            ed.defaults.set_text(request.path_field, path);
            picked.path_changed = true;
            if (request.path_change_clears_name) ed.defaults.set_text(request.name_field, "");
        }
        const auto entries = picker_entries(ed.sys.files, path, request.extension);
        // With no files and no "New File" entry there is nothing to choose, so the message is
        // shown and the loop asks for the path again.
        if (entries.empty() && !request.offer_new_file) {
            wait_after_message(ed, no_files_message(request.extension));
            continue;
        }
        std::vector<std::string> shown;
        // "New File" at index 0 moves every file one place down, and the same offset of 1 is
        // applied to the preselection and to the entry chosen.
        if (request.offer_new_file) shown.emplace_back(new_file_entry);
        for (const auto& e : entries)
            shown.push_back(e.shown);
        std::size_t selected = 0;
        const std::string preselect = ed.defaults.text(request.name_field);
        picked.preselect_found = false;
        // The first entry whose shown name equals the remembered name is preselected. An empty
        // remembered name never preselects, even if an entry's shown name is empty.
        if (auto at = std::find_if(entries.begin(), entries.end(),
                                   [&](const PickerEntry& e) { return e.shown == preselect; });
            at != entries.end() && !preselect.empty()) {
            selected =
                static_cast<std::size_t>(at - entries.begin()) + (request.offer_new_file ? 1 : 0);
            picked.preselect_found = true;
        }
        auto chosen = choose_entry(ed, shown, selected);
        // The list drew over the text window, so a full redraw is requested whether or not
        // something was chosen.
        ed.screen.full_redraw = true;
        if (!chosen) return std::nullopt;
        if (request.offer_new_file && *chosen == 0) {
            picked.new_file = true;
            return picked;
        }
        // Index `*chosen` counts "New File" when it is offered, so one is taken off to reach the
        // file's own entry.
        const auto& entry = entries[*chosen - (request.offer_new_file ? 1 : 0)];
        picked.shown = entry.shown;
        picked.file_name = entry.file;
        return picked;
    }
}

std::optional<std::string> ask_new_file_name(Editor& ed) {
    std::string name;
    for (;;) {
        // `name` is kept between tries, so a rejected name is shown again for editing. The loop
        // ends only on Esc or a plain name.
        const FieldOutcome outcome =
            ask_on_command_line(ed, new_name_prompt, shown_name_size, name);
        if (outcome.result == FieldResult::escape) return std::nullopt;
        if (is_plain_name(name)) return name;
    }
}

}  // namespace kalmir
