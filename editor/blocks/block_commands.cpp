#include "editor/blocks/block_commands.h"

#include <array>
#include <string_view>

#include "editor/blocks/block_areas.h"
#include "editor/blocks/column_reformat.h"
#include "editor/blocks/line_areas.h"
#include "editor/blocks/marking.h"
#include "editor/blocks/marking_checks.h"
#include "editor/format/reformat_keys.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// The four copy and move keys. For a line area or a string the copy goes below the cursor
// line or at the cursor; for a block the same keys insert or overlay.
struct CopyKey {
    std::string_view name;
    bool at_cursor;  // Ctrl: at the cursor, or overlaying a block
    bool move;
};
constexpr std::array<CopyKey, 4> copy_keys{{
    {"move_below_cursor", false, true},   // Alt M
    {"copy_below_cursor", false, false},  // Alt C
    {"move_at_cursor", true, true},       // Ctrl M
    {"copy_at_cursor", true, false},      // Ctrl C
}};

void copy_or_move(Editor& ed, const CopyKey& key) {
    require_marked(ed);
    require_own_file(ed);
    if (ed.mark.runs_with_text())
        copy_line_area(ed, key.at_cursor, key.move);
    else
        copy_block_area(ed, key.at_cursor ? BlockForm::overlay : BlockForm::insert, key.move);
}

void delete_marked(Editor& ed) {
    require_marked(ed);
    require_own_file(ed);
    delete_marked_area(ed);
}

// Ctrl R, Ctrl J and Ctrl V: with a complete block marked, the column reformat; otherwise
// the paragraph around the cursor.
struct ParagraphKey {
    std::string_view name;
    FormatMode mode;
};
constexpr std::array<ParagraphKey, 3> paragraph_keys{{
    {"reformat_paragraph", FormatMode::refill},
    {"justify_paragraph", FormatMode::justify},
    {"centre_paragraph", FormatMode::centre},
}};

}  // namespace

void register_block_commands(CommandTable& table) {
    register_marking_commands(table);
    for (const CopyKey& key : copy_keys) {
        table.add(std::string(key.name), [key](Editor& ed) {
            if (cursor_on_text(ed)) copy_or_move(ed, key);
        });
    }
    table.add("delete_marked", on_text(delete_marked));
    for (const ParagraphKey& key : paragraph_keys) {
        table.add(std::string(key.name), [mode = key.mode](Editor& ed) {
            if (ed.mark.type == MarkType::block && ed.mark.complete)
                column_reformat(ed, mode);
            else
                reformat_paragraph_command(ed, mode);
        });
    }
}

}  // namespace kalmir
