// The named key codes agree with the BIOS key table the key decoder and the key notation
// work from, so a name can never stand for a code the keyboard does not deliver.
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include "platform/bios_keys.h"
#include "platform/key_names.h"

namespace platform {
namespace {

// One expected pair: a key:: constant and the notation that must parse to its code.
struct Named {
    KeyCode code;
    const char* notation;
};

// alt_number_pad(13) is checked against "AltNum-13", the notation for a character given by number.
constexpr Named named_keys[] = {
    {key::esc, "Esc"},
    {key::enter, "Enter"},
    {key::tab, "Tab"},
    {key::shift_tab, "Shift-Tab"},
    {key::backspace, "Backspace"},
    {key::ctrl_backslash, "Ctrl-\\"},
    {key::ctrl_break, "Break"},
    {key::home, "Home"},
    {key::up, "Up"},
    {key::page_up, "PgUp"},
    {key::left, "Left"},
    {key::right, "Right"},
    {key::end, "End"},
    {key::down, "Down"},
    {key::page_down, "PgDn"},
    {key::ins, "Ins"},
    {key::del, "Del"},
    {key::ctrl_left, "Ctrl-Left"},
    {key::ctrl_right, "Ctrl-Right"},
    {key::ctrl_end, "Ctrl-End"},
    {key::ctrl_page_down, "Ctrl-PgDn"},
    {key::ctrl_home, "Ctrl-Home"},
    {key::ctrl_page_up, "Ctrl-PgUp"},
    {key::f1, "F1"},
    {key::f2, "F2"},
    {key::f3, "F3"},
    {key::f4, "F4"},
    {key::f5, "F5"},
    {key::f6, "F6"},
    {key::f7, "F7"},
    {key::f8, "F8"},
    {key::f9, "F9"},
    {key::f10, "F10"},
    {key::shift_f1, "Shift-F1"},
    {key::shift_f3, "Shift-F3"},
    {key::shift_f5, "Shift-F5"},
    {key::shift_f9, "Shift-F9"},
    {key::ctrl_f1, "Ctrl-F1"},
    {key::ctrl_f9, "Ctrl-F9"},
    {key::ctrl_a, "Ctrl-A"},
    {key::ctrl_b, "Ctrl-B"},
    {key::ctrl_c, "Ctrl-C"},
    {key::ctrl_d, "Ctrl-D"},
    {key::ctrl_e, "Ctrl-E"},
    {key::ctrl_f, "Ctrl-F"},
    {key::ctrl_g, "Ctrl-G"},
    {key::ctrl_i, "Ctrl-I"},
    {key::ctrl_j, "Ctrl-J"},
    {key::ctrl_k, "Ctrl-K"},
    {key::ctrl_l, "Ctrl-L"},
    {key::ctrl_m, "Ctrl-M"},
    {key::ctrl_o, "Ctrl-O"},
    {key::ctrl_p, "Ctrl-P"},
    {key::ctrl_q, "Ctrl-Q"},
    {key::ctrl_r, "Ctrl-R"},
    {key::ctrl_s, "Ctrl-S"},
    {key::ctrl_t, "Ctrl-T"},
    {key::ctrl_v, "Ctrl-V"},
    {key::ctrl_w, "Ctrl-W"},
    {key::ctrl_y, "Ctrl-Y"},
    {key::ctrl_z, "Ctrl-Z"},
    {key::alt_a, "Alt-A"},
    {key::alt_c, "Alt-C"},
    {key::alt_d, "Alt-D"},
    {key::alt_e, "Alt-E"},
    {key::alt_f, "Alt-F"},
    {key::alt_g, "Alt-G"},
    {key::alt_h, "Alt-H"},
    {key::alt_i, "Alt-I"},
    {key::alt_j, "Alt-J"},
    {key::alt_l, "Alt-L"},
    {key::alt_m, "Alt-M"},
    {key::alt_p, "Alt-P"},
    {key::alt_q, "Alt-Q"},
    {key::alt_r, "Alt-R"},
    {key::alt_s, "Alt-S"},
    {key::alt_t, "Alt-T"},
    {key::alt_u, "Alt-U"},
    {key::alt_v, "Alt-V"},
    {key::alt_w, "Alt-W"},
    {key::alt_x, "Alt-X"},
    {key::alt_y, "Alt-Y"},
    {key::alt_z, "Alt-Z"},
    {key::alt_1, "Alt-1"},
    {key::alt_2, "Alt-2"},
    {key::alt_3, "Alt-3"},
    {key::alt_5, "Alt-5"},
    {key::alt_number_pad(13), "AltNum-13"},
};

// Going through parse_key ties each constant to whatever the notation resolves to for that key and
// modifier.
TEST(KeyCodes, EveryNameIsTheCodeTheBiosDeliversForItsKey) {
    for (const auto& k : named_keys) {
        const auto event = parse_key(k.notation);
        // ASSERT stops at the first notation the parser rejects and names it.
        ASSERT_TRUE(event) << k.notation;
        EXPECT_EQ(event->code, k.code) << k.notation;
    }
}

// A scan:: constant and the name of the physical key that sends it.
struct Physical {
    std::uint8_t scan;
    const char* name;
};

TEST(KeyCodes, ScanCodesNameTheirKeys) {
    // Letters and punctuation are named by the character the key gives unshifted; other keys by
    // their notation names.
    const Physical keys[] = {
        {scan::esc, "Esc"},
        {scan::digit_1, "1"},
        {scan::digit_9, "9"},
        {scan::digit_0, "0"},
        {scan::equals, "="},
        {scan::left_bracket, "["},
        {scan::grave, "`"},
        {scan::c, "c"},
        {scan::n, "n"},
        {scan::y, "y"},
        {scan::period, "."},
        {scan::slash, "/"},
        {scan::space, "Space"},
        {scan::f1, "F1"},
        {scan::f10, "F10"},
        {scan::num_lock, "NumLock"},
        {scan::scroll_lock, "ScrollLock"},
        {scan::keypad_5, "KP5"},
        {scan::up, "Up"},
        {scan::down, "Down"},
    };
    for (const auto& k : keys) {
        const auto event = parse_key(k.name);
        ASSERT_TRUE(event) << k.name;
        // Only the scan code is compared, since the test is about which physical key a name picks.
        EXPECT_EQ(event->scan, k.scan) << k.name;
    }
}

// Every key in the BIOS table, with each of its plain, Shift, Ctrl and Alt codes, must stay
// outside the codes the program makes for itself, so a made code read back can never pass for a
// key the BIOS delivered.
TEST(KeyCodes, TheProgramsOwnKeysCannotBeTakenForBiosKeys) {
    for (const auto& k : bios_keys()) {
        for (KeyCode code : {k.plain, k.shift, k.ctrl, k.alt}) {
            // is_editor_special covers a whole group of made codes; the next three lines check
            // single values.
            EXPECT_FALSE(made_key::is_editor_special(code)) << k.name;
            EXPECT_NE(code, made_key::editor_no_op);
            EXPECT_NE(code, made_key::marquet_ctrl_c);
            EXPECT_NE(code, made_key::marquet_ctrl_break);
        }
    }
}

}  // namespace
}  // namespace platform
