// The edit loop's key path and the commands of the keyboard module: Alt-number-pad entry,
// the reserved characters, the key tables' order and TAB mode, menus, saving and invoking
// macros. The stories a user would tell (help screens, menus opening and closing, F4,
// quit all, the number pad) are scenario folders in tests/scenarios.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "editor/core/edit_loop.h"
#include "editor/keys/help_screens.h"
#include "editor/keys/key_tables.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/keyboard_commands.h"
#include "editor/keys/menus.h"
#include "editor/keys/saved_macros.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "platform/key_names.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using Keys = std::vector<KeyCode>;

const KeyCode a = testing::code_of("a"), b = testing::code_of("b"), c = testing::code_of("c");

// Each start builds a fresh harness, so one test can run several independent sessions. commands
// lives outside the harness, so entries a test adds reach every later start.
class KeyPath : public ::testing::Test {
  protected:
    // A fresh editor on "hello" (margins at the ends of the line), the keys typed into its
    // edit loop until the script ends (or the session does); setup runs before the first key.
    void start(std::string_view keys, const std::function<void(Editor&)>& setup = {}) {
        h = std::make_unique<testing::EditorHarness>();
        h->set_ruler("");
        h->add_file("T.TXT", {"hello"});
        init_screen(ed());
        // setup runs after init_screen and before any key is queued, so the toggles it sets govern
        // the very first key.
        if (setup) setup(ed());
        h->type(keys);
        // The loop ends only by throwing when the scripted keys run out, so this exception is the
        // normal end of a session.
        try {
            edit_loop(ed(), commands);
        } catch (const platform::InputExhausted&) {
        }
    }

    Editor& ed() { return *h->ed; }
    void type(std::string_view keys) { h->type(keys); }
    std::string line(int n) { return h->text_of(n); }
    std::string message() { return h->message(); }
    std::string cells(int row, int col, int n) { return h->cells(row, col, n); }
    bool on_screen(std::string_view text) { return h->on_screen(text); }

    std::unique_ptr<testing::EditorHarness> h;
    CommandTable commands = build_command_table();
};

// Without the G switch both Alt-number-pad characters are dropped. After Scroll Lock turns the
// switch on (G at row 22, column 65), bytes 1 and 200 overwrite the first two letters of hello.
TEST_F(KeyPath, AltNumberPadCharactersNeedTheGSwitch) {
    start("AltNum-1 AltNum-200");
    EXPECT_EQ(line(1), "hello");
    start("ScrollLock AltNum-1 AltNum-200");
    EXPECT_TRUE(ed().toggles.alt_numpad);
    EXPECT_EQ(cells(22, 65, 1), "G");
    EXPECT_EQ(line(1), "\x01\xC8llo");
}

// Codes 10, 12, 13 and 255 are refused in both G states. Only the first
// character_not_permitted.size() cells of the message row are compared.
TEST_F(KeyPath, ReservedCharactersAreAlwaysRefused) {
    for (bool g : {false, true}) {
        for (const char* key : {"AltNum-10", "AltNum-12", "AltNum-13", "AltNum-255"}) {
            start(key, [g](Editor& e) { e.toggles.alt_numpad = g; });
            EXPECT_EQ(line(1), "hello") << key;
            EXPECT_EQ(message().substr(0, character_not_permitted.size()), character_not_permitted)
                << key;
        }
    }
    // the same characters from other keys are refused too (Ctrl Enter gives LF)
    start("Ctrl-Enter", [](Editor& e) { e.toggles.alt_numpad = true; });
    EXPECT_EQ(line(1), "hello");
    EXPECT_EQ(message().substr(0, character_not_permitted.size()), character_not_permitted);
}

TEST_F(KeyPath, ControlCharactersAreIgnoredWithoutTheGSwitch) {
    start("Ctrl-H Ctrl-Y");
    EXPECT_EQ(line(1), "hello");
}

// With no Y macro, Ctrl Y adds nothing, so only byte 25 from AltNum-25 lands, replacing the h.
TEST_F(KeyPath, CtrlYWithoutAMacroIsIgnoredEvenWithTheGSwitch) {
    start("Ctrl-Y AltNum-25", [](Editor& e) { e.toggles.alt_numpad = true; });
    EXPECT_EQ(line(1),
              "\x19"
              "ello");
}

// In TAB mode Down never reaches cursor_down, while PgDn still reaches page_down. Neither key
// changes the text.
TEST_F(KeyPath, TabModeHonoursOnlyThePageKeys) {
    bool paged = false, moved = false;
    commands.add("page_down", [&paged](Editor&) { paged = true; });
    commands.add("cursor_down", [&moved](Editor&) { moved = true; });
    start("Down PgDn", [](Editor& e) { e.keyboard.tab_mode = true; });
    EXPECT_TRUE(paged);
    EXPECT_FALSE(moved);
    EXPECT_EQ(line(1), "hello");
}

