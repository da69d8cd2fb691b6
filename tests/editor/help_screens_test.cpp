/*
 * Checks that the help text fits its screens. Topics must be lettered a, b, c and on in order, and
 * no body line may exceed help_line_width. Each topic needs more than five non-empty lines. The
 * help image must hold one 21-row panel per topic plus one more, and end in help_image_end.
 */
#include "editor/keys/help_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/keys/help_topics.h"

namespace kalmir {
namespace {

TEST(HelpScreens, TopicsFitTheirScreens) {
    char letter = 'a';
    for (const auto& t : help_topics()) {
        EXPECT_EQ(t.title.substr(0, 4), std::string(1, letter++) + " - ");
        int lines = 0;
        for (auto line : t.body) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(help_line_width)) << line;
            if (!line.empty()) ++lines;
        }
        EXPECT_GT(lines, 5) << t.title;
    }
}

TEST(HelpScreens, TheImageIsPanelsEndedByTheEndByte) {
    auto image = help_image();
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(image.back(), help_image_end);
    ASSERT_EQ(help_screen_count(), 1 + help_topic_count);
    for (int i = 0; i < help_screen_count(); ++i) {
        auto screen = help_screen(i);
        // 21 rows from column 1, each 78 characters and a NUL, then the empty entry
        ASSERT_GE(screen.size(), 21u * 82 + 1);
        for (int row = 1; row <= 21; ++row) {
            // Entries are 82 bytes long, so row 3 starts at byte 164. Its first byte is 1, its
            // second is the row number, and its NUL sits at byte 245.
            std::size_t at = static_cast<std::size_t>(row - 1) * 82;
            EXPECT_EQ(screen[at], 1);
            EXPECT_EQ(screen[at + 1], row);
            EXPECT_EQ(screen[at + 81], 0);
        }
        EXPECT_EQ(screen[21 * 82], 0);
    }
    EXPECT_TRUE(help_screen(help_screen_count()).empty());
}

}  // namespace
}  // namespace kalmir
