#pragma once
// KeyboardState: what the keyboard hook and the key reader keep between calls: the pending
// special key, the crosshairs state, the keystroke macros (Y macro, Z buffer, the running
// replay), literal entry, the number-pad and drag flags, and the modes of other commands that
// change how keys are read (TAB mode, a mail-merge print run, header/footer editing). The
// screen reads it for the status indicators; the key reader (editor/keys) changes it.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/key_codes.h"
#include "platform/key_event.h"

namespace kalmir {

struct Editor;
using KeyCode = platform::KeyCode;
namespace key = platform::key;
namespace scan = platform::scan;

// Values of KeyboardState::macro_state.
namespace macro_state {
inline constexpr std::uint8_t idle = 0;
inline constexpr std::uint8_t replay_y = 1;
inline constexpr std::uint8_t replay_z = 2;
inline constexpr std::uint8_t recording = 3;
inline constexpr std::uint8_t first_saved = 11;  // 11..20: saved macro 1..10 running
inline constexpr std::uint8_t last_saved = 20;
inline constexpr std::uint8_t z_armed = 0xFF;  // the find/replace command armed the Z buffer
}  // namespace macro_state

// Values of KeyboardState::crosshairs.
namespace crosshairs_state {
inline constexpr std::uint8_t idle = 0;
inline constexpr std::uint8_t pressed = 1;   // Ctrl = went down
inline constexpr std::uint8_t released = 2;  // the = key came up again
}  // namespace crosshairs_state

struct KeyboardState {
    static constexpr std::size_t y_capacity = 256;  // keys of the Y macro
    static constexpr std::size_t z_capacity = 128;  // keys of the Z buffer

    // --- the keyboard hook ---
    std::uint8_t pending_special = 0;  // posted by the hook, taken by key_available (0 = none)
    std::uint8_t crosshairs = crosshairs_state::idle;
    // A key that ended the crosshairs on a terminal that reports no key releases; it is
    // handed on as the next key.
    std::optional<platform::KeyEvent> held_event;
    bool num_lock = false;  // the NumLock bit as the hook last set it

    // --- keystroke macros ---
    std::uint8_t macro_state = macro_state::idle;
    std::array<platform::KeyCode, y_capacity> y_keys{};
    std::size_t y_length = 0;
    std::array<platform::KeyCode, z_capacity> z_keys{};
    std::size_t z_length = 0;
    // The running replay: its keys (a copy of the Y macro, the Z buffer or a saved macro),
    // the next one to hand out and the key that restarts it.
    std::vector<platform::KeyCode> replay_keys;
    std::size_t replay_position = 0;
    platform::KeyCode replay_terminator = 0;
    // State 0xFF: the key the find/replace command hands in with the Z buffer armed.
    platform::KeyCode handed_in_key = 0;

    // --- literal entry (Ctrl K inside a macro) ---
    bool literal_entry = false;
    bool saved_insert = false;  // the insert toggle when literal entry began

    // --- flags shown on the status line ---
    bool number_pad = false;  // "N": the number pad types digits
    bool drag = false;        // "D": drag mode of character graphics
    bool caps_shown = false;  // "C" as last drawn

    // --- modes of other commands that change how keys are read ---
    bool tab_mode = false;               // TAB mode of the ruler: only page keys pass
    bool merge_printing = false;         // a mail-merge print run is active
    bool editing_header_footer = false;  // a header or footer definition is being edited
    bool swallow_blank = false;          // the last key wrapped a word; a blank now is dropped

    // --- idle work ---
    // One step of background work (printing); returns true while more work remains. Empty
    // when nothing runs in the background.
    std::function<bool(Editor&)> background_step;

    bool recording() const { return macro_state == macro_state::recording; }
    bool replaying() const {
        return macro_state == macro_state::replay_y || macro_state == macro_state::replay_z ||
               (macro_state >= macro_state::first_saved && macro_state <= macro_state::last_saved);
    }
};

// What the "Y" indicator shows.
enum class MacroIndicator : std::uint8_t { off, steady, blinking };

// Blinking while the Y macro is recorded, steady while a macro runs or one is defined.
inline MacroIndicator macro_indicator(const KeyboardState& kb) {
    if (kb.recording()) return MacroIndicator::blinking;
    if (kb.replaying() || kb.y_length > 0) return MacroIndicator::steady;
    return MacroIndicator::off;
}

}  // namespace kalmir