TEST_F(KeyPath, TheFirstTableComesBeforeTheSecond) {
    int first = 0, second = 0;
    commands.add("execute_command_line", [&first](Editor&) { ++first; });
    commands.add("cursor_left", [&second](Editor&) { ++second; });
    start("F10 Left");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// With swallow_blank set, the first Space is dropped and only the second overwrites the h.
TEST_F(KeyPath, ABlankAfterAWrapIsSwallowedOnce) {
    start("Space Space", [](Editor& e) { e.keyboard.swallow_blank = true; });
    EXPECT_EQ(line(1), " ello");
}

// abort_to_loop throws out of the command, and the loop catches it and shows its text on the
// message row.
TEST_F(KeyPath, AFailingCommandShowsItsMessage) {
    commands.add("cursor_up", [](Editor&) { abort_to_loop("At TOP or BOTTOM of file."); });
    start("Up");
    EXPECT_EQ(message().substr(0, 25), "At TOP or BOTTOM of file.");
}

// ---- menus ----------------------------------------------------------------------------

TEST_F(KeyPath, MenuKeysChooseTheirEntries) {
    // In the blocking menu an entry answers to its function key or its Alt key. It does not answer
    // to the bare letter or to the shifted function key.
    const MenuDef& blocking = blocking_functions_menu();
    EXPECT_EQ(find_menu_entry(blocking, key::f5)->command, "sort_lines");
    EXPECT_EQ(find_menu_entry(blocking, key::alt_s)->command, "sort_lines");  // its key
    EXPECT_EQ(find_menu_entry(blocking, special_key(special::drag_toggle))->command,
              "drag_toggle");  // Ctrl keypad 5
    EXPECT_EQ(find_menu_entry(blocking, testing::code_of("s")), nullptr);
    EXPECT_EQ(find_menu_entry(blocking, key::shift_f5), nullptr);
    const MenuDef& misc = miscellaneous_options_menu();
    EXPECT_EQ(find_menu_entry(misc, key::f5)->command, "date_stamp");
    EXPECT_EQ(find_menu_entry(misc, key::shift_f5)->command, "time_stamp");
    EXPECT_EQ(find_menu_entry(misc, key::f7)->submenu, &special_lines_menu());
    EXPECT_EQ(find_menu_entry(move_copy_format_menu(), key::ctrl_f1)->command, "delete_marked");
}

TEST_F(KeyPath, EveryMenuRowFitsItsBox) {
    for (const MenuDef* m :
         {&blocking_functions_menu(), &marking_areas_menu(), &move_copy_format_menu(),
          &block_graph_functions_menu(), &miscellaneous_options_menu(), &special_lines_menu()}) {
        auto text = menu_box_text(*m);
        // The box text is exactly menu_width cells for each of menu_height rows, and every label
        // leaves two cells of that width free.
        EXPECT_EQ(text.size(), static_cast<std::size_t>(menu_width * menu_height(*m)));
        EXPECT_LE(menu_height(*m), 20) << m->title;
        for (const auto& e : m->entries)
            EXPECT_LE(e.label.size(), static_cast<std::size_t>(menu_width - 2)) << e.label;
    }
}

TEST_F(KeyPath, AMenuEntryRunsItsCommandAfterTheBoxIsGone) {
    std::string under_box;
    // The command copies 28 cells of row 2 from column 50 while it runs. Finding no 0xC9 byte
    // among them shows the box was cleared before the command was called.
    commands.add("sort_lines", [&](Editor&) { under_box = cells(2, 50, 28); });
    start("F7 x Alt-S");
    EXPECT_FALSE(under_box.empty());
    EXPECT_EQ(under_box.find('\xC9'), std::string::npos);
    EXPECT_EQ(line(1), "hello");  // x chose nothing
}

TEST_F(KeyPath, F8IsRefusedWhileAHeaderOrFooterIsEdited) {
    start("F8", [](Editor& e) { e.keyboard.editing_header_footer = true; });
    EXPECT_EQ(message().substr(0, header_footer_refusal.size()), header_footer_refusal);
    EXPECT_FALSE(on_screen("MISCELLANEOUS"));
}

// ---- keystroke macros menu ------------------------------------------------------------

TEST_F(KeyPath, SavingAMacroEndingInCtrlYIntoSlotSeven) {
    // Alt-Y a Ctrl-Y records a Y macro ending in Ctrl Y. F8 F10 opens the save menu on slot 1,
    // Tab*6 moves to slot 7, F10 installs the macro there, and the remaining keys name it Again.
    start("Alt-Y a Ctrl-Y F8 F10 Tab*6 F10 F5 \"Again\" Enter");
    // The stored copy ends in slot 7's own key in place of Ctrl Y, which is what makes Ctrl 7
    // repeat it. The mnemonic is padded to 12 characters.
    EXPECT_EQ(saved_macro_keys(ed().defaults, 7), (Keys{a, saved_macro_key(7)}));
    EXPECT_EQ(ed().defaults.macro_mnemonic(7), "Again       ");
    EXPECT_EQ(ed().keyboard.y_length, 0u);
    EXPECT_FALSE(on_screen("SAVE Y-MACRO"));
    // Ctrl 7 now repeats it
    type("Ctrl-7");
    Keys got;
    // The edit loop has already ended, so read_key pulls the replay directly, and each of the four
    // reads yields a.
    for (int i = 0; i < 4; ++i)
        got.push_back(read_key(ed()));
    EXPECT_EQ(got, (Keys{a, a, a, a}));
}

TEST_F(KeyPath, TheSaveMenuShowsItsTitleAndPrompts) {
    start("Alt-Y a Alt-Y F8 F10");
    EXPECT_NE(cells(3, 51, 26).find("SAVE Y-MACRO"), std::string::npos);
    EXPECT_EQ(message().substr(0, 48), "TAB to desired field for new MACRO and press F10");
    // Shift-Tab from slot 1 wraps round to slot 10.
    start("Alt-Y a Alt-Y F8 F10 Shift-Tab F10");  // slot 10
    EXPECT_EQ(message().substr(0, 49), "New Macro installed. Enter new MNEMONIC in field.");
    // Esc at the mnemonic prompt keeps the installed macro under the padded mnemonic available.
    start("Alt-Y a Alt-Y F8 F10 Shift-Tab F10 Esc");
    EXPECT_EQ(saved_macro_keys(ed().defaults, 10), (Keys{a}));
    EXPECT_EQ(ed().defaults.macro_mnemonic(10), "available   ");
    start("Alt-Y a Alt-Y F8 F10 Esc");
    EXPECT_TRUE(saved_macro_keys(ed().defaults, 10).empty());
    EXPECT_EQ(ed().keyboard.y_length, 1u);
}

TEST_F(KeyPath, AFullStoreRefusesUntilASlotWithRoomIsChosen) {
    // 599 of the 600 keys in use; slot 1 frees 6 when it is replaced
    auto fill = [](Editor& e) {
        // Slot 5 gets 582 keys. With the 17 held in the other slots that makes 599 of 600 in use,
        // leaving one free key for a two-key macro.
        ASSERT_TRUE(install_saved_macro(e.defaults, 5, Keys(599 - 17, a)));
    };
    start("Alt-Y b c Alt-Y F8 F10 Tab*9 F10", fill);
    EXPECT_EQ(message().substr(0, 67),
              "Insufficient room in MACRO buffer.  Press a letter key to continue.");
    // Here x answers the letter prompt, Tab wraps from slot 10 to slot 1, and F10 replaces slot
    // 1's six keys with b c. That leaves 599 - 6 + 2 = 595 keys in use.
    start("Alt-Y b c Alt-Y F8 F10 Tab*9 F10 x Tab F10 Esc", fill);
    EXPECT_TRUE(saved_macro_keys(ed().defaults, 10).empty());
    EXPECT_EQ(saved_macro_keys(ed().defaults, 1), (Keys{b, c}));
    EXPECT_EQ(ed().defaults.macro_bytes_used(), 595);
}

TEST_F(KeyPath, F8F9RunsTheChosenSavedMacro) {
    int unmarked = 0;
    commands.add("unmark", [&unmarked](Editor& e) {
        ++unmarked;
        show_message(e, "unmarked");  // a message ends the repeating replay
    });
    // F3 picks slot 3, whose keys Ctrl M and Ctrl R never call unmark.
    start("F8 F9 F3");  // slot 3: Ctrl M, Ctrl R
    EXPECT_EQ(unmarked, 0);
    // Slot 4 is Alt U, Ctrl R and then its own key. Alt U calls unmark, and unmark's message stops
    // the repeat, so the count stays at 1.
    start("F8 F9 Ctrl-4");  // slot 4: Alt U, Ctrl R, repeat
    EXPECT_EQ(unmarked, 1);
    EXPECT_FALSE(on_screen("KEYSTROKE MACROS"));
    // x picks no slot, and F8 then picks the empty slot 8, so no replay starts.
    start("F8 F9 x F8");  // slot 8 is empty
    EXPECT_EQ(ed().keyboard.macro_state, macro_state::idle);
}

// ---- help screens ---------------------------------------------------------------------

}  // namespace
}  // namespace kalmir
