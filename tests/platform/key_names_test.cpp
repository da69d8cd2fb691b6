/*
 * Checks that key notation parses to the BIOS code, scan code and shift bits each key combination
 * delivers, and that key_name and format_keys print every event in a form parse_keys turns back
 * into the same event. Cases cover a US-layout table, keypad keys, repetition, quoted strings,
 * comments, release and repeat suffixes, characters that double as syntax, the raw form, every
 * table key under many modifier sets, and errors with their offset.
 */
#include "platform/key_names.h"

#include <gtest/gtest.h>

#include "platform/bios_keys.h"

namespace platform {
namespace {

// Short names for the shift bits used in the expected shift bytes.
constexpr std::uint8_t C = shift_bit::ctrl;
constexpr std::uint8_t A = shift_bit::alt;
constexpr std::uint8_t S = shift_bit::left_shift;

struct NamedKey {
    const char* name;
    KeyCode code;
    std::uint8_t scan;
    std::uint8_t shift;
};

// What the BIOS delivers for each combination (US layout); code 0 where it has none.
constexpr NamedKey bios_cases[] = {
    {"r", 0x1372, 0x13, 0},
    {"R", 0x1352, 0x13, S},
    {"Ctrl-R", 0x1312, 0x13, C},
    {"Alt-R", 0x1300, 0x13, A},
    {"Ctrl-Shift-R", 0x1312, 0x13, C | S},
    {"F1", 0x3B00, 0x3B, 0},
    {"Shift-F9", 0x5C00, 0x43, S},
    {"Ctrl-F9", 0x6600, 0x43, C},
    {"Alt-F10", 0x7100, 0x44, A},
    {"F11", 0x8500, 0x57, 0},
    {"Ctrl-F12", 0x8A00, 0x58, C},
    {"Ctrl-Home", 0x7700, 0x47, C},
    {"Ctrl-Up", 0x8D00, 0x48, C},
    {"Ctrl-Down", 0x9100, 0x50, C},
    {"Ctrl-PgDn", 0x7600, 0x51, C},
    {"Shift-Up", 0x4800, 0x48, S},
    {"Alt-Del", 0xA300, 0x53, A},
    {"Tab", 0x0F09, 0x0F, 0},
    {"Shift-Tab", 0x0F00, 0x0F, S},
    {"Ctrl-I", 0x1709, 0x17, C},
    {"Enter", 0x1C0D, 0x1C, 0},
    {"Ctrl-Enter", 0x1C0A, 0x1C, C},
    {"Ctrl-M", 0x320D, 0x32, C},
    {"Esc", 0x011B, 0x01, 0},
    {"Ctrl-[", 0x1A1B, 0x1A, C},
    {"Backspace", 0x0E08, 0x0E, 0},
    {"Ctrl-H", 0x2308, 0x23, C},
    {"Ctrl-\\", 0x2B1C, 0x2B, C},
    {"Space", 0x3920, 0x39, 0},
    {"Alt-1", 0x7800, 0x02, A},
    {"Alt-0", 0x8100, 0x0B, A},
    {"Alt-=", 0x8300, 0x0D, A},
    {"Alt-%", 0x7C00, 0x06, A | S},
    {"!", 0x0221, 0x02, S},
    {"~", 0x297E, 0x29, S},
    {"Shift-3", 0x0423, 0x04, S},
    {"Shift-'", 0x2822, 0x28, S},
    {"Ctrl-1", 0, 0x02, C},
    {"Ctrl-=", 0, 0x0D, C},
    {"Ctrl-`", 0, 0x29, C},
    {"Ctrl-/", 0, 0x35, C},
    {"Ctrl-KP5", 0, 0x4C, C},
    {"NumLock", 0, 0x45, 0},
    {"ScrollLock", 0, 0x46, 0},
    {"Ctrl-Break", 0, 0x46, C},
    {"Ctrl-Alt-NumLock", 0, 0x45, C | A},
    {"KP8", 0x4800, 0x48, 0},
    {"Shift-KP8", 0x4838, 0x48, S},
    {"NumOn-KP8", 0x4838, 0x48, shift_bit::num_lock},
    {"CapsOn-a", 0x1E41, 0x1E, shift_bit::caps_lock},
    {"KP+", 0x4E2B, 0x4E, 0},
    {"KPEnter", 0x1C0D, 0x1C, 0},
    {"Ctrl", 0, 0x1D, C},
    {"AltNum-13", 0x000D, 0, 0},
};

// Code 0 means the BIOS delivers nothing, yet such events still differ by scan code and shift
// bits, and each name must print back unchanged.
TEST(KeyNames, ParsesToTheBiosCodeAndPrintsBack) {
    for (const auto& c : bios_cases) {
        SCOPED_TRACE(c.name);
        auto keys = parse_keys(c.name);
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0].code, c.code);
        EXPECT_EQ(keys[0].scan, c.scan);
        EXPECT_EQ(keys[0].shift, c.shift);
        EXPECT_EQ(key_name(keys[0]), c.name);
    }
}

TEST(KeyNames, KeypadKeysAreMarkedAndDifferFromGrayKeys) {
    auto keys = parse_keys("KP8 Up KP/ /");
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_TRUE(keys[0].keypad);
    EXPECT_FALSE(keys[1].keypad);
    // Keypad 8 and Up share a code, so only the keypad flag tells the events apart.
    EXPECT_EQ(keys[0].code, keys[1].code);
    EXPECT_NE(keys[0], keys[1]);
    EXPECT_TRUE(keys[2].keypad);
    EXPECT_EQ(keys[2].code, keys[3].code);
}

