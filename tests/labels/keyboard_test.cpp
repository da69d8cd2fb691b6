/*
 * Tests translating raw key events and the program's key queue. key_code_of maps a platform
 * KeyEvent (code, scan code, shift bits, press or release) to a program key code or to nothing.
 * The fixture tests push keys onto a scripted console and drive ui.keys: test mode peeks without
 * consuming, take consumes, wait skips releases and presents the screen, and a flush discards a
 * key already peeked at.
 */
#include "labels/keyboard.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace marquet {
namespace {

using platform::KeyAction;
using platform::KeyEvent;
namespace shift_bit = platform::shift_bit;

// Builds an event that is a press unless told otherwise.
KeyEvent event(KeyCode code, std::uint8_t scan, std::uint8_t shift,
               KeyAction action = KeyAction::press) {
    KeyEvent e;
    e.code = code;
    e.scan = scan;
    e.shift = shift;
    e.action = action;
    return e;
}

TEST(KeyboardHook, CtrlCAndCtrlBreakBecomeTheProgramsOwnCodes) {
    // Ctrl C is known by scan 0x2E with the ctrl bit. Ctrl Break is known by scan 0x46 with no
    // character code.
    EXPECT_EQ(key_code_of(event(0x2E03, 0x2E, shift_bit::ctrl)), key::ctrl_c);
    EXPECT_EQ(key_code_of(event(0x0000, 0x46, shift_bit::ctrl)), key::ctrl_break);
    EXPECT_EQ(key_code_of(event(0x2E63, 0x2E, 0)), 0x2E63);               // plain c
    EXPECT_EQ(key_code_of(event(0x2E00, 0x2E, shift_bit::alt)), 0x2E00);  // Alt C
}

TEST(KeyboardHook, ReleasesAndKeysWithoutCodeGiveNothing) {
    EXPECT_EQ(key_code_of(event(0x2E63, 0x2E, 0, KeyAction::release)), std::nullopt);
    EXPECT_EQ(key_code_of(event(0, 0x1D, shift_bit::ctrl)), std::nullopt);  // Ctrl alone
    // A code typed on the pad arrives with scan 0 and still passes through.
    EXPECT_EQ(key_code_of(event(0x00E9, 0, shift_bit::alt)), 0x00E9);  // Alt + 2 3 3 on the pad
}

class KeyboardTest : public testing::UiTest {};

TEST_F(KeyboardTest, TestModeLeavesTheKeyWaiting) {
    press({key::f1, key::f2});
    // Test mode returns F1 twice without removing it; take then removes it.
    EXPECT_EQ(ui.keys.get_key(KeyMode::test), key::f1);
    EXPECT_EQ(ui.keys.get_key(KeyMode::test), key::f1);
    EXPECT_EQ(ui.keys.get_key(KeyMode::take), key::f1);
    EXPECT_EQ(ui.keys.get_key(KeyMode::wait), key::f2);
    EXPECT_EQ(ui.keys.last_key(), key::f2);
    // Take on an empty queue returns 0 instead of waiting.
    EXPECT_EQ(ui.keys.get_key(KeyMode::take), 0);
    EXPECT_FALSE(ui.keys.key_waiting());
}

TEST_F(KeyboardTest, WaitingSkipsReleasesAndShowsTheScreen) {
    console.push_key(event(0x1E61, 0x1E, 0, KeyAction::release));
    console.push_key(event(0x2E03, 0x2E, shift_bit::ctrl));
    int before = console.presents();
    EXPECT_EQ(ui.keys.wait(), key::ctrl_c);
    EXPECT_GT(console.presents(), before);
    // With the scripted input used up, wait throws InputExhausted.
    EXPECT_THROW(ui.keys.wait(), platform::InputExhausted);
}

TEST_F(KeyboardTest, ShiftStateMode) {
    console.set_shift_state(shift_bit::caps_lock | shift_bit::left_shift);
    EXPECT_EQ(ui.keys.get_key(KeyMode::shift_state), shift_bit::caps_lock | shift_bit::left_shift);
}

TEST_F(KeyboardTest, FlushDropsAKeySeenByTheTest) {
    press({key::f1, key::f2});
    EXPECT_TRUE(ui.keys.key_waiting());
    // key_waiting has peeked at F1, so the flush drops it and the wait returns F2.
    EXPECT_EQ(ui.keys.flush_and_wait(), key::f2);
}

}  // namespace
}  // namespace marquet
