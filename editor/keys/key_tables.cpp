/*
 * Three constant tables pair keys with command names, and lookups run over them. find_binding
 * scans one table in order and returns the first match, so when a key is in several tables, the
 * order in which the caller looks decides which command runs. key_of_command searches the first
 * table, then the second, then the special table. bound_command_names gathers names from all three
 * tables and the two menus, sorted and with each name once.
 */
#include "editor/keys/key_tables.h"

#include <algorithm>
#include <array>

#include "editor/keys/keyboard.h"
#include "editor/keys/keyboard_hook.h"
#include "editor/keys/menus.h"

namespace kalmir {
namespace {

using key::alt_number_pad;

// Keys looked up before the second table. An entry here therefore wins over the same key in the
// second table.
constexpr auto first_table = std::to_array<KeyBinding>({
    {key::ctrl_break, "quit_all"},
    {key::f4, "quit_file"},
    {key::shift_f9, "save_file"},
    {key::ctrl_f9, "save_marked_area"},
    {key::f9, "save_and_remove_file"},
    {key::f1, "help_screens"},
    {key::alt_h, "help_screens"},
    {key::f7, "blocking_menu"},
    {key::f8, "miscellaneous_menu"},
    {key::f3, "printer_code_menu"},
    {key::f10, "execute_command_line"},
    {key::shift_f3, "print_options"},
    {key::alt_z, "spell_check_from_word"},
    {key::ctrl_z, "spell_add_word"},
    {key::ctrl_q, "return_to_book_marker"},
    {key::ctrl_o, "spell_check_word"},
});

constexpr auto second_table = std::to_array<KeyBinding>({
    {key::up, "cursor_up"},
    {key::down, "cursor_down"},
    {key::left, "cursor_left"},
    {key::right, "cursor_right"},
    {key::ctrl_home, "window_top_row"},
    {key::ctrl_end, "window_bottom_row"},
    {key::home, "line_start"},
    {key::end, "line_end"},
    {key::ctrl_left, "word_left"},
    {key::ctrl_right, "word_right"},
    {key::page_up, "page_up"},
    {key::page_down, "page_down"},
    {key::ctrl_page_up, "file_top"},
    {key::ctrl_page_down, "file_bottom"},
    {special_key(special::paragraph_up), "paragraph_up"},      // Ctrl Up
    {special_key(special::paragraph_down), "paragraph_down"},  // Ctrl Down
    {key::tab, "tab_right"},
    {key::shift_tab, "tab_left"},
    {key::enter, "enter_key"},
    {key::backspace, "backspace"},
    {key::del, "delete_character"},
    {key::ins, "insert_toggle"},
    {key::f2, "insert_line_below"},
    {key::alt_i, "insert_line_below_same_column"},
    {key::ctrl_i, "insert_line_above"},
    {key::f5, "delete_line"},
    {key::f6, "erase_to_end_of_line"},
    {key::alt_w, "word_wrap_toggle"},
    {key::alt_x, "enter_mode_switch"},
    {key::alt_q, "set_book_marker"},
    {key::ctrl_w, "whoops"},
    {alt_number_pad(0x0A), "refuse_reserved_character"},
    {alt_number_pad(0x0C), "refuse_reserved_character"},
    {alt_number_pad(0x0D), "refuse_reserved_character"},
    {alt_number_pad(0xFF), "refuse_reserved_character"},
    {key::esc, "command_line_toggle"},
    {key::ctrl_backslash, "stop_printing"},
    {key::alt_1, "one_space_after_sentence"},
    {key::alt_2, "two_spaces_after_sentence"},
    {key::alt_r, "reformat_marked"},
    {key::alt_j, "justify_marked"},
    {key::alt_v, "centre_marked"},
    {key::ctrl_r, "reformat_paragraph"},
    {key::ctrl_j, "justify_paragraph"},
    {key::ctrl_v, "centre_paragraph"},
    {key::ctrl_p, "insert_auto_pages"},
    {key::ctrl_d, "delete_auto_pages"},
    {key::alt_p, "user_page_line"},
    {key::alt_5, "set_page_reference"},  // Alt %
    {key::alt_l, "mark_lines"},
    {key::ctrl_l, "mark_string"},
    {key::ctrl_b, "mark_block"},
    {key::alt_u, "unmark"},
    {key::alt_m, "move_below_cursor"},
    {key::ctrl_m, "move_at_cursor"},
    {key::alt_c, "copy_below_cursor"},
    {key::ctrl_c, "copy_at_cursor"},
    {key::alt_d, "delete_marked"},
    {key::alt_s, "sort_lines"},
    {key::ctrl_s, "sort_column"},
    {key::alt_a, "align_on_character"},
    {key::ctrl_a, "add_numbers"},
    {key::alt_t, "upper_case"},
    {key::ctrl_t, "lower_case"},
    {key::alt_3, "define_box"},  // Alt #
    {key::alt_e, "erase_box_mark"},
    {key::ctrl_e, "erase_box"},
    {key::alt_f, "fill_box_mark"},
    {key::ctrl_f, "fill_box"},
    {key::alt_g, "get_fill_character"},
    {key::ctrl_g, "put_fill_character"},  // the edit loop takes it before the tables
    {key::shift_f1, "next_file"},
    {key::ctrl_f1, "previous_file"},
    {key::ctrl_k, "literal_entry"},
    {key::f10, "execute_command_line"},     // the first table takes it
    {key::alt_z, "spell_check_from_word"},  // the first table takes it
    {key::ctrl_z, "spell_add_word"},        // the first table takes it
});

// Keys made by special_key and saved_macro_key; the header notes that the keyboard hook produces
// these.
constexpr auto special_table = std::to_array<KeyBinding>({
    {saved_macro_key(1), "run_saved_macro_1"},  // Ctrl 1
    {saved_macro_key(2), "run_saved_macro_2"},
    {saved_macro_key(3), "run_saved_macro_3"},
    {saved_macro_key(4), "run_saved_macro_4"},
    {saved_macro_key(5), "run_saved_macro_5"},
    {saved_macro_key(6), "run_saved_macro_6"},
    {saved_macro_key(7), "run_saved_macro_7"},
    {saved_macro_key(8), "run_saved_macro_8"},
    {saved_macro_key(9), "run_saved_macro_9"},
    {saved_macro_key(10), "run_saved_macro_10"},         // Ctrl 0
    {special_key(special::drag_toggle), "drag_toggle"},  // Ctrl keypad 5
    {special_key(special::split_line), "split_line"},    // Ctrl ~
    {special_key(special::number_pad_off), "number_pad_off"},
    {special_key(special::where_are_we), "where_are_we"},  // Ctrl /
    {special_key(special::number_pad_on), "number_pad_on"},
    {special_key(special::date_stamp), "date_stamp"},
    {special_key(special::time_stamp), "time_stamp"},
    {special_key(special::box_corner), "mark_box_corner"},           // Alt [
    {special_key(special::draw_box), "draw_box"},                    // Ctrl [
    {special_key(special::hard_space), "type_hard_space"},           // Ctrl Space
    {special_key(special::alt_numpad_switch), "alt_numpad_switch"},  // Scroll Lock
    {special_key(special::soft_period), "type_soft_period"},         // Ctrl .
    {special_key(special::replace_start), "replace_start"},
    {special_key(special::find_next), "find_next"},
    {special_key(special::ask_replace), "ask_replace"},
    {special_key(special::ask_find_next), "ask_find_next"},
    {special_key(special::quit_all), "no_op"},
});

}  // namespace

std::span<const KeyBinding> first_key_table() {
    return first_table;
}
std::span<const KeyBinding> second_key_table() {
    return second_table;
}
std::span<const KeyBinding> special_key_table() {
    return special_table;
}

// Only the four page keys pass. Every other key of the second table is ignored in TAB mode.
bool honoured_in_tab_mode(KeyCode k) {
    return k == key::page_up || k == key::page_down || k == key::ctrl_page_up ||
           k == key::ctrl_page_down;
}

// A linear scan in which the first match wins, so a second entry for the same key in one table is
// never reached. The result is an empty view when no entry matches.
std::string_view find_binding(std::span<const KeyBinding> table, KeyCode k) {
    for (const auto& b : table)
        if (b.key == k) return b.command;
    return {};
}

// Among several bindings of a command, the one found first is returned. "help_screens" gives F1,
// not Alt H, and "execute_command_line" gives the first table's F10.
std::optional<KeyCode> key_of_command(std::string_view command) {
    for (auto table : {first_key_table(), second_key_table(), special_key_table()})
        for (const auto& b : table)
            if (b.command == command) return b.key;
    return std::nullopt;
}

std::vector<std::string_view> bound_command_names() {
    std::vector<std::string_view> names;
    for (auto table : {first_key_table(), second_key_table(), special_key_table()})
        for (const auto& b : table)
            names.push_back(b.command);
    collect_command_names(blocking_functions_menu(), names);
    collect_command_names(miscellaneous_options_menu(), names);
    // std::unique removes only adjacent repeats, so the names are sorted first. After that, names
    // bound twice, such as "refuse_reserved_character" or the three the first table repeats,
    // appear once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace kalmir
