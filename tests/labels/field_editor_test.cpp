/*
 * Tests enter_field, the one-line field editor. Keys are queued on the fixture's virtual console
 * before the call, and enter_field consumes them until an exit key. The field is drawn at the
 * layout's row and column in its attribute and padded to its width. The exit key is returned, and
 * the edited text is stored in result without trailing spaces. The cases cover editing keys, the
 * bell on refused input, the cursor shape in insert mode, allowed character sets and exit
 * characters.
 */
#include "labels/field_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.h"

namespace marquet {
namespace {

class FieldEditorTest : public testing::UiTest {
  protected:
    FieldLayout layout(int width) {
        FieldLayout s;
        s.row = 5;
        s.col = 10;
        s.width = width;
        s.attr = 0x71;
        return s;
    }
    // The cursor column relative to the field, which layout places at column 10.
    int cursor() const { return console.screen().cursor_col - 10; }
};

// One editing case: the field, the keys pressed before Enter, what the field holds.
struct EditCase {
    const char* name;
    int width;
    const char* initial;
    std::vector<KeyCode> keys;
    const char* typed_first;  // typed before the keys
    const char* result;
};

TEST_F(FieldEditorTest, EditingKeys) {
    const EditCase cases[] = {
        {"overtype from the first position", 8, "abcdef", {}, "XY", "XYcdef"},
        {"insert shifts the rest right", 8, "abcdef", {key::ins}, "XY", "XYabcdef"},
        {"right and left stay in the field",
         4,
         "abcd",
         {key::left, key::right, key::right, key::right, key::right, key::right},
         "Z",
         "abcZ"},
        {"home goes to the first position",
         6,
         "abc",
         {key::right, key::right, key::home},
         "X",
         "Xbc"},
        {"end goes after the last non-blank", 10, "ab cd", {key::end}, "!", "ab cd!"},
        {"end of a full field is its last position", 4, "abcd", {key::end}, "Z", "abcZ"},
        {"ctrl right goes to the next word", 12, "one two", {key::ctrl_right}, "T", "one Two"},
        {"ctrl left goes to the previous word",
         12,
         "one two",
         {key::end, key::ctrl_left, key::ctrl_left},
         "O",
         "One two"},
        {"tab moves five or to the end", 7, "abcdefg", {key::tab}, "X", "abcdeXg"},
        {"tab twice stops at the end", 7, "abcdefg", {key::tab, key::tab}, "X", "abcdefX"},
        {"shift tab to the start", 7, "abcdefg", {key::tab, key::shift_tab}, "X", "Xbcdefg"},
        {"backspace closes up", 8, "abcdef", {key::right, key::right, key::backspace}, "", "acdef"},
        {"backspace at the first position does nothing", 8, "abc", {key::backspace}, "", "abc"},
        {"del closes up", 8, "abcdef", {key::right, key::del}, "", "acdef"},
        {"f6 blanks to the end", 8, "abcdef", {key::right, key::right, key::f6}, "", "ab"},
        {"trailing spaces are removed", 8, "ab   ", {}, "", "ab"},
        {"initial text is cut to the width", 3, "abcdef", {}, "", "abc"},
    };
    // Each case queues its keys, its typed text and Enter before calling enter_field. Without
    // Enter queued, the editor would wait for another key.
    for (const auto& c : cases) {
        for (KeyCode k : c.keys)
            press({k});
        type(c.typed_first);
        press({key::enter});
        std::string result;
        EXPECT_EQ(enter_field(ui, layout(c.width), c.initial, result), key::enter) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
    }
}

TEST_F(FieldEditorTest, FieldIsShownPaddedInItsAttribute) {
    type("x");
    press({key::esc});
    std::string result = "unchanged";
    EXPECT_EQ(enter_field(ui, layout(6), "ab", result), key::esc);
    // Esc still leaves the edited text in result: the "x" overtyped the "a".
    EXPECT_EQ(result, "xb");
    EXPECT_EQ(text_at(5, 10, 6), "xb");
    // The sixth cell of the six-wide field is padding, a space in the field's attribute 0x71.
    EXPECT_EQ(cell(5, 15), (platform::Cell{' ', 0x71}));
    EXPECT_EQ(cursor(), 1);
}

TEST_F(FieldEditorTest, InsertIntoAFullFieldSoundsTheBell) {
    press({key::ins});
    type("Z");
    press({key::f10});
    std::string result;
    // With insert on, "Z" would push "abc" past the width of 3, so it is refused with one beep and
    // the text stays as it was.
    EXPECT_EQ(enter_field(ui, layout(3), "abc", result), key::f10);
    EXPECT_EQ(result, "abc");
    EXPECT_EQ(console.beeps(), 1);
}

// Records the cursor shape each time the screen is shown (at every key wait).
class ShapeRecordingConsole : public platform::VirtualConsole {
  public:
    void present() override {
        shapes.push_back(screen().cursor_shape);
        VirtualConsole::present();
    }
    std::vector<platform::CursorShape> shapes;
};

TEST(FieldEditorCursor, InsKeySwitchesToTheInsertShapeAndBack) {
    ShapeRecordingConsole console;
    platform::FixedClock clock{platform::DosDateTime{}};
    Ui ui(console, OutputMode::direct, Palette{0x17}, clock);
    for (KeyCode k : {key::ins, key::ins, key::ins, key::enter})
        console.push_key(testing::key_event(k));
    FieldLayout layout;
    layout.width = 4;
    std::string result;
    enter_field(ui, layout, "", result);
    using platform::CursorShape;
    // One shape is recorded at each of the four key waits: normal {6,7} at the start, then {3,7}
    // after each odd Ins press.
    const std::vector<CursorShape> expected = {{6, 7}, {3, 7}, {6, 7}, {3, 7}};
    EXPECT_EQ(console.shapes, expected);
    EXPECT_EQ(console.screen().cursor_shape, (CursorShape{6, 7}));  // normal again after editing
}

TEST_F(FieldEditorTest, CharactersOutsideTheRangesSoundTheBell) {
    FieldLayout s = layout(4);
    s.allowed = allowed::digits;
    // Both "a" and F1 are refused here, which gives the two beeps.
    type("1a2");
    press({key::f1, key::enter});
    std::string result;
    enter_field(ui, s, "", result);
    EXPECT_EQ(result, "12");
    EXPECT_EQ(console.beeps(), 2);
}

TEST_F(FieldEditorTest, AllBytesTakeAltNumberPadCharactersButNotTheKeysOfTheProgram) {
    FieldLayout s = layout(6);
    s.allowed = allowed::all_bytes;
    // With all_bytes the codes 0x1B, 0xFF and 0x08 are stored as characters, but Ctrl C is refused
    // with a beep.
    press({0x001B, 0x00FF, key::ctrl_c, 0x0008, key::enter});  // Alt 27, Alt 255, Ctrl C, Alt 8
    std::string result;
    enter_field(ui, s, "", result);
    EXPECT_EQ(result, "\x1b\xFF\x08");
    EXPECT_EQ(console.beeps(), 1);
}

TEST_F(FieldEditorTest, ExitCharactersEndEditingAtOnce) {
    FieldLayout s = layout(2);
    s.allowed = allowed::digits;
    s.exit_chars = "?";
    // The "?" ends editing as soon as it is typed without being stored, so no Enter is queued.
    type("1?");
    std::string result;
    int exit = enter_field(ui, s, "", result);
    EXPECT_EQ(char_of(static_cast<KeyCode>(exit)), '?');
    EXPECT_EQ(result, "1");
}

}  // namespace
}  // namespace marquet
