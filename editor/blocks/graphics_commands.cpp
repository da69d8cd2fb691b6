// The character-graphics commands: the marked rectangle drawn, erased or filled, the box
// definition and the fill character chosen from their panels.
#include "editor/blocks/graphics_commands.h"

#include <algorithm>

#include "editor/blocks/block_rect.h"
#include "editor/blocks/block_steps.h"
#include "editor/blocks/box_drawing.h"
#include "editor/blocks/chart_panel.h"
#include "editor/blocks/marking_checks.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// The first nine bytes of the box-characters default field are the box definition;
// define_box_command writes the edited set back into the same bytes.
BoxDefinition box_of(const Editor& ed) {
    return BoxDefinition::from_record(
        std::span<const std::uint8_t, 9>(ed.defaults.field(dflt::box_chars).first<9>()));
}

}  // namespace

void draw_on_rectangle(Editor& ed, const BlockRect& rect) {
    // Lines are saved only once the drawing is certain. For a line, Esc on the chart returns
    // before anything is saved or the marking is ended.
    if (is_box(rect)) {
        save_first_lines(ed, rect.first, rect.last());
        draw_box(ed.lines, rect, box_of(ed));
    } else {
        const auto line_char = choose_line_character(ed);
        if (!line_char) return;
        save_first_lines(ed, rect.first, rect.last());
        draw_line(ed.lines, rect, *line_char);
    }
    block_work_done(ed);
}

void erase_on_rectangle(Editor& ed, const BlockRect& rect) {
    save_first_lines(ed, rect.first, rect.last());
    erase_drawing(ed.lines, rect);
    block_work_done(ed);
}

void fill_rectangle(Editor& ed, const BlockRect& rect) {
    save_first_lines(ed, rect.first, rect.last());
    fill_block(ed.lines, rect, ed.defaults.fill_char());
    block_work_done(ed);
}

void define_box_command(Editor& ed) {
    const BoxDefinition box = edit_box_definition(ed, box_of(ed));
    // The panel's result is always written back, so the value it returns decides whether the field
    // changes.
    std::ranges::copy(box.chars, ed.defaults.field(dflt::box_chars).begin());
}

void get_fill_character_command(Editor& ed) {
    // Esc on the chart yields no value; the fill character and the indicator stay as they were.
    if (const auto c = choose_fill_character(ed)) {
        ed.defaults.set_byte(dflt::fill_char, *c);
        show_indicator(ed, Indicator::fill);
    }
}

void graphics_area_complete(Editor& ed) {
    // The shape and file checks run before the dispatch, so a failing area ends the command here.
    // A mark of any other kind passes the checks and does nothing.
    const BlockRect rect = require_block_shape(ed);
    switch (ed.mark.type) {
        case MarkType::box:
            draw_on_rectangle(ed, rect);
            break;
        case MarkType::erase:
            erase_on_rectangle(ed, rect);
            break;
        case MarkType::fill:
            fill_rectangle(ed, rect);
            break;
        default:
            break;
    }
}

void register_graphics_commands(CommandTable& table) {
    // These keys and the completion of an immediate mark share the same three routines; the keys
    // act on whatever rectangle is marked, of any drawing kind or not.
    table.add("draw_box", [](Editor& ed) { draw_on_rectangle(ed, require_block_shape(ed)); });
    table.add("erase_box", [](Editor& ed) { erase_on_rectangle(ed, require_block_shape(ed)); });
    table.add("fill_box", [](Editor& ed) { fill_rectangle(ed, require_block_shape(ed)); });
    table.add("define_box", define_box_command);
    table.add("get_fill_character", get_fill_character_command);
}

}  // namespace kalmir
