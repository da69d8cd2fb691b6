#pragma once
// The editor's key reader: every key of the edit loop and of every prompt comes through
// read_key, which also records and replays keystroke macros; wait_key and key_available
// read real keys only (after the keyboard hook has made the editor's special keys).
#include <cstdint>
#include <optional>
#include <span>

#include "editor/keys/keyboard_hook.h"

namespace kalmir {

struct Editor;

// The next key for the edit loop or a prompt: from a running replay, or from the keyboard
// (recording it while the Y macro is being recorded). Handles Alt Y, Ctrl Y, Ctrl 1..0 and
// the armed Z buffer itself.
KeyCode read_key(Editor& ed);

// Waits for a real key (no macros), keeping the Caps Lock indicator current and running the
// background work while no key is waiting.
KeyCode wait_key(Editor& ed);

// A real key if one is waiting: a pending special key first, then the keyboard.
std::optional<KeyCode> key_available(Editor& ed);

// One step of the background work (printing) when there is any: the hook that the key wait
// runs while no key is waiting. True while more work remains.
bool run_background_step(Editor& ed);

// Ends a running replay (the message line calls this for every message it shows, other than
// the function-key line and the TAB-mode prompt). Recording goes on.
void stop_macro(Editor& ed);

// Starts saved macro n (1..10) when its slot holds one; otherwise nothing happens.
void run_saved_macro(Editor& ed, int n);

// Literal entry (Ctrl K while a macro is recorded or replayed): until Enter, keys come
// straight from the keyboard, neither recorded nor replayed. Outside a macro nothing happens.
void begin_literal_entry(Editor& ed);
// Enter during literal entry: the insert toggle and its cursor shape come back.
void end_literal_entry(Editor& ed);

// Arms the Z buffer with a generated key sequence (find and replace): the next read_key
// that is handed Ctrl Z replays it.
void arm_z_buffer(Editor& ed, std::span<const KeyCode> keys);

}  // namespace kalmir
