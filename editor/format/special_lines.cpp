/*
 * Inserts and removes special lines in the current file and keeps the window on the same text
 * while records shift. Single lines and begin/end pairs go below the cursor line, which
 * cursor_line finds only when the cursor is on a text row and strictly between the file's first
 * and end records. Auto-paging first deletes every Auto-Page line, then walks the file counting
 * text lines outside definitions and inserts an Auto-Page line after each full page. The reference
 * of a User-Page line is edited in a four-column field and read back through parse_page_reference.
 */
#include "editor/format/special_lines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "editor/keys/field_editor.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"

namespace kalmir {
namespace {

using T = SpecialLineType;

// The cursor line, when the cursor stands in the text window on a line of the file.
std::optional<RecordIndex> cursor_line(const Editor& ed) {
    const FileState& f = ed.cur();
    // Rows outside the text window have no cursor line.
    if (f.cursor_row < screen_row::first_text || f.cursor_row > screen_row::last_text)
        return std::nullopt;
    const RecordIndex at = f.cursor_record();
    if (at <= f.first || at >= f.end) return std::nullopt;
    return at;
}

// Keeps the window on the same lines when a line at `at` was inserted (+1) or removed (-1).
void follow_line_change(Editor& ed, RecordIndex at, int delta) {
    FileState& f = ed.cur();
    // Only a change above the window's top line moves it. Inserting at 50 with window_top 60 makes
    // it 61, so the same text stays on screen. A change at or below the top leaves window_top as
    // it is, and it is never pulled above f.first.
    if (at < f.window_top) f.window_top += delta;
    f.window_top = std::max(f.window_top, f.first);
}

// Deletes the line at `at` as F5 would, keeping the window on the lines it showed.
void remove_line(Editor& ed, RecordIndex at) {
    delete_line(ed, at);
    follow_line_change(ed, at, -1);
}

// Inserts a special line of `type` after `below`.
RecordIndex add_special_after(Editor& ed, RecordIndex below, T type) {
    // follow_line_change gets the new line's own index, so a line inserted above the window shifts
    // the window down by one.
    const RecordIndex at = insert_line_below(ed, below);
    make_special(ed.lines[at], type);
    follow_line_change(ed, at, +1);
    return at;
}

// These are the ends of the four regions whose begin types definition_end knows; end_no_reformat
// is not among them.
bool is_region_end(T type) {
    return type == T::end_header || type == T::end_footer || type == T::end_mail_merge ||
           type == T::end_no_print;
}

// A line the page count counts, given whether it stands inside a definition.
bool counted(ConstRecordView r, bool in_region) {
    // Only plain text lines that lie outside a definition and are not mail-merge command lines
    // fill a page.
    return r.type() == T::text && !in_region && !is_mail_merge_command_line(r);
}

// Inserts a pair of special lines (the begin line first) below the cursor line.
void insert_pair(Editor& ed, T begin, T end) {
    const auto at = cursor_line(ed);
    if (!at) return;
    // Room is claimed for both lines before the first one is inserted.
    ensure_room(ed, 2 * static_cast<std::size_t>(ed.geometry.record_paragraphs()));
    const RecordIndex first = add_special_after(ed, *at, begin);
    // The end line goes below the begin line just inserted, so the pair sits begin-then-end
    // directly under the cursor line.
    add_special_after(ed, first, end);
    redraw_window(ed);
}

void insert_single(Editor& ed, T type) {
    // This check keeps the line from falling back to the file's first record, as
    // insert_special_line does without a cursor line.
    if (!cursor_line(ed)) return;
    insert_special_line(ed, type);
    redraw_window(ed);
}

// Alt %: a four-character entry over the reference of the User-Page line under the cursor.
void set_page_reference(Editor& ed) {
    const auto at = cursor_line(ed);
    if (!at || ed.lines[*at].type() != T::user_page)
        abort_to_loop(special_message::not_on_user_page);
    FileState& f = ed.cur();
    const RecordView r = ed.lines[*at];
    const std::string_view label = "User-Page ";
    // The line's text holds its picture, and the reference begins right after the label. With the
    // label found at offset 0, the column is 0 + 1 + 10 = 11. When the label is not found, the
    // column is 11 as well.
    const std::string_view picture(reinterpret_cast<const char*>(r.text().data()), r.text().size());
    const std::size_t found = picture.find(label);
    const int column = static_cast<int>(found == std::string_view::npos ? 0 : found) + 1 +
                       static_cast<int>(label.size());
    show_message(ed, special_message::page_reference_prompt);
    FieldLayout layout;
    layout.row = f.cursor_row;
    // The field's screen column is the text column less the horizontal scroll, clamped to
    // 1..window_columns-3 so the four columns stay inside the window.
    layout.col = std::clamp(column - f.hscroll, 1, window_columns - 3);
    layout.width = 4;
    std::string entry = user_page_reference(r);
    while (!entry.empty() && entry.back() == ' ')
        entry.pop_back();
    const FieldOutcome done = edit_field(ed, layout, entry);
    // Accepting or moving to the next field both count as an entry; any other result leaves the
    // line untouched. An unchanged parse also writes nothing and does not set modified.
    if (done.result == FieldResult::accepted || done.result == FieldResult::next) {
        PageReference ref;
        const ReferenceEntry parsed = parse_page_reference(entry, ref);
        if (parsed == ReferenceEntry::invalid) {
            // The row is redrawn first to clear the field before the abort.
            draw_row(ed, f.cursor_row);
            show_function_key_line(ed);  // the prompt is gone; the refusal is a new message
            abort_to_loop(special_message::cannot_interpret_page);
        }
        if (parsed == ReferenceEntry::valid) {
            r.set_page(ref.kind, ref.number);
            draw_special_picture(r);
            f.modified = true;
        }
    }
    draw_row(ed, f.cursor_row);
    show_function_key_line(ed);
}

}  // namespace

bool is_mail_merge_command_line(ConstRecordView r) {
    // Example: "  .GROUP 1" has its first dot at 2, then "gr", so it is a command line. Only the
    // first period counts, and it needs two more bytes after it: "3.5 .if" reads "5 " and fails.
    static constexpr std::array<std::string_view, 5> commands{"if", "gr", "eg", "la", "el"};
    const std::string_view text = r.text_view();
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos || dot + 2 >= text.size()) return false;
    std::string two;
    for (std::size_t i = dot + 1; i <= dot + 2; ++i)
        two += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return std::find(commands.begin(), commands.end(), two) != commands.end();
}

