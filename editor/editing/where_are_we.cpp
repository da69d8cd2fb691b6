/*
 * Works out which printed line and page the cursor line falls on by walking the records from the
 * file's first text line to the cursor line. count_page_place keeps a running line and page
 * number. It skips definition bodies and mail merge command lines, and restarts the line count at
 * page lines. page_place_message formats the result for the message line.
 */
#include "editor/editing/where_are_we.h"

#include "editor/editing/cursor_moves.h"
#include "editor/format/special_lines.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {

using T = SpecialLineType;

PagePlace count_page_place(const LineArea& lines, RecordIndex first, RecordIndex last,
                           int lines_per_page) {
    PagePlace at;
    T closing = T::text;      // inside a definition: the type of the line that ends it
    bool page_ended = false;  // the last line counted was the first of a new page
    for (RecordIndex i = first; i <= last; ++i) {
        const ConstRecordView r = lines[i];
        const T type = r.type();
        // Every line up to and including the one that ends the definition is passed over without
        // being counted.
        if (closing != T::text) {
            if (type == closing) closing = T::text;
            continue;
        }
        if (type == T::text) {
            if (is_mail_merge_command_line(r)) continue;
            page_ended = ++at.line > lines_per_page;
            if (page_ended) {
                ++at.page;
                at.line = 1;
            }
        } else if (type == T::auto_page || type == T::user_page) {
            // A page line right after a page end starts no page of its own.
            const int added = page_ended ? 0 : 1;
            // An auto page line adds a page. An absolute user page sets the number outright, and
            // any other user page adds its number on top.
            if (type == T::auto_page)
                at.page += added;
            else if (r.page_kind() == page_absolute)
                at.page = r.page_number();
            else
                at.page += r.page_number() + added;
            at.line = 0;
            page_ended = false;
        } else {
            // A type with no ending line is passed over on its own.
            closing = definition_end(type).value_or(T::text);
        }
    }
    return at;
}

std::string page_place_message(PagePlace place) {
    std::string line = std::to_string(place.line);
    if (line.size() < 2) line.insert(0, 2 - line.size(), ' ');
    std::string page = std::to_string(place.page);
    if (page.size() < 4) page.append(4 - page.size(), ' ');
    return "Cursor is on Line " + line + " of Page " + page;
}

void register_where_are_we_command(CommandTable& table) {
    table.add("where_are_we", in_text([](Editor& ed) {
                  const FileState& f = ed.cur();
                  // Counts from the record after the file's first record, its Start line, up to
                  // the cursor line inclusive.
                  const PagePlace place = count_page_place(ed.lines, f.first + 1, f.cursor_record(),
                                                           ed.defaults.page_text_lines());
                  show_message(ed, page_place_message(place));
              }));
}

}  // namespace kalmir
