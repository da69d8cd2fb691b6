#pragma once
// Paging and the special lines: inserting special lines below the cursor line (page lines,
// the bounds of no-reformat regions and of header, footer and no-print definitions,
// paragraph markers), placing and removing automatic page lines (Ctrl P, Ctrl D) and
// setting the page reference of a User-Page line (Alt %).
#include <optional>
#include <string_view>

#include "editor/state/commands.h"
#include "editor/text/line_area.h"
#include "editor/text/line_record.h"

namespace kalmir {

struct Editor;

namespace special_message {
inline constexpr std::string_view auto_pages_deleted = "Auto-Paging lines deleted.";
inline constexpr std::string_view inserting_auto_pages = "Inserting Auto-Paging lines ...";
inline constexpr std::string_view auto_pages_inserted = "Auto-Paging lines have been inserted.";
inline constexpr std::string_view not_on_user_page = "Cursor must be on USER PAGE line";
inline constexpr std::string_view page_reference_prompt =
    "Type Page No. or +Rel Page No and press Enter (Esc=>Exit page ref mode)";
inline constexpr std::string_view cannot_interpret_page = "Cannot interpret page number ..";
}  // namespace special_message

// A line of mail-merge commands (.IF, .GROUP, .EGROUP, .LABEL, .ELABEL): the two letters
// after the first period of its text are if, gr, eg, la or el, in either case.
bool is_mail_merge_command_line(ConstRecordView r);

// The line type that closes a definition opened by `type` (header, footer, mail merge, no
// print); nothing for any other type.
std::optional<SpecialLineType> definition_end(SpecialLineType type);

// Inserts a blank line below the cursor line and makes it a special line of `type`; the
// cursor stays where it is. Returns the new record.
RecordIndex insert_special_line(Editor& ed, SpecialLineType type);

// Ctrl D: removes every Auto-Page line of the current file; returns how many.
int delete_auto_pages(Editor& ed);
// Ctrl P: removes the Auto-Page lines, then places new ones after every full page of
// counted lines (a User-Page line starts a new page).
void insert_auto_pages(Editor& ed);

// The reference typed for a User-Page line: "+3" relative, "12" absolute (up to five
// leading blanks skipped, larger numbers wrap at 16 bits). Nothing when the entry leaves the
// reference as it was (empty, or "+" alone); `invalid` when it is not a number.
struct PageReference {
    std::uint8_t kind = page_relative;
    std::uint16_t number = 0;
};
enum class ReferenceEntry { unchanged, valid, invalid };
ReferenceEntry parse_page_reference(std::string_view entry, PageReference& out);

void register_special_line_commands(CommandTable& table);

}  // namespace kalmir
