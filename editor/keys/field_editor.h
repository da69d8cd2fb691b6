#pragma once
// edit_field: the one-line entry field of the command line, the file-name panel, TAB mode,
// the panels and the prompts. The field may be wider than what it shows; it then scrolls
// sideways in steps of the horizontal displacement (in ruler mode together with the text
// window).
#include <cstdint>
#include <string>

#include "platform/key_event.h"

namespace kalmir {

struct Editor;

enum class FieldMode : std::uint8_t {
    plain = 0,      // Enter and F10 accept; Tab and Shift Tab move 10 positions
    ruler = 1,      // as plain, scrolling with the text window (TAB mode)
    panel = 2,      // Enter and Tab end the field (next), Shift Tab (previous)
    read_only = 3,  // as panel, nothing can be changed, cursor hidden
};

enum class FieldResult : std::uint8_t {
    escape = 0,     // Esc: the initial text is back (not on the command line)
    accepted = 1,   // Enter or F10 (F10 only, in panel modes)
    next = 2,       // panel modes: Enter or Tab
    previous = 3,   // panel modes: Shift Tab
    other_key = 4,  // command line: a key the field does not handle, for the caller to run
};

struct FieldLayout {
    int row = 22;
    int col = 1;
    int width = 59;   // characters in the field
    int visible = 0;  // characters shown; 0: the width, cut at column 79
    FieldMode mode = FieldMode::plain;
    bool command_line = false;
    int start_pos = 0;  // where the cursor starts (0 = first position)
};

struct FieldOutcome {
    FieldResult result = FieldResult::escape;
    platform::KeyCode key = 0;  // the key that ended the field
    int cursor_pos = 0;         // position of the cursor in the field when it ended
};

// Edits text in place (initial text in, result out without trailing blanks).
FieldOutcome edit_field(Editor& ed, const FieldLayout& layout, std::string& text);

}  // namespace kalmir
