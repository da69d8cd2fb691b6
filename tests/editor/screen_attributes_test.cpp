#include "editor/screen/screen_attributes.h"

#include <gtest/gtest.h>

namespace kalmir {
namespace {

struct ReverseCase {
    std::uint8_t in, out;
};

TEST(ReverseAttribute, SwapsNibblesAndKeepsIntensityAndBlinkInPlace) {
    const ReverseCase cases[] = {
        {0x17, 0x71},                // white on blue -> blue on white
        {0x1F, 0x79},                // bright white on blue: still bright, not blinking
        {0x9E, 0xE9},                // blinking yellow on blue: stays blinking, stays bright
        {0x70, 0x07}, {0x88, 0x88},  // only the two flag bits: they stay where they are
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reverse_attribute(c.in), c.out) << std::hex << int(c.in);
        EXPECT_EQ(reverse_attribute(reverse_attribute(c.in)), c.in) << std::hex << int(c.in);
    }
}

struct DeriveCase {
    std::uint8_t base;
    AttrCode code;
    bool blink;
    std::uint8_t out;
};

TEST(DeriveAttribute, EachCodeFromTheCurrentAttribute) {
    const DeriveCase cases[] = {
        {0x9F, AttrCode::plain, false, 0x17},
        {0x17, AttrCode::reversed, false, 0x71},
        {0x1F, AttrCode::reversed, false, 0x71},  // reversed and plain
        {0x17, AttrCode::bright, false, 0x1F},
        {0x17, AttrCode::reversed_bright, false, 0x79},
        {0x47, AttrCode::unchanged, false, 0x47},
        {0xC7, AttrCode::unchanged, false, 0x47},  // no blink flag: bit 7 cleared
        {0x47, AttrCode::unchanged, true, 0xC7},
        {0x17, AttrCode::bright, true, 0x9F},
    };
    for (const auto& c : cases)
        EXPECT_EQ(derive_attribute(c.base, c.code, c.blink), c.out)
            << std::hex << int(c.base) << " code " << int(c.code);
}

TEST(DeriveAttribute, PanelCodeBytesBeyondTheTableCountAsUnchanged) {
    EXPECT_EQ(attr_code_from_byte(0x82), AttrCode::bright);
    EXPECT_EQ(attr_code_from_byte(9), AttrCode::unchanged);
}

}  // namespace
}  // namespace kalmir
