// The key reader with a scripted keyboard: recording and replaying the Y macro, saved
// macros, literal entry, keys typed during a replay, the armed Z buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/keys/key_tables.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/saved_macros.h"
#include "editor/screen/screen.h"
#include "platform/key_names.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using Keys = std::vector<KeyCode>;

using testing::code_of;

const KeyCode a = code_of("a"), b = code_of("b"), x = code_of("x"), z = code_of("z");
constexpr KeyCode ctrl_y = key::ctrl_y, ctrl_m = key::ctrl_m, ctrl_r = key::ctrl_r,
                  ctrl_k = key::ctrl_k, ctrl_z = key::ctrl_z, alt_u = key::alt_u,
                  enter = key::enter;

class KeyReader : public ::testing::Test {
  protected:
    KeyReader() {
        h.add_file("T.TXT", {"hello"});
        init_screen(ed());
        open_edit_screen(ed());
    }

    Editor& ed() { return *h.ed; }
    KeyboardState& kb() { return h.ed->keyboard; }
    void type(std::string_view keys) { h.type(keys); }

    // Up to n keys from read_key, fewer when the script runs out.
    Keys read(std::size_t n) {
        Keys out;
        try {
            while (out.size() < n)
                out.push_back(read_key(ed()));
        } catch (const platform::InputExhausted&) {
        }
        return out;
    }

    testing::EditorHarness h;
};

TEST_F(KeyReader, ARecordedMacroEndingInCtrlYRepeatsUntilAMessage) {
    type("Alt-Y a b Ctrl-Y Ctrl-Y");
    EXPECT_EQ(read(2), (Keys{a, b}));  // executed while recorded
    EXPECT_EQ(read(7), (Keys{a, b, a, b, a, b, a}));
    EXPECT_EQ(kb().y_length, 3u);
    EXPECT_TRUE(kb().replaying());
    show_message(ed(), "At TOP or BOTTOM of file.");
    EXPECT_FALSE(kb().replaying());
    EXPECT_TRUE(read(1).empty());  // back to the (empty) keyboard
}

TEST_F(KeyReader, EscStopsARepeatingReplayAndTheNextKeyIsRead) {
    type("Alt-Y a Ctrl-Y Ctrl-Y");
    EXPECT_EQ(read(1), (Keys{a}));
    EXPECT_EQ(read(4), (Keys{a, a, a, a}));
    type("Esc z");
    EXPECT_EQ(read(2), (Keys{z}));
    EXPECT_EQ(kb().macro_state, macro_state::idle);
}

TEST_F(KeyReader, AMacroEndedByAltYPlaysOnce) {
    type("Alt-Y a Alt-Y Ctrl-Y");
    EXPECT_EQ(read(1), (Keys{a}));
    EXPECT_EQ(read(3), (Keys{a}));
    type("z");
    EXPECT_EQ(read(1), (Keys{z}));
}

TEST_F(KeyReader, EscWhileRecordingLeavesNoMacro) {
    type("Alt-Y a b Esc Ctrl-Y z");
    EXPECT_EQ(read(4), (Keys{a, b, ctrl_y, z}));  // an empty Y macro hands Ctrl Y on
    EXPECT_EQ(kb().y_length, 0u);
}

TEST_F(KeyReader, CtrlYAloneIsNoMacro) {
    type("Alt-Y Ctrl-Y Ctrl-Y");
    EXPECT_EQ(read(2), (Keys{ctrl_y}));
    EXPECT_EQ(kb().y_length, 0u);
}

TEST_F(KeyReader, TheBufferHoldsTwoHundredFiftySixKeys) {
    type("Alt-Y");
    type("a*256 b");
    Keys got = read(257);
    ASSERT_EQ(got.size(), 257u);
    EXPECT_EQ(got.back(), b);  // still executed, but not recorded
    EXPECT_EQ(kb().y_length, 256u);
    EXPECT_FALSE(kb().recording());
    EXPECT_EQ(h.cells(23, 1, 25), "Keystroke buffer is full!");
    EXPECT_GE(h.console.beeps(), 1);
}

TEST_F(KeyReader, ReplacingTheYMacroAsksFirst) {
    type("Alt-Y a Alt-Y");
    read(1);
    type("Alt-Y x n z");  // x is no answer; N keeps the old macro
    EXPECT_EQ(read(1), (Keys{z}));
    EXPECT_EQ(kb().y_length, 1u);
    EXPECT_FALSE(kb().recording());
    type("Alt-Y Alt-y b Alt-Y");  // Alt Y answers yes by its key position
    EXPECT_EQ(read(1), (Keys{b}));
    EXPECT_EQ(kb().y_length, 1u);
    EXPECT_EQ(kb().y_keys[0], b);
}

