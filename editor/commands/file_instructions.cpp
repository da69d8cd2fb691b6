// The instructions that bring other files in: "get", "getl" and "getp" insert part of a
// file below the cursor line, "edit" loads a file as one more file in memory, and "name"
// renames the current file.
#include <algorithm>
#include <string>

#include "editor/commands/command_line.h"
#include "editor/commands/command_messages.h"
#include "editor/files/file_names.h"
#include "editor/files/loader.h"
#include "editor/files/several_files.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

std::uint16_t clamped16(std::uint32_t n) {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(n, 0xFFFF));
}

// The part of the file a request reads: from unit i (1 the beginning), n units or to the end.
LoadRequest part_request(const instruction::FilePart& part) {
    LoadRequest req;
    req.name = part.file_spec;
    req.unit = part.unit == instruction::PartUnit::pages ? CountUnit::pages : CountUnit::lines;
    req.from = part.first > 1 ? clamped16(part.first - 1) : 0;
    if (part.count) req.for_count = std::max<std::uint16_t>(clamped16(*part.count), 1);
    return req;
}

// The file must be there and hold something.
void check_source(const Editor& ed, const std::string& name) {
    const auto found = ed.sys.files.find(name);
    if (!found || (found.value.attributes & platform::dos_attr::directory))
        abort_to_loop(command_message::cannot_find_file);
    if (found.value.size == 0) abort_to_loop(command_message::empty_file);
}

// The message of a read that kept what fitted, then the closing message (which replaces
// ".. Reading file ..." for as long as a first message stays).
void report_read(Editor& ed, const LoadResult& r) {
    set_message_counter(ed, 0);
    if (r.status == LoadStatus::start_past_end) abort_to_loop(command_message::start_past_end);
    if (r.status == LoadStatus::dos_error || r.status == LoadStatus::no_room)
        abort_to_loop(command_message::access_denied);
    if (r.status == LoadStatus::too_large) {
        ed.sys.console.beep();
        wait_after_message(ed, command_message::not_enough_memory_for_request);
        set_message_counter(ed, 0);
    }
    show_message(ed, command_message::finished_reading);
}

std::string in_file_message(const Editor& ed) {
    auto two = [](std::size_t n) {
        std::string s = std::to_string(n);
        return s.size() < 2 ? " " + s : s;
    };
    return "In File " + two(static_cast<std::size_t>(ed.files.current) + 1) + " of " +
           two(ed.files.files.size()) + " File(s) currently active.";
}

}  // namespace

void run_get(Editor& ed, const instruction::FilePart& part) {
    if (!ed.keyboard.editing_header_footer) check_source(ed, part.file_spec);
    show_message(ed, command_message::reading_file);
    present_screen(ed);
    FileState& f = ed.cur();
    LoadRequest req = part_request(part);
    req.mode = LoadMode::insert;
    req.insert_at = f.cursor_record() + 1;
    req.room_records = ed.lines.free_records();
    const LoadResult r = load_file(ed, req);
    const auto added = static_cast<std::ptrdiff_t>(r.records);
    if (added > 0) {
        // a mark below the cursor line moves down with its lines
        for (std::ptrdiff_t i = 0; i < added; ++i)
            ed.mark.record_inserted(req.insert_at);
        f.end += added;
        ed.files.shift_after(ed.files.current, added);
        f.modified = true;
        redraw_window(ed);
    }
    report_read(ed, r);
}

void run_edit(Editor& ed, const instruction::FilePart& part) {
    if (ed.keyboard.editing_header_footer) abort_to_loop(command_message::not_in_header_footer);
    if (static_cast<int>(ed.files.files.size()) >= FileTable::max_files)
        abort_to_loop(must_delete_a_file);
    if (ed.lines.free_records() < 3) abort_to_loop(not_enough_memory_remaining);
    if (!is_valid_file_name(part.file_spec)) abort_to_loop(command_message::access_denied);
    const bool active = std::any_of(ed.files.files.begin(), ed.files.files.end(),
                                    [&](const FileState& f) { return f.name == part.file_spec; });
    if (active) {
        ed.sys.console.beep();
        const bool yes = ask_yes_no(ed, file_already_active);
        show_function_key_line(ed);
        if (!yes) return;
    }
    // a begun mark is completed and a drawing mark removed, as when switching files
    leave_current_file(ed);
    const auto found = ed.sys.files.find(part.file_spec);
    std::string_view problem;
    LoadResult r;
    if (!found || (found.value.attributes & platform::dos_attr::directory)) {
        create_empty_file(ed, part.file_spec, FileOrigin::new_file);
        problem = command_message::cannot_find_file;
    } else if (found.value.size == 0) {
        create_empty_file(ed, part.file_spec, FileOrigin::new_file);
        problem = command_message::empty_file;
    } else {
        show_message(ed, command_message::reading_file);
        present_screen(ed);
        r = load_file(ed, part_request(part));
    }
    set_message_counter(ed, 0);
    // a read that failed added no file
    if (r.status == LoadStatus::start_past_end) abort_to_loop(command_message::start_past_end);
    if (r.status == LoadStatus::dos_error || r.status == LoadStatus::no_room)
        abort_to_loop(command_message::access_denied);
    FileState& f = ed.cur();
    f.cursor_row = 2;
    f.hscroll = 0;
    f.set_text_column(TextColumn{1});
    f.modified = false;
    ed.screen.full_redraw = true;
    draw_title(ed);
    redraw_window(ed);
    if (r.status == LoadStatus::too_large) {
        ed.sys.console.beep();
        wait_after_message(ed, command_message::not_enough_memory_for_request);
        set_message_counter(ed, 0);
    }
    if (!problem.empty()) abort_to_loop(problem);
    show_message(ed, in_file_message(ed));
}

void run_name(Editor& ed, std::string_view file_spec) {
    const auto first = file_spec.find_first_not_of(' ');
    const std::string name(first == std::string_view::npos ? std::string_view{}
                                                           : file_spec.substr(first));
    if (name.empty() || !is_valid_file_name(name)) abort_to_loop(command_message::access_denied);
    ed.cur().name = name;
    if (ed.cur().origin == FileOrigin::no_name) ed.cur().origin = FileOrigin::new_file;
    draw_title(ed);
}

}  // namespace kalmir