std::optional<SpecialLineType> definition_end(SpecialLineType type) {
    switch (type) {
        case T::begin_header:
            return T::end_header;
        case T::begin_footer:
            return T::end_footer;
        case T::begin_mail_merge:
            return T::end_mail_merge;
        case T::begin_no_print:
            return T::end_no_print;
        default:
            return std::nullopt;
    }
}

RecordIndex insert_special_line(Editor& ed, SpecialLineType type) {
    const auto at = cursor_line(ed);
    // Without a cursor line, the new line goes right after the file's first record.
    return add_special_after(ed, at.value_or(ed.cur().first), type);
}

int delete_auto_pages(Editor& ed) {
    int removed = 0;
    // After a removal i stays where it is because the following line moves into index i. cur().end
    // is read on each pass as the file shrinks.
    RecordIndex i = ed.cur().first + 1;
    while (i < ed.cur().end) {
        if (ed.lines[i].type() == T::auto_page) {
            remove_line(ed, i);  // the next line has taken its place
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

void insert_auto_pages(Editor& ed) {
    // Old Auto-Page lines go first so the count starts from plain text and no page gets two lines.
    delete_auto_pages(ed);
    show_message(ed, special_message::inserting_auto_pages);
    // At least 1, so neither the division nor the countdown works with zero.
    const int page = std::max<int>(ed.defaults.page_text_lines(), 1);
    // Room for one page line per page of the file's lines, counted before anything moves.
    const std::size_t lines = ed.cur().record_count() - 2;
    // Example: 1000 lines at 54 counted lines a page need 1000 / 54 = 18 free records.
    if (ed.lines.free_records() < lines / static_cast<std::size_t>(page))
        abort_to_loop(not_enough_memory_remaining);
    int countdown = page;
    bool in_region = false;
    // cur().end is read on each pass because every insert moves it one further.
    for (RecordIndex i = ed.cur().first + 1; i < ed.cur().end; ++i) {
        const ConstRecordView r = ed.lines[i];
        const T type = r.type();
        if (type == T::user_page) {
            countdown = page;  // a user page ends the page
        } else if (definition_end(type)) {
            in_region = true;
        } else if (is_region_end(type)) {
            in_region = false;
        } else if (counted(r, in_region) && --countdown == 0) {
            countdown = page;
            // a User-Page line right after a full page ends that page itself
            if (ed.lines[i + 1].type() != T::user_page) i = add_special_after(ed, i, T::auto_page);
        }
    }
    redraw_window(ed);
    set_message_counter(ed, 0);  // the progress message is replaced, not aged
    show_message(ed, special_message::auto_pages_inserted);
}

ReferenceEntry parse_page_reference(std::string_view entry, PageReference& out) {
    std::size_t i = 0;
    // At most five leading blanks are skipped. A sixth stays in the entry and fails the digit
    // test, unless the entry is all blanks, which trims to empty.
    while (i < entry.size() && i < 5 && entry[i] == ' ')
        ++i;
    entry.remove_prefix(i);
    while (!entry.empty() && entry.back() == ' ')
        entry.remove_suffix(1);
    if (entry.empty()) return ReferenceEntry::unchanged;
    PageReference ref;
    ref.kind = page_absolute;
    // A leading + marks a relative page, and + alone changes nothing.
    if (entry.front() == '+') {
        ref.kind = page_relative;
        entry.remove_prefix(1);
        if (entry.empty()) return ReferenceEntry::unchanged;
    }
    std::uint16_t number = 0;
    for (char c : entry) {
        if (c < '0' || c > '9') return ReferenceEntry::invalid;
        // Digits build up in 16 bits and wrap: 6553 * 10 + 6 gives 65536, which becomes 0.
        number = static_cast<std::uint16_t>(number * 10 + (c - '0'));
    }
    ref.number = number;
    // out is written only for a valid entry; unchanged and invalid leave it as it was.
    out = ref;
    return ReferenceEntry::valid;
}

void register_special_line_commands(CommandTable& table) {
    table.add("insert_auto_pages", insert_auto_pages);
    // Unlike insert_auto_pages, which calls delete_auto_pages silently first, Ctrl D redraws the
    // window and reports the deletion.
    table.add("delete_auto_pages", [](Editor& ed) {
        delete_auto_pages(ed);
        redraw_window(ed);
        show_message(ed, special_message::auto_pages_deleted);
    });
    table.add("user_page_line", [](Editor& ed) { insert_single(ed, T::user_page); });
    table.add("set_page_reference", set_page_reference);
    table.add("insert_begin_no_reformat",
              [](Editor& ed) { insert_single(ed, T::begin_no_reformat); });
    table.add("insert_end_no_reformat", [](Editor& ed) { insert_single(ed, T::end_no_reformat); });
    table.add("insert_header_definition",
              [](Editor& ed) { insert_pair(ed, T::begin_header, T::end_header); });
    table.add("insert_footer_definition",
              [](Editor& ed) { insert_pair(ed, T::begin_footer, T::end_footer); });
    table.add("insert_paragraph_marker",
              [](Editor& ed) { insert_single(ed, T::paragraph_marker); });
    table.add("insert_no_print_definition",
              [](Editor& ed) { insert_pair(ed, T::begin_no_print, T::end_no_print); });
}

}  // namespace kalmir
