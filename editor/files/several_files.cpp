// Several files in memory: switching, adding and removing files in the file table. The
// table's entries always hold their files' places (every insertion and deletion moves the
// later files), so a switch only changes which entry is current.
#include "editor/files/several_files.h"

#include <algorithm>
#include <cstdio>

#include "editor/files/file_names.h"
#include "editor/files/loader.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::string_view cannot_find_file = "Cannot find specified file ...";
constexpr std::string_view empty_file = "Empty file.";

bool mark_in(const MarkedArea& mark, const FileState& f) {
    // The mark's start must lie strictly between the file's first record and its end, so a start
    // on either bound counts as outside the file.
    return mark.active() && mark.start.record > f.first && mark.start.record < f.end;
}

bool name_in_table(const Editor& ed, std::string_view name) {
    return std::any_of(ed.files.files.begin(), ed.files.files.end(),
                       [name](const FileState& f) { return f.name == name; });
}

// The window of a file whose end moved up shows the file's last screen (not before Start).
void keep_window_in_file(FileState& f) {
    // The window still fits when its last text row, window_top + text_rows - 1, is at or above
    // end. With text_rows 20, first 100 and end 150 the top becomes 131; with end 110 the file is
    // shorter than a screen and the top becomes first.
    if (f.window_top + (text_rows - 1) <= f.end) return;
    f.window_top = f.end - f.first > text_rows - 1 ? f.end - (text_rows - 1) : f.first;
    // The clamp keeps the cursor on a row between the window top and end.
    f.cursor_row = std::clamp(f.cursor_row, 1, static_cast<int>(f.end - f.window_top));
}

void switch_by(Editor& ed, int step) {
    const int count = static_cast<int>(ed.files.files.size());
    // abort_to_loop ends the command, so with one file nothing is left or switched.
    if (count == 1) abort_to_loop(only_one_file);
    leave_current_file(ed);
    // Adding count before the modulo keeps a step of -1 from index 0 non-negative: with 3 files,
    // (0 - 1 + 3) % 3 = 2, the last file.
    make_file_current(ed, (ed.files.current + step + count) % count, true);
}

// The message of a file "edit" could not read; empty when it was read.
std::string add_loaded_file(Editor& ed, const AddFileRequest& request) {
    // Each refusal ends the command. A name not on the disk gets an empty file, and the note
    // replaces the announcement.
    switch (check_file_spec(ed.sys.files, request.name)) {
        case SpecCheck::illegal_drive:
            abort_to_loop("Illegal drive specified");
        case SpecCheck::cannot_access:
            abort_to_loop(cannot_access_message(ed.sys.files, request.name));
        case SpecCheck::no_path:
            abort_to_loop("Specified path not found");
        case SpecCheck::directory:
            abort_to_loop(dos_error_message(platform::DosError::access_denied));
        case SpecCheck::new_file:
            create_empty_file(ed, request.name, FileOrigin::new_file);
            return std::string(cannot_find_file);
        case SpecCheck::exists:
            break;
    }
    LoadRequest load;
    load.name = request.name;
    load.from = request.from;
    load.for_count = request.count;
    // An unchanged table size means load_file added no entry, and its status message then ends the
    // command.
    const std::size_t files_before = ed.files.files.size();
    const LoadResult r = load_file(ed, load);
    if (ed.files.files.size() == files_before) abort_to_loop(load_status_message(r));
    // A too-large load still added its file, so its status message becomes the note shown after
    // the switch.
    if (r.status == LoadStatus::too_large) return load_status_message(r);
    // A file counts as empty only after a clean load with no records and no paragraphs read.
    if (r.records == 0 && r.status == LoadStatus::ok && r.paragraphs_read == 0)
        return std::string(empty_file);
    return {};
}

}  // namespace

std::string files_active_message(int current, int count) {
    char text[64];
    std::snprintf(text, sizeof text, "In File %2d of %2d File(s) currently active.", current,
                  count);
    return text;
}

void leave_current_file(Editor& ed) {
    // With no files there is no current file whose mark or status could be touched.
    if (ed.files.empty()) return;
    MarkedArea& mark = ed.mark;
    if (mark.active()) {
        switch (mark.type) {
            case MarkType::box:
            case MarkType::erase:
            case MarkType::fill:
                mark.clear();
                break;
            default:
                // both ends were set by the first mark: the area is that one place
                if (mark_in(mark, ed.cur())) mark.complete = true;
                break;
        }
    }
    if (ed.screen.active) show_status(ed);
}

