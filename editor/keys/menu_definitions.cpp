// The F7 and F8 menus and their submenus. Each row names its function key and, where there
// is one, the key that does the same outside the menu.
#include <array>

#include "editor/keys/menus.h"
#include "platform/key_codes.h"

namespace kalmir {
namespace {

using E = MenuEntry;

using namespace platform::key;

// clang-format off
constexpr std::array<E, 7> marking_entries{{
    {f1,  " F1 Alt L Line (P)",        "mark_lines"},
    {f2,  " F2 Ctl L String (S)",      "mark_string"},
    {f3,  " F3 Ctl B Block (B)",       "mark_block"},
    {f5,  " F5 Alt [ Draw Box/Line",   "mark_box_corner"},
    {f6,  " F6 Alt E Erase Box/Line",  "erase_box_mark"},
    {f7,  " F7 Alt F Fill Box",        "fill_box_mark"},
    {f10, "F10 Alt U Eliminate Marks", "unmark"},
}};
// menu_box_text gives each menu its entry rows plus six frame, title and note rows, so these seven
// entries make a box of 13 rows.
constexpr MenuDef marking_menu{"MARKING AREAS", marking_entries};

// The eleventh row answers to Ctrl F1 (labelled cF1) and, through find_menu_entry, also to the key
// bound to delete_marked.
constexpr std::array<E, 11> move_copy_entries{{
    {f1,    " F1 Alt M Move under crsr",  "move_below_cursor"},
    {f2,    " F2 Alt C Copy under crsr",  "copy_below_cursor"},
    {f3,    " F3 Ctl M Move at crsr",     "move_at_cursor"},
    {f4,    " F4 Ctl C Copy at crsr",     "copy_at_cursor"},
    {f5,    " F5 Alt R Rfmt marked area", "reformat_marked"},
    {f6,    " F6 Alt J Jstfy markd area", "justify_marked"},
    {f7,    " F7 Alt V Cntr marked area", "centre_marked"},
    {f8,    " F8 Ctl R Rfmt para/col",    "reformat_paragraph"},
    {f9,    " F9 Ctl J Jstfy para/col",   "justify_paragraph"},
    {f10,   "F10 Ctl V Cntr para/col",    "centre_paragraph"},
    {ctrl_f1, "cF1 Alt D Delete Area",      "delete_marked"},
}};
constexpr MenuDef move_copy_menu{"MOVE/COPY/FORMAT", move_copy_entries};

// F4, F5, F9 and F10 have no row in this menu. A key that matches no row, by function key or by
// command key, is ignored and run_menu keeps waiting.
constexpr std::array<E, 6> graph_entries{{
    {f1, " F1 Alt # Define Box",      "define_box"},
    {f2, " F2 Ctl [ Draw   Box/Line", "draw_box"},
    {f3, " F3 Ctl E Erase  Box/Line", "erase_box"},
    {f6, " F6 Alt G Get Character",   "get_fill_character"},
    {f7, " F7 Ctl G Put Character",   "put_fill_character"},
    {f8, " F8 Ctl F Fill with Char",  "fill_box"},
}};
constexpr MenuDef graph_menu{"BLOCK GRAPH FUNCTIONS", graph_entries};

// The first three rows open submenus. Their command is empty and remove_box is true, so run_menu
// redraws the window and then runs the submenu in place of this box. find_menu_entry never
// compares a submenu row with a command key, so only F1, F2 and F3 open them.
constexpr std::array<E, 10> blocking_entries{{
    {f1,  " F1 Marking Areas",          {}, true, &marking_menu},
    {f2,  " F2 Move/Copy/Format",       {}, true, &move_copy_menu},
    {f3,  " F3 Char Graphics",          {}, true, &graph_menu},
    {f4,  " F4 Ctl 5(NP) Drag Toggle",  "drag_toggle"},
    {f5,  " F5 Alt S Sort Rows",        "sort_lines"},
    {f6,  " F6 Ctl S Sort in Column",   "sort_column"},
    {f7,  " F7 Alt A Align on char.",   "align_on_character"},
    {f8,  " F8 Ctl A Add numbers",      "add_numbers"},
    {f9,  " F9 Alt T Make Upper Case",  "upper_case"},
    {f10, "F10 Ctl T Make Lower Case",  "lower_case"},
}};
// Reached from the blocking_menu command, which opens it through blocking_functions_menu.
constexpr MenuDef blocking_menu{"BLOCKING FUNCTIONS", blocking_entries};

// Reached only as the F7 submenu of the miscellaneous menu. Its rows insert lines, except F10,
// which deletes automatic pages.
constexpr std::array<E, 10> special_lines_entries{{
    {f1,  " F1 Ctl P Auto Pages",        "insert_auto_pages"},
    {f2,  " F2 Alt P User Page",         "user_page_line"},
    {f3,  " F3 Bgn NO Reformat",         "insert_begin_no_reformat"},
    {f4,  " F4 End NO Reformat",         "insert_end_no_reformat"},
    {f5,  " F5 New Header Defn.",        "insert_header_definition"},
    {f6,  " F6 New Footer Defn.",        "insert_footer_definition"},
    {f7,  " F7 Paragraph Marker",        "insert_paragraph_marker"},
    {f8,  " F8 Mail Merge Defn.",        "insert_mail_merge_definition"},
    {f9,  " F9 No Print Defn.",          "insert_no_print_definition"},
    {f10, "F10 Ctl D Delete AutoPages",  "delete_auto_pages"},
}};
// Named special_lines; special_lines_menu returns it.
constexpr MenuDef special_lines{"SPECIAL LINES", special_lines_entries};

// The entries that show a panel of their own redraw the whole screen themselves.
constexpr std::array<E, 11> miscellaneous_entries{{
    {f1,     " F1 Import FOLIARK",       "import_database", false},
    {f2,     " F2 Modify Defaults",      "modify_defaults", false},
    {f3,     " F3 Save Defaults",        "save_defaults", false},
    {f4,     " F4 Recall Defaults",      "recall_defaults", false},
    {f5,     " F5 Date Stamp",           "date_stamp"},
    {shift_f5, "sF5 Time Stamp",           "time_stamp"},
    {f6,     " F6 AltZ Check Spelling",  "spell_check_from_word"},
    {f7,     " F7 Special Lines",        {}, true, &special_lines},
    {f8,     " F8 Modify Tabs",          "modify_tabs"},
    {f9,     " F9 Invoke MACRO",         "invoke_macro", false},
    {f10,    "F10 Save MACRO",           "save_y_macro", false},
}};
// Rows marked false keep this box on screen while their command runs, provided the command is
// built. F9 and F10 use invoke_macro and save_y_macro, the names that register_keyboard_commands
// adds. The Shift F5 row is labelled sF5 to fit the three-character key column.
constexpr MenuDef miscellaneous_menu{"MISCELLANEOUS OPTIONS", miscellaneous_entries};
// clang-format on

}  // namespace

// Each accessor returns a reference to a constexpr object with static storage, so the reference
// stays valid for the whole run. Submenu pointers in the entry tables point at these same objects.
const MenuDef& blocking_functions_menu() {
    return blocking_menu;
}
const MenuDef& marking_areas_menu() {
    return marking_menu;
}
const MenuDef& move_copy_format_menu() {
    return move_copy_menu;
}
const MenuDef& block_graph_functions_menu() {
    return graph_menu;
}
const MenuDef& miscellaneous_options_menu() {
    return miscellaneous_menu;
}
const MenuDef& special_lines_menu() {
    return special_lines;
}

}  // namespace kalmir