TEST_F(KeyReader, KeysTypedDuringAReplayAreDropped) {
    type("Ctrl-3 x x");
    EXPECT_EQ(read(3), (Keys{ctrl_m, ctrl_r}));
    EXPECT_EQ(h.console.keys_left(), 0u);
}

TEST_F(KeyReader, ASavedMacroEndingInItsOwnKeyRepeats) {
    type("Ctrl-4");
    EXPECT_EQ(read(5), (Keys{alt_u, ctrl_r, alt_u, ctrl_r, alt_u}));
}

TEST_F(KeyReader, SlotsMovedDownInTheStoreStillRun) {
    Keys fresh{a};
    ASSERT_TRUE(install_saved_macro(ed().defaults, 2, fresh));
    type("Ctrl-3");
    EXPECT_EQ(read(3), (Keys{ctrl_m, ctrl_r}));
    type("Ctrl-4");
    EXPECT_EQ(read(3), (Keys{alt_u, ctrl_r, alt_u}));
    stop_macro(ed());
    type("Ctrl-2");
    EXPECT_EQ(read(2), (Keys{a}));
}

TEST_F(KeyReader, AnEmptySlotDoesNothing) {
    type("Ctrl-8 z");
    EXPECT_EQ(read(2), (Keys{z}));
}

TEST_F(KeyReader, ASavedMacroOfOnlyItsOwnKeyEnds) {
    Keys only_terminator{saved_macro_terminator(6)};
    ASSERT_TRUE(install_saved_macro(ed().defaults, 6, only_terminator));
    type("Ctrl-6");
    EXPECT_TRUE(read(1).empty());
    EXPECT_EQ(kb().macro_state, macro_state::idle);
}

TEST_F(KeyReader, LiteralEntryPausesAReplayForLiveInput) {
    // recorded: Ctrl K, then "x" typed live (not recorded), Enter, then b
    type("Alt-Y Ctrl-K x Enter b Alt-Y");
    EXPECT_EQ(read(1), (Keys{ctrl_k}));
    begin_literal_entry(ed());  // what Ctrl K does in the edit loop
    EXPECT_EQ(read(2), (Keys{x, enter}));
    end_literal_entry(ed());  // what Enter does in the edit loop
    EXPECT_EQ(read(2), (Keys{b}));
    EXPECT_FALSE(kb().recording());
    EXPECT_EQ(kb().y_length, 2u);
    EXPECT_EQ(kb().y_keys[0], ctrl_k);
    EXPECT_EQ(kb().y_keys[1], b);
}

TEST_F(KeyReader, LiteralEntryDuringReplayReadsTheKeyboard) {
    kb().y_keys[0] = ctrl_k;
    kb().y_keys[1] = b;
    kb().y_length = 2;
    type("Ctrl-Y");
    EXPECT_EQ(read(1), (Keys{ctrl_k}));
    begin_literal_entry(ed());  // what Ctrl K does in the edit loop
    EXPECT_TRUE(kb().literal_entry);
    type("z Enter");
    EXPECT_EQ(read(2), (Keys{z, enter}));
    end_literal_entry(ed());  // what Enter does in the edit loop
    EXPECT_EQ(read(2), (Keys{b}));
}

TEST_F(KeyReader, TheArmedZBufferReplaysWhenCtrlZIsHandedIn) {
    Keys sequence{a, b, ctrl_z};
    arm_z_buffer(ed(), sequence);
    EXPECT_EQ(read(5), (Keys{a, b, a, b, a}));
    EXPECT_EQ(kb().macro_state, macro_state::replay_z);
}

TEST_F(KeyReader, HookKeysComeOutAsSpecialKeys) {
    type("Ctrl-= Ctrl-=:up Ctrl-/ Break");
    // the crosshairs come and go without a key; Ctrl / is the editor's own key; Break asks
    // "Are you sure? (y/n)" at once and the script has no answer for it
    EXPECT_EQ(read(1), (Keys{special_key(special::where_are_we)}));
    EXPECT_EQ(h.console.keys_left(), 1u);
}

TEST_F(KeyReader, WithoutKeyReleasesTheNextKeyEndsTheCrosshairs) {
    type("Ctrl-= a");
    EXPECT_EQ(read(2), (Keys{a}));
    EXPECT_EQ(kb().crosshairs, crosshairs_state::idle);
}

TEST_F(KeyReader, BackgroundWorkRunsWhileNoKeyIsWaiting) {
    int steps = 0;
    kb().background_step = [&steps](Editor&) { return ++steps < 3; };
    // the virtual console answers a wait with a timeout at once, so all steps run before
    // the script's end is reached by a wait without one
    EXPECT_TRUE(read(1).empty());
    EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace kalmir
