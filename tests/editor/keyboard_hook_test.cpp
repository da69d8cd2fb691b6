#include "editor/keys/keyboard_hook.h"

#include <gtest/gtest.h>

#include "platform/key_names.h"

namespace kalmir {
namespace {

struct HookCase {
    const char* keys;        // key notation; every event but the last only sets up state
    std::uint16_t expected;  // BIOS code passed on, or 0xFF00 + posted special, or 0 (kept)
    bool manage_numlock = true;
};

// One key event through the hook: what reaches the BIOS, or what the hook posts.
std::uint16_t run_hook(KeyboardState& kb, const platform::KeyEvent& ev, bool manage) {
    auto bios = keyboard_hook(kb, ev, manage);
    if (kb.pending_special) {
        auto posted = static_cast<std::uint16_t>(0xFF00 | kb.pending_special);
        kb.pending_special = 0;
        return posted;
    }
    return bios.value_or(0);
}

void PrintTo(const HookCase& c, std::ostream* os) {
    *os << c.keys;
}

class HookTable : public ::testing::TestWithParam<HookCase> {};

TEST_P(HookTable, MakesTheKeyTheEditorSees) {
    const auto& c = GetParam();
    auto events = platform::parse_keys(c.keys);
    ASSERT_FALSE(events.empty());
    KeyboardState kb;
    std::uint16_t last = 0;
    for (const auto& ev : events)
        last = run_hook(kb, ev, c.manage_numlock);
    EXPECT_EQ(last, c.expected) << c.keys;
}

const HookCase hook_cases[] = {
    // Ctrl + key: the editor's own codes
    {"Ctrl-KP8", 0xFF0E},
    {"Ctrl-Up", 0xFF0E},
    {"Ctrl-KP2", 0xFF0F},
    {"Ctrl-Down", 0xFF0F},
    {"Ctrl-KP5", 0xFF10},
    {"Ctrl-`", 0xFF11},
    {"Ctrl-~", 0xFF11},
    {"Ctrl-1", 0xFF01},
    {"Ctrl-5", 0xFF05},
    {"Ctrl-9", 0xFF09},
    {"Ctrl-0", 0xFF0A},
    {"Ctrl-=", 0xFF0C},
    {"Ctrl-ScrollLock", 0xFFFF},
    {"Break", 0xFFFF},
    {"Ctrl-/", 0xFF13},
    {"Ctrl-[", 0xFF18},
    {"Ctrl-.", 0xFFFA},
    {"Ctrl-Space", 0xFF19},
    {"Ctrl-Alt-1", 0xFF01},
    // Alt [ and Scroll Lock alone
    {"Alt-[", 0xFF17},
    {"Ctrl-Alt-[", 0xFF17},
    {"ScrollLock", 0xFF25},
    {"Alt-ScrollLock", 0},
    // NumLock, managed by the editor or left alone
    {"NumLock", 0xFF12},
    {"Ctrl-Alt-NumLock", 0xFF14},
    {"Ctrl-NumLock", 0xFF12},
    {"NumLock", 0, false},
    {"Ctrl-Alt-NumLock", 0, false},
    // the keypad follows the NumLock bit the hook keeps
    {"KP8", 0x4800},
    {"Ctrl-Alt-NumLock KP8", 0x4838},
    {"Ctrl-Alt-NumLock NumLock KP8", 0x4800},
    {"NumOn-KP8", 0x4800},
    {"NumOn-KP8", 0x4838, false},
    // keys the BIOS knows pass unchanged
    {"Ctrl-R", 0x1312},
    {"Alt-R", 0x1300},
    {"a", 0x1E61},
    {"Ctrl-\\", 0x2B1C},
    {"F8", 0x4200},
    {"Ctrl-PgDn", 0x7600},
    {"=", 0x0D3D},
    {".", 0x342E},
    {"AltNum-13", 0x000D},
    {"AltNum-200", 0x00C8},
    {"Ctrl-R:up", 0},
    {"Ctrl-=:up", 0},
    // the crosshairs swallow the = key until it comes up
    {"Ctrl-= Ctrl-=:rep", 0},
    {"Ctrl-= Ctrl-=:up", 0},
    {"Ctrl-= Ctrl-=:up a", 0x1E61},
};

INSTANTIATE_TEST_SUITE_P(Keys, HookTable, ::testing::ValuesIn(hook_cases));

TEST(KeyboardHook, CrosshairsFollowTheEqualsKey) {
    KeyboardState kb;
    auto keys = platform::parse_keys("Ctrl-= Ctrl-=:rep Ctrl-=:up");
    keyboard_hook(kb, keys[0], true);
    EXPECT_EQ(kb.crosshairs, crosshairs_state::pressed);
    EXPECT_EQ(kb.pending_special, special::crosshairs);
    kb.pending_special = 0;
    keyboard_hook(kb, keys[1], true);
    EXPECT_EQ(kb.crosshairs, crosshairs_state::pressed);
    EXPECT_EQ(kb.pending_special, 0);
    keyboard_hook(kb, keys[2], true);
    EXPECT_EQ(kb.crosshairs, crosshairs_state::released);
}

TEST(KeyboardHook, ASecondSpecialKeyOverwritesTheFirst) {
    KeyboardState kb;
    for (const auto& ev : platform::parse_keys("Ctrl-1 Ctrl-2"))
        keyboard_hook(kb, ev, true);
    EXPECT_EQ(kb.pending_special, 0x02);
}

TEST(KeyboardHook, PastedTextIsNeverACommand) {
    KeyboardState kb;
    auto ev = platform::parse_keys("Ctrl-1:paste")[0];
    keyboard_hook(kb, ev, true);
    EXPECT_EQ(kb.pending_special, 0);
}

}  // namespace
}  // namespace kalmir
