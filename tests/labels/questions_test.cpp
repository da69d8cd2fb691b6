/*
 * Tests ask_choice, wait_any_key and trim on the UiTest console. ask_choice takes its letters in
 * pairs, as in "PpFf", and returns the 1-based number of the pair holding the typed letter. F10
 * gives the default letter's pair, and Esc gives 0.
 */
#include "labels/questions.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace marquet {
namespace {

class AskChoiceTest : public testing::UiTest {
  protected:
    int ask(char default_letter) {
        return ask_choice(ui, "Send output to printer or file?", "Press P or F", default_letter,
                          "PpFf", 10, 20, 0x1F);
    }
};

TEST_F(AskChoiceTest, ResultIsTheNumberOfTheLetterPair) {
    type("f");
    // 'f' is in the second pair, "Ff", so the result is 2 whatever the default.
    EXPECT_EQ(ask('P'), 2);
    type("P");
    EXPECT_EQ(ask('P'), 1);
}

TEST_F(AskChoiceTest, F10TakesTheDefaultAndEscGivesZero) {
    press({key::f10});
    // F10 with default 'F' gives that letter's pair, 2.
    EXPECT_EQ(ask('F'), 2);
    press({key::esc});
    EXPECT_EQ(ask('F'), 0);
}

TEST_F(AskChoiceTest, OtherKeysSoundTheBell) {
    type("x");
    // x, Enter and F10 each beep and are ignored; only the typed 'p' answers, giving three beeps
    // in all.
    press({key::enter, key::f10});
    type("p");
    EXPECT_EQ(ask(no_default), 1);  // F10 without a default is just another key
    EXPECT_EQ(console.beeps(), 3);
}

TEST_F(AskChoiceTest, ShowsPromptCentredHintAndThePlainDefaultLine) {
    press({key::esc});
    ask('P');
    EXPECT_EQ(text_at(10, 20, 40), "Send output to printer or file?");
    EXPECT_EQ(text_at(11, 34, 12), "Press P or F");
    EXPECT_EQ(text_at(12, 35, 10), "(F10 = P)");
    // The default line's attribute differs from the prompt's.
    EXPECT_EQ(cell(12, 35).attr, 0x17);
    EXPECT_EQ(cell(10, 20).attr, 0x1F);
}

TEST_F(AskChoiceTest, NoDefaultLineWithoutADefault) {
    press({key::esc});
    ask(no_default);
    EXPECT_EQ(text_at(12, 0, 80), "");
    press({key::esc});
    // '\0' is treated like no_default, so no default line is drawn.
    ask('\0');  // a flag never set
    EXPECT_EQ(text_at(12, 0, 80), "");
}

class WaitTest : public testing::UiTest {};

TEST_F(WaitTest, WaitAnyKeyShowsItsText) {
    press({key::f3});
    // The returned key is the one pressed, so callers can act on it.
    EXPECT_EQ(wait_any_key(ui, 20, 25, 0x17), key::f3);
    EXPECT_EQ(text_at(20, 25, 40), "Press any key to continue ...");
}

TEST(Trim, Sides) {
    EXPECT_EQ(trim("  ab c  ", TrimSide::left), "ab c  ");
    EXPECT_EQ(trim("  ab c  ", TrimSide::right), "  ab c");
    EXPECT_EQ(trim("  ab c  ", TrimSide::both), "ab c");
    // An all-blank string trims to empty.
    EXPECT_EQ(trim("    "), "");
}

}  // namespace
}  // namespace marquet