void make_file_current(Editor& ed, int index, bool announce) {
    ed.files.current = index;
    FileState& f = ed.cur();
    keep_window_in_file(f);
    // A file of fewer than three records gets a blank record after its first one. Every later
    // file, and a mark starting after that first record, move down by one, so all indices still
    // point at the same records.
    if (f.record_count() < 3) {
        ed.lines.insert_blank(f.first + 1);
        f.end += 1;
        ed.files.shift_after(index, 1);
        if (ed.mark.active() && ed.mark.start.record > f.first) {
            ed.mark.start.record += 1;
            ed.mark.end.record += 1;
        }
    }
    // The cursor keeps to row 1 or below and to a column between the left margin and the last
    // cursor column.
    if (f.cursor_row < 1) f.cursor_row = 1;
    f.set_text_column(std::clamp(f.text_column(), ed.margins.left, last_cursor_column(ed)));
    // Without an active screen the state is set but nothing is drawn or announced.
    if (!ed.screen.active) return;
    redraw_screen(ed);
    if (announce)
        show_message(ed, files_active_message(index + 1, static_cast<int>(ed.files.files.size())));
}

void next_file(Editor& ed) {
    if (ed.keyboard.editing_header_footer) abort_to_loop(not_while_header_footer);
    switch_by(ed, 1);
}

void previous_file(Editor& ed) {
    switch_by(ed, -1);
}

void add_file(Editor& ed, const AddFileRequest& request) {
    // All these checks run before leaving the current file, so a refusal here leaves the mark and
    // the current file as they were.
    if (static_cast<int>(ed.files.files.size()) >= FileTable::max_files)
        abort_to_loop(must_delete_a_file);
    if (ed.keyboard.editing_header_footer) abort_to_loop(not_while_header_footer);
    if (ed.lines.free_records() < 3) abort_to_loop(not_enough_memory_remaining);
    if (!is_valid_file_name(request.name))
        abort_to_loop(dos_error_message(platform::DosError::access_denied));
    // For a name already in the table the editor beeps and asks. Declining restores the function
    // key line and returns with nothing changed.
    if (name_in_table(ed, request.name)) {
        ed.sys.console.beep();
        if (!ask_sure(ed, file_already_active)) {
            show_function_key_line(ed);
            return;
        }
    }
    // The current index is kept so that an abort during loading restores it before the exception
    // goes on. The changes leave_current_file made to the mark stay.
    const int before = ed.files.current;
    leave_current_file(ed);
    std::string note;
    try {
        note = add_loaded_file(ed, request);
    } catch (const AbortToLoop&) {
        ed.files.current = before;
        throw;
    }
    // add_loaded_file leaves the new file current. Its view is reset: unmodified, no horizontal
    // scroll, the top at its first record, the cursor on row 2 at the left margin.
    FileState& f = ed.cur();
    f.modified = false;
    f.hscroll = 0;
    f.window_top = f.first;
    f.cursor_row = 2;
    f.set_text_column(ed.margins.left);
    // The file is announced only when there is no note, so the note is not overwritten.
    make_file_current(ed, ed.files.current, note.empty());
    if (!note.empty()) show_message(ed, note);
}

void remove_current_file(Editor& ed) {
    const int index = ed.files.current;
    // The entry is copied because it is erased from the table below.
    const FileState gone = ed.cur();
    if (mark_in(ed.mark, gone)) ed.mark.clear();
    // Its records are erased, and every later file and any mark past its end move up by that
    // count.
    const std::size_t count = gone.record_count();
    ed.lines.erase(gone.first, count);
    const auto delta = -static_cast<std::ptrdiff_t>(count);
    ed.files.shift_after(index, delta);
    if (ed.mark.active() && ed.mark.start.record > gone.end) {
        ed.mark.start.record += delta;
        ed.mark.end.record += delta;
    }
    ed.files.files.erase(ed.files.files.begin() + index);
    // Removing the last file ends the session by throwing EndEditLoop.
    if (ed.files.files.empty()) throw EndEditLoop{};
    // The file that moved into the erased place becomes current, or the new last one when the
    // removed file was last: removing index 2 of 3 gives index 1.
    make_file_current(ed, std::min(index, static_cast<int>(ed.files.files.size()) - 1), false);
}

}  // namespace kalmir