TEST(KeyNames, SequencesStringsRepetitionAndComments) {
    // The comment line is skipped, Down*3 gives three keys, the string five (a, space, quote, B,
    // backslash), then Ctrl-= up and repeat, ten in all; format_keys rebuilds the text without the
    // comments.
    auto keys = parse_keys("# a comment\nDown*3 \"a \\\"B\\\\\" Ctrl-=:up Ctrl-=:rep # end");
    ASSERT_EQ(keys.size(), 3u + 5u + 2u);
    EXPECT_EQ(keys[2].code, 0x5000);
    EXPECT_EQ(keys[3].code, 0x1E61);
    EXPECT_EQ(keys[4].code, 0x3920);
    EXPECT_EQ(keys[5].code, 0x2822);
    EXPECT_EQ(keys[6].code, 0x3042);
    EXPECT_EQ(keys[7].code, 0x2B5C);
    EXPECT_EQ(keys[8].action, KeyAction::release);
    EXPECT_EQ(keys[9].action, KeyAction::repeat);
    EXPECT_EQ(format_keys(keys), "Down*3 \"a \\\"B\\\\\" Ctrl-=:up Ctrl-=:rep");
}

TEST(KeyNames, ModifierKeysReleaseWithoutTheirOwnBit) {
    auto keys = parse_keys("Ctrl Ctrl-= Ctrl-=:up Ctrl:up");
    EXPECT_EQ(keys[0].shift, C);
    // A modifier key's press carries its own bit, its release does not.
    EXPECT_EQ(keys[3].shift, 0);
    EXPECT_EQ(keys[3].action, KeyAction::release);
    EXPECT_EQ(format_keys(keys), "Ctrl Ctrl-= Ctrl-=:up Ctrl:up");
}

TEST(KeyNames, SpecialCharactersAsSingleKeys) {
    // '*', ':', '-' and '<' are keys of their own even though they also mark syntax.
    auto keys = parse_keys("* **2 : - < Ctrl-- ::up");
    ASSERT_EQ(keys.size(), 8u);
    EXPECT_EQ(keys[0].code, 0x092A);
    EXPECT_EQ(keys[2].code, 0x092A);
    EXPECT_EQ(keys[3].code, 0x273A);
    EXPECT_EQ(keys[4].code, 0x0C2D);
    EXPECT_EQ(keys[5].code, 0x333C);
    EXPECT_EQ(keys[6].code, 0x0C1F);
    EXPECT_EQ(keys[7].action, KeyAction::release);
    EXPECT_EQ(parse_keys(format_keys(keys)), keys);
}

TEST(KeyNames, AnyEventPrintsToSomethingThatParsesBack) {
    // Fields: code, scan, shift, action, keypad and pasted; this event prints raw, as hexadecimal
    // code, scan and shift in angle brackets plus suffixes.
    KeyEvent odd{0x1234, 0x99, 0x81, KeyAction::repeat, true, true};
    EXPECT_EQ(key_name(odd), "<1234,99,81>:kp:rep:paste");
    KeyEvent pasted_a = parse_keys("a")[0];
    pasted_a.pasted = true;
    // Events with scan 0 and shift 0 print as AltNum with the decimal code: 0x82 as 130, an empty
    // event as AltNum-0.
    KeyEvent alt_num{0x0082, 0, 0};
    std::vector<KeyEvent> keys{odd, pasted_a, alt_num, KeyEvent{}};
    EXPECT_EQ(format_keys(keys), "<1234,99,81>:kp:rep:paste a:paste AltNum-130 AltNum-0");
    EXPECT_EQ(parse_keys(format_keys(keys)), keys);
}

TEST(KeyNames, EveryTableKeyWithEveryModifierRoundTrips) {
    const std::uint8_t shifts[] = {0,
                                   S,
                                   C,
                                   A,
                                   C | A,
                                   C | S,
                                   A | S,
                                   shift_bit::right_shift,
                                   shift_bit::caps_lock | shift_bit::num_lock | S};
    for (const auto& key : bios_keys()) {
        for (auto shift : shifts) {
            for (auto action : {KeyAction::press, KeyAction::release}) {
                // A modifier key holds its own bit while it is down.
                std::uint8_t held = shift;
                // Only a press adds the modifier's own bit, taken by parsing the key's bare name.
                if (key.modifier && action == KeyAction::press) {
                    held |= parse_keys(std::string(key.name))[0].shift;
                }
                KeyEvent e = bios_event(key, held, action);
                std::string name = key_name(e);
                SCOPED_TRACE(name);
                // A name starting with < and longer than six characters is the raw form, which no
                // table combination may need.
                EXPECT_FALSE(name.starts_with("<") && name.size() > 6) << "needed the raw form";
                auto back = parse_keys(name);
                ASSERT_EQ(back.size(), 1u);
                EXPECT_EQ(back[0], e);
            }
        }
    }
}

TEST(KeyNames, BadNotationIsReportedWithItsPlace) {
    const char* bad[] = {"Fx",     "Ctrl-",  "\"open",  "Down*99999", "AltNum-256",
                         "\"a\"b", "<12,1>", "\"\\q\"", "Up:kp",      "Ctrl-AltNum-3"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parse_keys(text), KeyNotationError);
    }
    try {
        parse_keys("F1 F2 Fz");
    } catch (const KeyNotationError& e) {
        // The offset is the byte where the bad name starts: "Fz" begins at 6.
        EXPECT_EQ(e.offset, 6u);
    }
}

}  // namespace
}  // namespace platform
