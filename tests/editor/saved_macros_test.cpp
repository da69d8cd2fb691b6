/*
 * Checks the saved macro slots kept in a DefaultsRecord. Slots read as key lists through a
 * directory of offsets into a shared store, with 17 keys in use in the factory record. Installing
 * into a filled slot moves the later slots' keys down and appends the new keys at the end. The
 * room check counts the slot's old keys as free against a 600-key total. A failed install leaves
 * the record unchanged. A directory entry that runs past the keys in use reads as an empty slot.
 */
#include "editor/keys/saved_macros.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalmir {
namespace {

using Keys = std::vector<platform::KeyCode>;

constexpr platform::KeyCode alt_u = 0x1600, alt_l = 0x2600, alt_r = 0x1300, up = 0x4800,
                            down = 0x5000, ctrl_m = 0x320D, ctrl_r = 0x1312;

class SavedMacros : public ::testing::Test {
  protected:
    // A fresh factory record for each test, so the changes made by one test never reach another.
    DefaultsRecord rec = DefaultsRecord::factory();
};

TEST_F(SavedMacros, ShippedSlotsHoldTheirKeys) {
    EXPECT_EQ(saved_macro_keys(rec, 1), (Keys{alt_u, 0xFF11, down, alt_l, alt_r, up}));
    EXPECT_EQ(saved_macro_keys(rec, 2), (Keys{alt_u, alt_l, down, alt_l, up, alt_r}));
    EXPECT_EQ(saved_macro_keys(rec, 3), (Keys{ctrl_m, ctrl_r}));
    EXPECT_EQ(saved_macro_keys(rec, 4), (Keys{alt_u, ctrl_r, 0xFF04}));
    for (int n = 5; n <= 10; ++n)
        EXPECT_TRUE(saved_macro_keys(rec, n).empty()) << n;
    EXPECT_EQ(rec.macro_bytes_used(), 17);
}

TEST_F(SavedMacros, OverwritingSlotTwoMovesTheLaterSlotsDown) {
    Keys fresh{0x1E61, 0x3062, 0x2E63};
    ASSERT_TRUE(install_saved_macro(rec, 2, fresh));
    // Worked example: slot 1 keeps keys 0 to 5, and slot 2's six keys (6 to 11) are dropped. Slots
    // 3 and 4 move from 12 and 14 down to 6 and 8, the new keys go at 11, and 11 + 3 = 14 are in
    // use.
    EXPECT_EQ(rec.macro_offset(3), 6);
    EXPECT_EQ(rec.macro_offset(4), 8);
    EXPECT_EQ(rec.macro_offset(2), 11);
    EXPECT_EQ(rec.macro_bytes_used(), 14);
    EXPECT_EQ(saved_macro_keys(rec, 1), (Keys{alt_u, 0xFF11, down, alt_l, alt_r, up}));
    EXPECT_EQ(saved_macro_keys(rec, 2), fresh);
    EXPECT_EQ(saved_macro_keys(rec, 3), (Keys{ctrl_m, ctrl_r}));
    EXPECT_EQ(saved_macro_keys(rec, 4), (Keys{alt_u, ctrl_r, 0xFF04}));
}

TEST_F(SavedMacros, ALastCtrlYBecomesTheSlotsOwnKey) {
    ASSERT_TRUE(install_saved_macro(rec, 7, Keys{0x1E61, key::ctrl_y}));
    EXPECT_EQ(saved_macro_keys(rec, 7), (Keys{0x1E61, 0xFF07}));
    // only the last key is replaced
    ASSERT_TRUE(install_saved_macro(rec, 7, Keys{key::ctrl_y, 0x1E61}));
    EXPECT_EQ(saved_macro_keys(rec, 7), (Keys{key::ctrl_y, 0x1E61}));
}

TEST_F(SavedMacros, RoomCountsTheOldMacroOfTheSlot) {
    // 17 in use: an empty slot takes up to 583 keys, slot 1 (6 keys) up to 589
    EXPECT_TRUE(saved_macro_fits(rec, 5, 583));
    EXPECT_FALSE(saved_macro_fits(rec, 5, 584));
    EXPECT_TRUE(saved_macro_fits(rec, 1, 589));
    EXPECT_FALSE(saved_macro_fits(rec, 1, 590));
    DefaultsRecord before = rec;
    EXPECT_FALSE(install_saved_macro(rec, 5, Keys(584, 0x1E61)));
    EXPECT_EQ(rec, before);
    EXPECT_TRUE(install_saved_macro(rec, 5, Keys(583, 0x1E61)));
    EXPECT_EQ(rec.macro_bytes_used(), 600);
}

TEST_F(SavedMacros, RemovingLeavesTheSlotEmpty) {
    remove_saved_macro(rec, 1);
    EXPECT_TRUE(saved_macro_keys(rec, 1).empty());
    EXPECT_EQ(rec.macro_offset(1), dflt::macro_slot_empty);
    EXPECT_EQ(saved_macro_keys(rec, 3), (Keys{ctrl_m, ctrl_r}));
    // 17 - 6 = 11, and the later slots still read their keys after the move.
    EXPECT_EQ(rec.macro_bytes_used(), 11);
}

TEST_F(SavedMacros, ADamagedDirectoryReadsAsEmptySlots) {
    // Offset 590 + 20 keys ends at 610, past the 600-key store.
    rec.set_macro_entry(5, 590, 20);  // runs past the store
    rec.set_macro_entry(6, 10, 50);   // runs past the keys in use
    rec.set_macro_bytes_used(0xFFFF);
    EXPECT_TRUE(saved_macro_keys(rec, 5).empty());
    // A count of 0xFFFF is clamped to 600, so 10 + 50 = 60 is inside. With the count back at 17,
    // 60 is past it.
    EXPECT_EQ(saved_macro_keys(rec, 6).size(), 50u);  // inside 600 once clamped
    rec.set_macro_bytes_used(17);
    EXPECT_TRUE(saved_macro_keys(rec, 6).empty());
    remove_saved_macro(rec, 5);  // nothing to move, the slot is just emptied
    EXPECT_EQ(rec.macro_bytes_used(), 17);
    EXPECT_EQ(saved_macro_keys(rec, 4), (Keys{alt_u, ctrl_r, 0xFF04}));
    // Slot numbers outside 1 to 10 read as empty.
    EXPECT_TRUE(saved_macro_keys(rec, 0).empty());
    EXPECT_TRUE(saved_macro_keys(rec, 11).empty());
}

}  // namespace
}  // namespace kalmir
