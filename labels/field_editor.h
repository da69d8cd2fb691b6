#pragma once
// The one-line field editor every dialog of the label program uses to take an answer.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "labels/attributes.h"
#include "labels/key_codes.h"
#include "labels/ui.h"

namespace marquet {

struct CharRange {
    std::uint8_t first;
    std::uint8_t last;
};

namespace allowed {
inline constexpr CharRange digits[] = {{'0', '9'}};
inline constexpr CharRange printable[] = {{' ', '~'}};
// Every byte that can be typed (Alt and the number pad give 128-255; zero cannot be typed).
inline constexpr CharRange all_bytes[] = {{1, 255}};
// Printable ASCII and the code page characters above 127.
inline constexpr CharRange text[] = {{' ', '~'}, {128, 255}};
}  // namespace allowed

inline constexpr KeyCode standard_exit_keys[] = {key::f10, key::enter, key::esc};

struct FieldLayout {
    int row = 0;
    int col = 0;
    int width = 1;
    Attr attr = 0;
    std::span<const CharRange> allowed = allowed::printable;
    std::span<const KeyCode> exit_keys = standard_exit_keys;
    // Characters that end editing as soon as they are typed (the "?" that asks for the
    // measuring sheet); the key's code is the result.
    std::string_view exit_chars = {};
};

// Edits the field, starting from the initial text, in overtype mode with the cursor on
// its first position. Returns the exit key (-1 for a code 0); the text, with trailing
// spaces removed, is left in result.
int enter_field(Ui& ui, const FieldLayout& layout, std::string_view initial, std::string& result);

}  // namespace marquet
