// The help browser of the "help" instruction and of the /help option: asks where the help
// files are, lists them in the "KALMIRE Help Directory" panel, and opens the one chosen as
// one more file in memory, marked as the help file until it is quit.
#include <algorithm>
#include <string>

#include "editor/commands/command_line.h"
#include "editor/commands/command_messages.h"
#include "editor/commands/help_files.h"
#include "editor/files/loader.h"
#include "editor/keys/field_editor.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "platform/program_location.h"

namespace kalmir {
namespace {

// The directory panel: the title, the prompt, and the names in columns.
constexpr int title_row = 2;
// The names sit five to a row, 15 columns apart, from row 5 and column 3; index 7, for example,
// lands on row 5 + 7 / 5 = 6 and column 3 + (7 % 5) * 15 = 33.
constexpr int first_name_row = 5;
constexpr int name_columns = 5;
constexpr int name_width = 15;
constexpr int first_name_col = 3;
constexpr int help_path_width = 43;

// Asks where the help files are; nothing when the user leaves with Esc.
std::optional<std::string> ask_help_path(Editor& ed) {
    // The field starts out holding the default help path, and the user edits that text in place.
    std::string path = ed.defaults.help_path();
    show_message(ed, command_message::help_drive_prompt);
    FieldLayout layout;
    layout.row = screen_row::command;
    layout.col = 1;
    layout.width = help_path_width;
    const FieldOutcome out = edit_field(ed, layout, path);
    // The command line and the function-key line are redrawn over the field whether the answer was
    // accepted or not.
    draw_command_line(ed, ed.screen.command_text);
    show_function_key_line(ed);
    // Any result other than accepted, Esc included, counts as leaving without a path.
    if (out.result != FieldResult::accepted) return std::nullopt;
    return path;
}

void draw_directory(Editor& ed, const HelpListing& listing, std::size_t chosen) {
    const std::uint8_t attr = ed.screen.text_attr;
    clear_text_window(ed, attr);
    const std::string_view title = command_message::help_directory_title;
    // The title is centred: it starts at column 1 + (window_columns - title length) / 2.
    put_text(ed, title_row, 1 + (window_columns - static_cast<int>(title.size())) / 2, title,
             derive_attribute(attr, AttrCode::bright));
    for (std::size_t i = 0; i < listing.files.size(); ++i) {
        const int row = first_name_row + static_cast<int>(i) / name_columns;
        // Names whose row would fall below the last text row are not drawn.
        if (row > screen_row::last_text) break;
        const int col = first_name_col + static_cast<int>(i % name_columns) * name_width;
        const std::uint8_t a = i == chosen ? derive_attribute(attr, AttrCode::reversed) : attr;
        put_text(ed, row, col, listing.files[i], a);
        if (i == chosen) place_cursor(ed, row, ScreenColumn{col});
    }
    show_message(ed, command_message::help_select_prompt);
}

// The panel of help files; the index chosen, or nothing after Esc.
std::optional<std::size_t> choose_help_file(Editor& ed, const HelpListing& listing) {
    // This caps the choice at the names the panel can show. run_help_browser calls this only with
    // a non-empty listing, so count is at least one for the modulo steps below.
    const std::size_t count = std::min<std::size_t>(
        listing.files.size(),
        static_cast<std::size_t>(screen_row::last_text - first_name_row + 1) * name_columns);
    std::size_t chosen = 0;
    for (;;) {
        draw_directory(ed, listing, chosen);
        present_screen(ed);
        const KeyCode k = wait_key(ed);
        if (k == key::esc) return std::nullopt;
        if (k == key::f10 || k == key::enter) return chosen;
        if (k == key::tab || k == key::right) chosen = (chosen + 1) % count;
        // count is added before subtracting so the unsigned index wraps: with 12 names, left from
        // 0 gives 11.
        if (k == key::shift_tab || k == key::left) chosen = (chosen + count - 1) % count;
        // Down moves one row and stops at the last name; up moves only when a row above exists.
        if (k == key::down) chosen = std::min(chosen + name_columns, count - 1);
        if (k == key::up && chosen >= name_columns) chosen -= name_columns;
    }
}

void open_help_file(Editor& ed, const std::string& name) {
    // Opening is refused, with a message that waits for a key, when the file table is full or
    // fewer than three line records are free.
    if (static_cast<int>(ed.files.files.size()) >= FileTable::max_files ||
        ed.lines.free_records() < 3) {
        wait_after_message(ed, command_message::cannot_open_file);
        return;
    }
    LoadRequest req;
    req.name = name;
    const LoadResult r = load_file(ed, req);
    // Any load status other than these three goes on to mark the current file as the help file,
    // with the cursor on row 2 and column 1.
    if (r.status == LoadStatus::dos_error || r.status == LoadStatus::no_room ||
        r.status == LoadStatus::start_past_end) {
        wait_after_message(ed, command_message::cannot_open_file);
        return;
    }
    FileState& f = ed.cur();
    f.help_file = true;
    f.cursor_row = 2;
    f.set_text_column(TextColumn{1});
}

}  // namespace

void run_help_browser(Editor& ed) {
    // Only one help file may be open at a time, so a second browser is refused while any file
    // carries the mark.
    if (std::any_of(ed.files.files.begin(), ed.files.files.end(),
                    [](const FileState& f) { return f.help_file; }))
        abort_to_loop(command_message::help_already_active);
    const auto path = ask_help_path(ed);
    if (!path) return;
    const HelpListing listing = list_help_files(ed.sys.files, *path, platform::program_directory());
    // With no help files found, the message waits for a key, then the function-key line and the
    // screen are restored.
    if (listing.files.empty()) {
        wait_after_message(ed, command_message::cannot_open_file);
        show_function_key_line(ed);
        redraw_screen(ed);
        return;
    }
    const auto chosen = choose_help_file(ed, listing);
    // The function-key line and the screen are restored whether a file was chosen or the panel was
    // left with Esc.
    show_function_key_line(ed);
    if (chosen) open_help_file(ed, listing.path_of(listing.files[*chosen]));
    redraw_screen(ed);
}

}  // namespace kalmir
