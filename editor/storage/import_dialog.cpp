// The import dialog: database, header, form, index scan, the record question and the lines
// inserted at the cursor.
#include "editor/storage/import_dialog.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "editor/blocks/area_edits.h"
#include "editor/keys/field_editor.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"
#include "editor/storage/database_import.h"
#include "editor/storage/file_picker.h"

namespace kalmir {
namespace {

constexpr int form_item_width = 37;
constexpr int form_first_col = 3;
constexpr int form_entry_max = 20;
constexpr std::size_t header_limit = 1 << 20;     // no header of a database is near this
constexpr std::size_t index_piece_limit = 61440;  // whole entries per read
constexpr std::uint8_t half_block = 0xDE;
constexpr std::string_view unknown = "?";

struct Database {
    ImportHeader header;
    std::string base;  // the file name without its extension
};

// Fields are laid out two to a row. Field 5 sits on the third text row with its entry at column 3
// + 37 + 12 + 1 = 53, and field 4 has its entry at column 16.
int form_row(int i) {
    return screen_row::first_text + i / 2;
}
int form_col(int i) {
    return form_first_col + (i % 2) * form_item_width + import_name_size + 1;
}
int entry_width(const ImportHeader& h, int i) {
    // A field of length 0 still gets one column, and a 35-character field is edited in 20.
    return std::clamp(h.lengths[static_cast<std::size_t>(i)], 1, form_entry_max);
}
int form_fields(const ImportHeader& h) {
    // Only the first 42 fields appear in the form, so fields beyond them are never matched against
    // or flagged here.
    return std::min(static_cast<int>(h.names.size()), import_form_fields);
}

// The form's names, right-aligned in their 12 characters, and the entries (or values).
void draw_form(Editor& ed, const ImportHeader& h, const std::vector<std::string>& entries,
               bool values) {
    clear_text_window(ed, ed.screen.text_attr);
    for (int i = 0; i < form_fields(h); ++i) {
        std::string name = h.names[static_cast<std::size_t>(i)];
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        // Trailing spaces are cut and the name is padded on the left, so a short name ends right
        // before the column left free in front of its entry.
        name.insert(0, static_cast<std::size_t>(import_name_size) - name.size(), ' ');
        const int col = form_col(i);
        put_text(ed, form_row(i), col - import_name_size - 1, name, ed.screen.text_attr);
        if (values) put_chars(ed, form_row(i), col - 1, half_block, 1, ed.screen.text_attr);
        std::string entry = entries[static_cast<std::size_t>(i)];
        // The entry is padded or cut to its width so the whole entry area is written over.
        entry.resize(static_cast<std::size_t>(entry_width(h, i)), ' ');
        put_text(ed, form_row(i), col, entry, values ? ed.screen.text_attr : ed.screen.field_attr);
    }
}

// The form edited field by field; false after Esc.
bool edit_form(Editor& ed, const ImportHeader& h, std::vector<std::string>& entries,
               std::string_view prompt) {
    draw_form(ed, h, entries, false);
    show_message(ed, prompt);
    int i = 0;
    for (;;) {
        FieldLayout field;
        field.row = form_row(i);
        field.col = form_col(i);
        field.width = entry_width(h, i);
        field.mode = FieldMode::panel;
        const FieldOutcome outcome = edit_field(ed, field, entries[static_cast<std::size_t>(i)]);
        // `n` is at least 1, because a header with no field is never returned. The modulo wrap
        // then moves from the last field to the first, and Previous from the first to the last.
        const int n = form_fields(h);
        switch (outcome.result) {
            case FieldResult::escape:
                return false;
            case FieldResult::accepted:
                return true;
            case FieldResult::previous:
                i = (i + n - 1) % n;
                break;
            // Any result other than Esc, F10 or Previous moves on to the next field.
            default:
                i = (i + 1) % n;
                break;
        }
    }
}

std::optional<std::vector<std::uint8_t>> read_whole(Editor& ed, const std::string& name) {
    auto opened = ed.sys.files.open(name, platform::OpenMode::read);
    if (!opened) return std::nullopt;
    // At most `header_limit` bytes are read, and the buffer is shrunk to the count actually read.
    // An open or read failure gives nothing, which the caller reports as an unreadable header.
    std::vector<std::uint8_t> bytes(header_limit);
    auto got = opened.value.read(bytes);
    if (!got) return std::nullopt;
    bytes.resize(got.value);
    return bytes;
}

// The lines at the cursor: the cursor line split there first, as a block copy at the cursor
// does; nothing is marked afterwards.
void insert_at_cursor(Editor& ed, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    FileState& f = ed.cur();
    const RecordIndex line = f.cursor_record();
    // One line more than the count is reserved, for the line the split creates.
    ensure_room_for_lines(ed, lines.size() + 1);
    RecordIndex at = line;
    // A special line is not split; the lines go in at its own position instead.
    if (!ed.lines[line].is_special()) {
        split_line_at(ed, line, f.text_column());
        at = line + 1;
    }
    insert_blank_lines(ed, at, lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        RecordView r = ed.lines[at + static_cast<std::ptrdiff_t>(k)];
        make_blank(r);
        const auto& text = lines[k];
        // Each line is copied into a blank record and cut to the record's text width, then the
        // text length is recomputed from what was written.
        std::copy_n(text.begin(), std::min(text.size(), r.text().size()), r.text().begin());
        recompute_text_length(r);
    }
    // The insert shifts line positions, so any mark is dropped rather than left pointing at other
    // lines.
    ed.mark.clear();
    ed.cur().modified = true;
}

enum class Answer { yes, keep, no, quit };

Answer ask_record(Editor& ed) {
    for (;;) {
        show_message(ed, import_text::record_question);
        present_screen(ed);
        const platform::KeyCode k = wait_key(ed);
        if (k == platform::key::esc) return Answer::quit;
        if (is_yes_key(k)) return Answer::yes;
        if (is_no_key(k)) return Answer::no;
        if (std::toupper(platform::char_of(k)) == 'K') return Answer::keep;
    }
}

enum class ScanEnd { done, back_to_list };

// The index scanned for records that match; a record the user takes is inserted.
ScanEnd scan(Editor& ed, const Database& db, const std::vector<MatchValue>& matches) {
    auto& files = ed.sys.files;
    auto index = files.open(files.match_case(db.base + ".INX"), platform::OpenMode::read);
    if (!index) {
        wait_after_message(ed, no_files_message("INX"));
        return ScanEnd::back_to_list;
    }
    auto data = files.open(files.match_case(db.base + ".DTA"), platform::OpenMode::read);
    if (!data) {
        wait_after_message(ed, no_files_message("DTA"));
        return ScanEnd::back_to_list;
    }
    const auto entry_size = static_cast<std::size_t>(db.header.entry_size());
    const auto record_size = static_cast<std::size_t>(db.header.record_size);
    // The piece holds only whole entries. With 10 fields an entry is 22 bytes, and 61440 / 22 =
    // 2792 entries make 61424 bytes. The `max` keeps at least one entry when a single entry is
    // larger than the limit.
    std::vector<std::uint8_t> piece(std::max<std::size_t>(1, index_piece_limit / entry_size) *
                                    entry_size);
    std::vector<std::uint8_t> record(record_size);
    std::uint64_t piece_start = 0;
    for (;;) {
        if (!index.value.seek(piece_start)) break;
        auto got = index.value.read(piece);
        // The scan ends on a failed seek or read, or when less than one entry is left at the end
        // of the index.
        if (!got || got.value < entry_size) break;
        // A partial entry at the end of a piece is dropped here. Because `piece_start` moves on
        // only by `whole`, that entry is read again from its start with the next piece.
        const std::size_t whole = got.value / entry_size * entry_size;
        for (std::size_t at = 0; at < whole; at += entry_size) {
            const std::span<const std::uint8_t> entry(piece.data() + at, entry_size);
            // Entries whose first byte is '/' are skipped before any matching is done.
            if (entry[0] == '/' || !entry_may_match(entry, matches)) continue;
            const int number = entry_record_number(entry);
            if (number < 1) continue;
            // Record numbers count from 1. Record 3 with 51-byte records starts at byte 102 of the
            // data file.
            if (!data.value.seek(static_cast<std::uint64_t>(number - 1) * record_size)) continue;
            auto read = data.value.read(record);
            if (!read || read.value < record_size) continue;  // no such record
            if (!record_matches(db.header, record, matches)) continue;
            std::vector<std::string> values;
            for (int i = 0; i < form_fields(db.header); ++i)
                values.push_back(field_text(db.header, record, i).substr(0, form_entry_max));
            draw_form(ed, db.header, values, true);
            const Answer answer = ask_record(ed);
            if (answer == Answer::quit) return ScanEnd::done;
            // Esc ends the whole import. No goes on to the next index entry. Yes or K inserts the
            // record and ends the scan.
            if (answer == Answer::no) continue;
            ed.screen.full_redraw = true;
            insert_at_cursor(
                ed, import_lines(db.header, record, ed.defaults.field(dflt::db_import_flags),
                                 answer == Answer::keep, ed.margins.left.value,
                                 ed.geometry.text_capacity));
            return ScanEnd::done;
        }
        piece_start += whole;
    }
    // This is reached only when every entry was passed over, so the user is told the index is
    // exhausted.
    wait_after_message(ed, import_text::end_of_index);
    return ScanEnd::done;
}

void run_import(Editor& ed, bool fields_only) {
    // The picker edits the database path and preselects the remembered database name. It offers no
    // "New File" entry.
    PickRequest request{dflt::db_path, import_text::path_prompt, "HDR", false, dflt::db_name};
    request.path_change_clears_name = true;
    for (;;) {
        auto picked = pick_file(ed, request);
        if (!picked) break;
        request.ask_path = true;
        // When the database chosen is not the remembered one, every import flag is reset to 1, so
        // each field starts with "?" in the form.
        if (!picked->preselect_found) {
            for (std::size_t i = 0; i < dflt::db_import_flags.size; ++i)
                ed.defaults.set_byte(dflt::db_import_flags, 1, static_cast<int>(i));
        }
        ed.defaults.set_text(dflt::db_name, picked->shown);
        Database db;
        // The index and data files are opened beside the header under this base name, with the
        // extensions ".INX" and ".DTA".
        db.base = picked->file_name.substr(0, picked->file_name.rfind('.'));
        auto bytes = read_whole(ed, picked->file_name);
        auto header = bytes ? read_import_header(*bytes) : std::nullopt;
        if (!header) {
            wait_after_message(ed, import_text::cannot_read_header);
            break;
        }
        db.header = std::move(*header);
        std::vector<std::string> entries;
        for (int i = 0; i < form_fields(db.header); ++i)
            entries.emplace_back(ed.defaults.db_import_flag(i) == 1 ? unknown : "");
        if (!edit_form(ed, db.header, entries,
                       fields_only ? import_text::fields_prompt : import_text::form_prompt))
            break;
        std::vector<MatchValue> matches;
        for (int i = 0; i < form_fields(db.header); ++i) {
            const std::string& e = entries[static_cast<std::size_t>(i)];
            // The flags are written back from the form. Any non-blank entry marks its field for
            // import, and only entries other than "?" become match values.
            ed.defaults.set_byte(dflt::db_import_flags, e.empty() ? 0 : 1, i);
            if (!e.empty() && e != unknown) matches.push_back({i, e});
        }
        if (fields_only) break;
        if (scan(ed, db, matches) == ScanEnd::done) break;
        // A missing index or data file brings back the list of databases without asking for the
        // path. The next pass sets `ask_path` again after the pick.
        request.ask_path = false;  // back to the list of databases
    }
    ed.screen.full_redraw = true;
    show_function_key_line(ed);
}

}  // namespace

void import_database(Editor& ed) {
    run_import(ed, false);
}
void choose_import_fields(Editor& ed) {
    run_import(ed, true);
}

void register_import_commands(CommandTable& table) {
    table.add("import_database", import_database);
    table.add("choose_import_fields", choose_import_fields);
}

}  // namespace kalmir
