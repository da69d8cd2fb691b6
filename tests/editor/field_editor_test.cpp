// edit_field: the keys of the one-line field in each mode.
#include "editor/keys/field_editor.h"

#include <gtest/gtest.h>

#include "platform/key_names.h"
#include "tests/support/screen_fixture.h"

namespace kalmir {
namespace {

using testing::ScreenFixture;

// One row of the key table: the field starts as initial, the keys string is parsed by
// platform::parse_keys with quoted text typed, and the field must end with result and text; width
// and command_line default to a 10-wide plain field.
struct FieldCase {
    const char* name;
    std::string initial;
    const char* keys;
    FieldMode mode;
    FieldResult result;
    std::string text;
    int width = 10;
    bool command_line = false;
};

// Traces: at width 10, twelve typed letters fill positions 1 to 9, then j, k and l each land on
// position 10, leaving "abcdefghil"; End then Backspace removes f, and Home Right Backspace
// removes a, leaving "bcde"; the Tab cases widen the field to 20 and 30 so a cursor ten or twenty
// positions in stays inside it.
const FieldCase field_cases[] = {
    {"enter accepts", "abc", "Enter", FieldMode::plain, FieldResult::accepted, "abc"},
    {"f10 accepts", "abc", "F10", FieldMode::panel, FieldResult::accepted, "abc"},
    {"typing overwrites", "abcdef", "\"XY\" Enter", FieldMode::plain, FieldResult::accepted,
     "XYcdef"},
    {"insert mode inserts", "abc", "Ins \"XY\" Enter", FieldMode::plain, FieldResult::accepted,
     "XYabc"},
    {"insert refused when the field is full", "0123456789", "Ins \"X\" Enter", FieldMode::plain,
     FieldResult::accepted, "0123456789"},
    {"typing stops at the last position", "", "\"abcdefghijkl\" Enter", FieldMode::plain,
     FieldResult::accepted, "abcdefghil"},
    {"backspace deletes left", "abcdef", "End Backspace Home Right Backspace Enter",
     FieldMode::plain, FieldResult::accepted, "bcde"},
    {"del pulls the rest left", "abcdef", "Right Del Enter", FieldMode::plain,
     FieldResult::accepted, "acdef"},
    {"f6 erases to the end", "abcdef", "Right Right F6 Enter", FieldMode::plain,
     FieldResult::accepted, "ab"},
    {"alt e erases to the end", "abcdef", "Right Alt-E Enter", FieldMode::plain,
     FieldResult::accepted, "a"},
    {"f5 erases the field", "abcdef", "Right F5 \"z\" Enter", FieldMode::plain,
     FieldResult::accepted, "z"},
    {"end goes after the last non-blank", "ab cd", "End \"!\" Enter", FieldMode::plain,
     FieldResult::accepted, "ab cd!"},
    {"ctrl right and left move by words", "ab cd ef",
     "Ctrl-Right Ctrl-Right \"X\" Ctrl-Left "
     "Ctrl-Left \"Y\" Enter",
     FieldMode::plain, FieldResult::accepted, "ab Yd Xf"},
    {"tab moves ten right in plain mode", "", "Tab \"x\" Enter", FieldMode::plain,
     FieldResult::accepted, "          x", 20},
    {"shift tab moves ten left", "", "Tab Tab Shift-Tab \"x\" Enter", FieldMode::plain,
     FieldResult::accepted, "          x", 30},
    {"escape puts the initial text back", "abc", "\"XYZ\" Esc", FieldMode::plain,
     FieldResult::escape, "abc"},
    {"enter ends a panel field", "abc", "\"X\" Enter", FieldMode::panel, FieldResult::next, "Xbc"},
    {"tab ends a panel field", "abc", "Tab", FieldMode::panel, FieldResult::next, "abc"},
    {"shift tab goes back from a panel field", "abc", "Shift-Tab", FieldMode::panel,
     FieldResult::previous, "abc"},
    {"read-only fields do not change", "abc", "\"XY\" Del F5 Backspace Tab", FieldMode::read_only,
     FieldResult::next, "abc"},
    {"other keys are ignored", "abc", "F3 Alt-R Ctrl-R Up Enter", FieldMode::plain,
     FieldResult::accepted, "abc"},
    {"command line hands other keys over", "abc", "\"X\" PgDn", FieldMode::plain,
     FieldResult::other_key, "Xbc", 59, true},
    {"command line keeps its text on escape", "abc", "\"X\" Esc", FieldMode::plain,
     FieldResult::escape, "Xbc", 59, true},
    {"alt number pad characters are typed", "", "AltNum-1 Enter", FieldMode::plain,
     FieldResult::accepted, "\x01"},
    {"line ends are never typed", "", "AltNum-13 AltNum-10 AltNum-255 Enter", FieldMode::plain,
     FieldResult::accepted, ""},
};

// Combines the screen fixture with the table parameter so each row runs as its own test.
class FieldEditing : public ScreenFixture, public ::testing::WithParamInterface<FieldCase> {};

// Every key is queued before edit_field runs once; keys_left of zero shows the field read all of
// them, so no earlier key ended it too soon.
TEST_P(FieldEditing, KeysGiveTheExpectedTextAndResult) {
    const FieldCase& c = GetParam();
    open({"x"});
    for (const auto& k : platform::parse_keys(c.keys))
        h.console.push_key(k);
    FieldLayout layout;
    layout.row = 22;
    layout.col = 1;
    layout.width = c.width;
    layout.mode = c.mode;
    layout.command_line = c.command_line;
    std::string text = c.initial;
    const FieldOutcome out = edit_field(ed(), layout, text);
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(h.console.keys_left(), 0u);
}

// Test names may hold only letters, digits and underscores, so every other character of the row
// name becomes '_', e.g. "f10 accepts" becomes "f10_accepts".
INSTANTIATE_TEST_SUITE_P(Keys, FieldEditing, ::testing::ValuesIn(field_cases),
                         [](const auto& test) {
                             std::string n = test.param.name;
                             // The cast to unsigned char keeps isalnum defined for bytes above
                             // 127.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

class FieldScrolling : public ScreenFixture {};

TEST_F(FieldScrolling, WideFieldShowsThePartAroundTheCursor) {
    open({"x"});
    for (const auto& k : platform::parse_keys("End"))
        h.console.push_key(k);
    std::string text = std::string(30, 'a') + "XYZ";
    // Only 10 of the 40 positions show from screen column 20, so the cursor's screen column is 20
    // plus its offset in the shown window: 20 + 9 = 29.
    FieldLayout layout{.row = 10, .col = 20, .width = 40, .visible = 10};
    // Enter is queued behind End, so the field moves to the end and then accepts.
    h.console.push_key(platform::parse_keys("Enter")[0]);
    edit_field(ed(), layout, text);
    // The cursor went to position 33: the field scrolled in steps of 3 to show 24..33.
    EXPECT_EQ(chars(10, 20, 10), "aaaaaaXYZ ");
    EXPECT_EQ(ed().screen.cursor_col, ScreenColumn{29});
}

TEST_F(FieldScrolling, RulerModeMovesTheTextWindowWithIt) {
    open({"x"});
    for (const auto& k : platform::parse_keys("Tab*9 Enter"))
        h.console.push_key(k);
    std::string text = "    L";
    // A ruler field is 111 wide but shows 78 columns; the nine Tabs take the cursor to position
    // 90, which must scroll both the text and the scale on row 24.
    FieldLayout layout{.row = 22, .col = 1, .width = 111, .visible = 78, .mode = FieldMode::ruler};
    edit_field(ed(), layout, text);
    EXPECT_EQ(file().hscroll, 15);  // position 90 shows in steps of 3
    EXPECT_EQ(chars(24, 1, 1), "\xFA");
    EXPECT_EQ(chars(24, 5, 1), "2");  // the scale scrolled too: column 20
}

TEST_F(FieldScrolling, DrawsInTheFieldAttributeAndLeavesTheCursorInIt) {
    open({"x"});
    h.console.push_key(platform::parse_keys("Right")[0]);
    std::string text = "abc";
    // A Right then a Tab in a panel field: the whole 8-wide field, columns 10 to 17, is drawn
    // padded with blanks in attribute 0x47, checked at its last cell, and the cursor stays at
    // column 11 after one Right.
    FieldLayout layout{.row = 5, .col = 10, .width = 8, .mode = FieldMode::panel};
    h.console.push_key(platform::parse_keys("Tab")[0]);
    edit_field(ed(), layout, text);
    EXPECT_EQ(chars(5, 10, 8), "abc     ");
    EXPECT_EQ(attr(5, 17), 0x47);
    EXPECT_EQ(ed().screen.cursor_col, ScreenColumn{11});
}

}  // namespace
}  // namespace kalmir
