#include "editor/editing/where_are_we.h"

#include <array>
#include <cctype>

#include "editor/editing/cursor_moves.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

using T = SpecialLineType;

// A line of the mail merge's instructions, which prints nothing: the two letters after the
// first "." of its text are one of these, in either case.
bool mail_merge_flag_line(ConstRecordView r) {
    static constexpr std::array<std::string_view, 5> flags{"if", "gr", "eg", "la", "el"};
    const std::string_view text = r.text_view();
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos || dot + 2 >= text.size()) return false;
    std::string two;
    for (std::size_t i = dot + 1; i <= dot + 2; ++i)
        two += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    for (std::string_view flag : flags)
        if (two == flag) return true;
    return false;
}

// The line type that ends a definition that a line of type `begin` opens (text: the line
// opens no definition).
T definition_end(T begin) {
    switch (begin) {
        case T::begin_header:
            return T::end_header;
        case T::begin_footer:
            return T::end_footer;
        case T::begin_mail_merge:
            return T::end_mail_merge;
        case T::begin_no_print:
            return T::end_no_print;
        default:
            return T::text;
    }
}

}  // namespace

PagePlace count_page_place(const LineArea& lines, RecordIndex first, RecordIndex last,
                           int lines_per_page) {
    PagePlace at;
    T closing = T::text;      // inside a definition: the type of the line that ends it
    bool page_ended = false;  // the last line counted was the first of a new page
    for (RecordIndex i = first; i <= last; ++i) {
        const ConstRecordView r = lines[i];
        const T type = r.type();
        if (closing != T::text) {
            if (type == closing) closing = T::text;
            continue;
        }
        if (type == T::text) {
            if (mail_merge_flag_line(r)) continue;
            page_ended = ++at.line > lines_per_page;
            if (page_ended) {
                ++at.page;
                at.line = 1;
            }
        } else if (type == T::auto_page || type == T::user_page) {
            // A page line right after a page end starts no page of its own.
            const int added = page_ended ? 0 : 1;
            if (type == T::auto_page)
                at.page += added;
            else if (r.page_kind() == page_absolute)
                at.page = r.page_number();
            else
                at.page += r.page_number() + added;
            at.line = 0;
            page_ended = false;
        } else {
            closing = definition_end(type);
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
                  const PagePlace place = count_page_place(ed.lines, f.first + 1, f.cursor_record(),
                                                           ed.defaults.page_text_lines());
                  show_message(ed, page_place_message(place));
              }));
}

}  // namespace kalmir
