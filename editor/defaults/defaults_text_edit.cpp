// Editing the default header and footer as a file in memory, and the save and quit commands
// while one is edited.
#include "editor/defaults/defaults_text_edit.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "editor/defaults/defaults_messages.h"
#include "editor/defaults/defaults_panel.h"
#include "editor/files/loader.h"
#include "editor/files/several_files.h"
#include "editor/keys/questions.h"
#include "editor/print/header_text.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/text/byte_source.h"
#include "editor/text/stream_writer.h"

namespace kalmir {
namespace {

// The record fields of one text: its line-count byte, its byte-count word, the packed text itself,
// and the file name shown.
struct TextFields {
    dflt::Field lines, bytes, text;
    std::string_view name;
};

// Any value other than footer maps to the header fields, DefaultsText::none included.
TextFields fields_of(DefaultsText text) {
    if (text == DefaultsText::footer)
        return {dflt::footer_lines, dflt::footer_bytes, dflt::footer_text, "Footer"};
    return {dflt::header_lines, dflt::header_bytes, dflt::header_text, "Header"};
}

// The number of lines the text must have, as stored in the record's lines byte.
int required_lines(const Editor& ed, DefaultsText text) {
    return ed.defaults.byte(fields_of(text).lines);
}

// Hands the lines read to the file being opened, the last in the LineArea, before its End
// line.
class EndOfAreaSink : public RecordSink {
  public:
    explicit EndOfAreaSink(LineArea& lines) : lines_(lines) {}
    // Each record goes in just before the End line, so records keep their reading order. A failed
    // allocation marks the sink full and leaves the lines already inserted in place.
    void store(ConstRecordView record) override {
        try {
            lines_.insert_records(lines_.end() - 1, record.bytes());
        } catch (const std::bad_alloc&) {  // the system gives no more: the lines read stay
            out_of_memory_ = true;
            return;
        }
        ++count_;
    }
    bool full() const override { return out_of_memory_ || lines_.free_records() < 1; }
    std::size_t count() const { return count_; }

