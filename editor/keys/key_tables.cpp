#include "editor/keys/key_tables.h"

#include <algorithm>
#include <array>

#include "editor/keys/menus.h"

namespace kalmir {
namespace {

// clang-format off
constexpr std::array<KeyBinding, 16> first_table{{
    {0x0000, "quit_all"},                // Ctrl Break
    {0x3E00, "quit_file"},               // F4
    {0x5C00, "save_file"},               // Shift F9
    {0x6600, "save_marked_area"},        // Ctrl F9
    {0x4300, "save_and_remove_file"},    // F9
    {0x3B00, "help_screens"},            // F1
    {0x2300, "help_screens"},            // Alt H
    {0x4100, "blocking_menu"},           // F7
    {0x4200, "miscellaneous_menu"},      // F8
    {0x3D00, "printer_code_menu"},       // F3
    {0x4400, "execute_command_line"},    // F10
    {0x5600, "print_options"},           // Shift F3
    {0x2C00, "spell_check_from_word"},   // Alt Z
    {0x2C1A, "spell_add_word"},          // Ctrl Z
    {0x1011, "return_to_book_marker"},   // Ctrl Q
    {0x180F, "spell_check_word"},        // Ctrl O
}};

constexpr std::array<KeyBinding, 77> second_table{{
    {0x4800, "cursor_up"},               // Up
    {0x5000, "cursor_down"},             // Down
    {0x4B00, "cursor_left"},             // Left
    {0x4D00, "cursor_right"},            // Right
    {0x7700, "window_top_row"},          // Ctrl Home
    {0x7500, "window_bottom_row"},       // Ctrl End
    {0x4700, "line_start"},              // Home
    {0x4F00, "line_end"},                // End
    {0x7300, "word_left"},               // Ctrl Left
    {0x7400, "word_right"},              // Ctrl Right
    {0x4900, "page_up"},                 // PgUp
    {0x5100, "page_down"},               // PgDn
    {0x8400, "file_top"},                // Ctrl PgUp
    {0x7600, "file_bottom"},             // Ctrl PgDn
    {0xFF0E, "paragraph_up"},            // Ctrl Up
    {0xFF0F, "paragraph_down"},          // Ctrl Down
    {0x0F09, "tab_right"},               // Tab
    {0x0F00, "tab_left"},                // Shift Tab
    {0x1C0D, "enter_key"},               // Enter
    {0x0E08, "backspace"},               // Backspace
    {0x5300, "delete_character"},        // Del
    {0x5200, "insert_toggle"},           // Ins
    {0x3C00, "insert_line_below"},       // F2
    {0x1700, "insert_line_below_same_column"},  // Alt I
    {0x1709, "insert_line_above"},       // Ctrl I
    {0x3F00, "delete_line"},             // F5
    {0x4000, "erase_to_end_of_line"},    // F6
    {0x1100, "word_wrap_toggle"},        // Alt W
    {0x2D00, "enter_mode_switch"},       // Alt X
    {0x1000, "set_book_marker"},         // Alt Q
    {0x1117, "whoops"},                  // Ctrl W
    {0x000A, "refuse_reserved_character"},  // Alt number pad 10
    {0x000C, "refuse_reserved_character"},  // Alt number pad 12
    {0x000D, "refuse_reserved_character"},  // Alt number pad 13
    {0x00FF, "refuse_reserved_character"},  // Alt number pad 255
    {0x011B, "command_line_toggle"},     // Esc
    {0x2B1C, "stop_printing"},           // Ctrl backslash
    {0x7800, "one_space_after_sentence"},   // Alt 1
    {0x7900, "two_spaces_after_sentence"},  // Alt 2
    {0x1300, "reformat_marked"},         // Alt R
    {0x2400, "justify_marked"},          // Alt J
    {0x2F00, "centre_marked"},           // Alt V
    {0x1312, "reformat_paragraph"},      // Ctrl R
    {0x240A, "justify_paragraph"},       // Ctrl J
    {0x2F16, "centre_paragraph"},        // Ctrl V
    {0x1910, "insert_auto_pages"},       // Ctrl P
    {0x2004, "delete_auto_pages"},       // Ctrl D
    {0x1900, "user_page_line"},          // Alt P
    {0x7C00, "set_page_reference"},      // Alt 5 (Alt %)
    {0x2600, "mark_lines"},              // Alt L
    {0x260C, "mark_string"},             // Ctrl L
    {0x3002, "mark_block"},              // Ctrl B
    {0x1600, "unmark"},                  // Alt U
    {0x3200, "move_below_cursor"},       // Alt M
    {0x320D, "move_at_cursor"},          // Ctrl M
    {0x2E00, "copy_below_cursor"},       // Alt C
    {0x2E03, "copy_at_cursor"},          // Ctrl C
    {0x2000, "delete_marked"},           // Alt D
    {0x1F00, "sort_lines"},              // Alt S
    {0x1F13, "sort_column"},             // Ctrl S
    {0x1E00, "align_on_character"},      // Alt A
    {0x1E01, "add_numbers"},             // Ctrl A
    {0x1400, "upper_case"},              // Alt T
    {0x1414, "lower_case"},              // Ctrl T
    {0x7A00, "define_box"},              // Alt 3 (Alt #)
    {0x1200, "erase_box_mark"},          // Alt E
    {0x1205, "erase_box"},               // Ctrl E
    {0x2100, "fill_box_mark"},           // Alt F
    {0x2106, "fill_box"},                // Ctrl F
    {0x2200, "get_fill_character"},      // Alt G
    {0x2207, "put_fill_character"},      // Ctrl G (the edit loop takes it before the tables)
    {0x5400, "next_file"},               // Shift F1
    {0x5E00, "previous_file"},           // Ctrl F1
    {0x250B, "literal_entry"},           // Ctrl K
    {0x4400, "execute_command_line"},    // F10 (the first table takes it)
    {0x2C00, "spell_check_from_word"},   // Alt Z (the first table takes it)
    {0x2C1A, "spell_add_word"},          // Ctrl Z (the first table takes it)
}};

constexpr std::array<SpecialBinding, 27> special_table{{
    {0x01, "run_saved_macro_1"},
    {0x02, "run_saved_macro_2"},
    {0x03, "run_saved_macro_3"},
    {0x04, "run_saved_macro_4"},
    {0x05, "run_saved_macro_5"},
    {0x06, "run_saved_macro_6"},
    {0x07, "run_saved_macro_7"},
    {0x08, "run_saved_macro_8"},
    {0x09, "run_saved_macro_9"},
    {0x0A, "run_saved_macro_10"},
    {0x10, "drag_toggle"},
    {0x11, "split_line"},
    {0x12, "number_pad_off"},
    {0x13, "where_are_we"},
    {0x14, "number_pad_on"},
    {0x15, "date_stamp"},
    {0x16, "time_stamp"},
    {0x17, "mark_box_corner"},
    {0x18, "draw_box"},
    {0x19, "type_hard_space"},
    {0x25, "alt_numpad_switch"},
    {0xFA, "type_soft_period"},
    {0x41, "replace_start"},
    {0x42, "find_next"},
    {0x43, "ask_replace"},
    {0x44, "ask_find_next"},
    {0xFF, "no_op"},
}};
// clang-format on

}  // namespace

std::span<const KeyBinding> first_key_table() {
    return first_table;
}
std::span<const KeyBinding> second_key_table() {
    return second_table;
}
std::span<const SpecialBinding> special_key_table() {
    return special_table;
}

bool honoured_in_tab_mode(KeyCode key) {
    return key == 0x4900 || key == 0x5100 || key == 0x8400 || key == 0x7600;
}

std::vector<std::string_view> bound_command_names() {
    std::vector<std::string_view> names;
    for (const auto& b : first_table)
        names.push_back(b.command);
    for (const auto& b : second_table)
        names.push_back(b.command);
    for (const auto& b : special_table)
        names.push_back(b.command);
    collect_command_names(blocking_functions_menu(), names);
    collect_command_names(miscellaneous_options_menu(), names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string_view find_binding(std::span<const KeyBinding> table, KeyCode key) {
    for (const auto& b : table)
        if (b.key == key) return b.command;
    return {};
}

std::string_view find_special_binding(std::uint8_t code) {
    for (const auto& b : special_table)
        if (b.code == code) return b.command;
    return {};
}

}  // namespace kalmir
