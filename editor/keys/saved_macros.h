#pragma once
// The ten saved keystroke macros kept in the defaults record: a store of up to 600 keys
// and a directory of ten (offset, key count) entries, offset 0xFFFF marking an empty slot.
// The functions here read a slot and install the Y macro into one; a record read from a
// damaged defaults file never makes them read or write outside the store.
#include <cstddef>
#include <span>
#include <vector>

#include "editor/config/defaults_record.h"
#include "editor/keys/keyboard_hook.h"

namespace kalmir {

// Slot n's terminator: the key that makes it start again from its first key (its own key,
// Ctrl n).
constexpr platform::KeyCode saved_macro_terminator(int n) {
    return saved_macro_key(n);
}

// The keys of slot n (1..10); empty when the slot is empty or its entry does not fit the
// store.
std::vector<platform::KeyCode> saved_macro_keys(const DefaultsRecord& rec, int n);

// Whether the store has room for `length` keys in slot n once its old macro is removed.
bool saved_macro_fits(const DefaultsRecord& rec, int n, std::size_t length);

// Removes slot n's macro from the store (later keys move down, later offsets shrink) and
// marks the slot empty.
void remove_saved_macro(DefaultsRecord& rec, int n);

// Puts keys into slot n, replacing what it held; a last key Ctrl Y becomes the slot's own
// terminator, so the macro repeats as the Y macro did. The caller checks the room first;
// without room nothing changes and false is returned.
bool install_saved_macro(DefaultsRecord& rec, int n, std::span<const platform::KeyCode> keys);

}  // namespace kalmir