  private:
    LineArea& lines_;
    std::size_t count_ = 0;
    bool out_of_memory_ = false;
};

// The new file holds Start, one blank line and End. Lines read go before End, and f.end grows by
// their count. When any line was read, the blank line after Start is erased; for example, 3 lines
// read leave Start, the 3 lines and End.
void read_into_new_file(Editor& ed, std::span<const std::uint8_t> stream) {
    FileState& f = ed.cur();
    MemorySource source(stream);
    ReaderSettings settings;
    settings.buffer_bytes = ed.plan.read_buffer;
    settings.page_text_lines = ed.defaults.page_text_lines();
    settings.tab_stops = ed.tab_stops;
    EndOfAreaSink sink(ed.lines);
    read_stream(source, stream.size(), ed.geometry, settings, sink);
    f.end += static_cast<std::ptrdiff_t>(sink.count());
    if (sink.count() > 0) {  // the blank line of the empty file gives way
        ed.lines.erase(f.first + 1);
        f.end -= 1;
    }
}

// Recomputed from every open file rather than simply cleared, so it stays set while any file is a
// header or footer definition.
void update_editing_flag(Editor& ed) {
    ed.keyboard.editing_header_footer =
        std::any_of(ed.files.files.begin(), ed.files.files.end(),
                    [](const FileState& f) { return f.defaults_text != DefaultsText::none; });
}

// The definition leaves memory; the panel (or the next text to redefine) comes back.
void close_defaults_text(Editor& ed) {
    remove_current_file(ed);
    update_editing_flag(ed);
    show_function_key_line(ed);
    cursor_from_insert_toggle(ed);
    resume_defaults_panel(ed);
}

// F9 closes the file only when the text was stored. Otherwise the message from store_defaults_text
// stays and editing goes on.
void save_and_close(Editor& ed) {
    if (store_defaults_text(ed)) close_defaults_text(ed);
}

void save_and_go_on(Editor& ed) {
    if (!store_defaults_text(ed)) return;
    show_message(ed, defaults_message::save_completed);
}

// F4 is refused for a text whose line count was changed, because the record already holds the new
// count. An unmodified text closes without asking.
void quit_defaults_text(Editor& ed) {
    if (ed.cur().size_redefinition) abort_to_loop(defaults_message::cannot_quit);
    if (ed.cur().modified && !ask_sure(ed)) {
        show_function_key_line(ed);
        return;
    }
    close_defaults_text(ed);
}

// The command of `name` as registered so far, run on other files than a definition.
Command on_other_files(const CommandTable& table, std::string_view name, Command on_definition) {
    // The command registered under the same name before this one is captured as the fallback. When
    // there was none, the wrapper does nothing on other files.
    const Command* found = table.find(name);
    Command before = found ? *found : Command{};
    return [before = std::move(before), on_definition = std::move(on_definition)](Editor& ed) {
        if (ed.cur().defaults_text != DefaultsText::none) {
            on_definition(ed);
        } else if (before) {
            before(ed);
        }
    };
}

}  // namespace

std::string exact_lines_message(DefaultsText text, int lines) {
    char buffer[96];
    // The count is clamped to 0..99 for the two-digit field, and the name is always "Header" or
    // "Footer", so the sentence fits the 96-byte buffer.
    std::snprintf(buffer, sizeof buffer,
                  "You must define EXACTLY %02d lines for this %s.  (Press F9 when done.)",
                  std::clamp(lines, 0, 99), std::string(fields_of(text).name).c_str());
    return buffer;
}

bool open_defaults_text(Editor& ed, DefaultsText text, bool size_redefinition) {
    const TextFields fields = fields_of(text);
    const int lines = required_lines(ed, text);
    if (lines == 0) {
        ed.sys.console.beep();
        wait_after_message(ed, defaults_message::zero_lines);
        return false;
    }
    // The file-table and memory checks run before leave_current_file, so an abort here leaves the
    // current file as it was.
    if (static_cast<int>(ed.files.files.size()) >= FileTable::max_files)
        abort_to_loop(must_delete_a_file);
    const HeaderText stored = HeaderText::from_stored(ed.defaults.field(fields.text));
    const std::vector<std::uint8_t> stream = unpack_definition(stored.bytes());
    const auto line_ends = static_cast<std::size_t>(std::count(stream.begin(), stream.end(), '\r'));
    // For example, a stream with 3 carriage returns reserves 3 + 3 = 6 records.
    const std::size_t records = line_ends + 3;  // Start, the lines (or a blank one), End
    if (ed.lines.free_records() < records) abort_to_loop(not_enough_memory_remaining);
    try {
        ed.lines.reserve_more(records);
    } catch (const std::bad_alloc&) {
        abort_to_loop(not_enough_memory_remaining);
    }
    leave_current_file(ed);
    create_empty_file(ed, std::string(fields.name), FileOrigin::new_file);
    read_into_new_file(ed, stream);
    FileState& f = ed.cur();
    f.defaults_text = text;
    f.size_redefinition = size_redefinition;
    // Cleared after the reading, so F4 on an untouched definition closes without asking.
    f.modified = false;
    f.hscroll = 0;
    f.window_top = f.first;
    f.cursor_row = 2;
    f.set_text_column(ed.margins.left);
    ed.keyboard.editing_header_footer = true;
    make_file_current(ed, ed.files.current, false);
    show_message(ed, exact_lines_message(text, lines));
    return true;
}

void put_defaults_text(DefaultsRecord& d, DefaultsText text, std::span<const std::uint8_t> bytes) {
    const TextFields fields = fields_of(text);
    auto field = d.field(fields.text);
    // Room for end_mark is kept at the end of the field, and a longer text is cut to fit. The
    // field is zeroed first, so no bytes of an older, longer text remain.
    const std::size_t kept = std::min(bytes.size(), field.size() - end_mark.size());
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    std::copy_n(bytes.begin(), kept, field.begin());
    std::copy(end_mark.begin(), end_mark.end(), field.begin() + static_cast<std::ptrdiff_t>(kept));
    // The stored byte count excludes the end mark.
    d.set_word(fields.bytes, static_cast<std::uint16_t>(kept));
}

bool store_defaults_text(Editor& ed) {
    FileState& f = ed.cur();
    const int lines = required_lines(ed, f.defaults_text);
    // record_count includes Start and End, hence the minus 2; for example, a 3-line footer must
    // have 5 records.
    if (static_cast<int>(f.record_count()) - 2 != lines) {
        show_message(ed, exact_lines_message(f.defaults_text, lines));
        return false;
    }
    // Only the lines between Start and End are packed. An empty result means the packed form does
    // not fit.
    const auto packed = pack_definition(stream_of_records(ed.lines, f.first + 1, f.end));
    if (!packed) {
        show_message(ed, defaults_message::too_many_bytes);
        return false;
    }
    put_defaults_text(ed.defaults, f.defaults_text, packed->bytes());
    f.modified = false;
    // Cleared on success, so F4 afterwards is no longer refused.
    f.size_redefinition = false;
    return true;
}

void register_defaults_text_commands(CommandTable& table) {
    table.add("save_and_remove_file",
              on_other_files(table, "save_and_remove_file", save_and_close));
    table.add("save_file", on_other_files(table, "save_file", save_and_go_on));
    table.add("quit_file", on_other_files(table, "quit_file", quit_defaults_text));
    // Ctrl F9 is refused while any definition is open, even when another file is current, because
    // the check uses the keyboard flag rather than the current file.
    const Command* found = table.find("save_marked_area");
    table.add("save_marked_area", [before = found ? *found : Command{}](Editor& ed) {
        if (ed.keyboard.editing_header_footer) abort_to_loop(not_while_header_footer);
        if (before) before(ed);
    });
}

}  // namespace kalmir
