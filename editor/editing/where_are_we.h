#pragma once
// Where are we (Ctrl /): the printed line and page the cursor line will fall on, counted from
// the first text line with the page length of the defaults record, the page lines and the
// definitions (header, footer, mail merge, no print) taken into account.
#include <string>

#include "editor/state/commands.h"
#include "editor/text/line_area.h"

namespace kalmir {

struct PagePlace {
    int line = 0;
    int page = 1;
    friend bool operator==(const PagePlace&, const PagePlace&) = default;
};

// Counts the lines from `first` to `last` inclusive.
PagePlace count_page_place(const LineArea& lines, RecordIndex first, RecordIndex last,
                           int lines_per_page);

// "Cursor is on Line 00 of Page 0000": the line right-aligned in two places, the page
// left-aligned in four.
std::string page_place_message(PagePlace place);

void register_where_are_we_command(CommandTable& table);

}  // namespace kalmir
