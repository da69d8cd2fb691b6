/*
 * Saved macros live in one packed store of keys in the defaults record, with one directory entry
 * per slot. Every read goes through slot_span, which rejects entries that reach past the used part
 * of the store. Removing a macro closes its gap by moving later keys down and lowering later
 * offsets, so the used keys stay contiguous. Installing removes the old macro first and then
 * appends the new keys at the end of the used part.
 */
#include "editor/keys/saved_macros.h"

#include <algorithm>

namespace kalmir {
namespace {

constexpr std::size_t store_keys = dflt::macro_store_keys;

bool valid_slot(int n) {
    return n >= 1 && n <= dflt::macro_slots;
}

// Keys of the store in use, never more than it holds.
std::size_t keys_in_use(const DefaultsRecord& rec) {
    // A damaged record could claim more keys in use than the store holds; clamping here keeps
    // every loop below inside the store.
    return std::min<std::size_t>(rec.macro_bytes_used(), store_keys);
}

// Slot n's entry when it is used and lies inside the part of the store in use.
bool slot_span(const DefaultsRecord& rec, int n, std::size_t& offset, std::size_t& length) {
    if (!valid_slot(n) || rec.macro_offset(n) == dflt::macro_slot_empty) return false;
    offset = rec.macro_offset(n);
    length = rec.macro_length(n);
    // Example: with 600 keys in use, offset 590 and length 20 is rejected because 610 exceeds 600;
    // a zero length is rejected too.
    return length > 0 && offset + length <= keys_in_use(rec);
}

}  // namespace

std::vector<platform::KeyCode> saved_macro_keys(const DefaultsRecord& rec, int n) {
    std::size_t offset = 0, length = 0;
    std::vector<platform::KeyCode> keys;
    if (!slot_span(rec, n, offset, length)) return keys;
    keys.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        keys.push_back(rec.macro_key(offset + i));
    return keys;
}

bool saved_macro_fits(const DefaultsRecord& rec, int n, std::size_t length) {
    std::size_t offset = 0, old_length = 0;
    if (!slot_span(rec, n, offset, old_length)) old_length = 0;
    // When slot_span succeeds, offset + old_length fits within keys_in_use, so the subtraction
    // cannot wrap below zero.
    return keys_in_use(rec) - old_length + length <= store_keys;
}

void remove_saved_macro(DefaultsRecord& rec, int n) {
    if (!valid_slot(n)) return;
    std::size_t offset = 0, length = 0;
    if (slot_span(rec, n, offset, length)) {
        std::size_t used = keys_in_use(rec);
        for (std::size_t i = offset + length; i < used; ++i)
            rec.set_macro_key(i - length, rec.macro_key(i));
        // Zeroes the tail the moved keys left behind, exactly `length` keys long.
        for (std::size_t i = used - length; i < used; ++i)
            rec.set_macro_key(i, 0);
        rec.set_macro_bytes_used(static_cast<std::uint16_t>(used - length));
        for (int other = 1; other <= dflt::macro_slots; ++other) {
            std::uint16_t at = rec.macro_offset(other);
            // Only offsets above the removed one shift, each down by its length; e.g. removing
            // offset 10, length 5 moves an entry at 30 to 25.
            if (other != n && at != dflt::macro_slot_empty && at > offset) {
                rec.set_macro_entry(other, static_cast<std::uint16_t>(at - length),
                                    rec.macro_length(other));
            }
        }
    }
    rec.set_macro_entry(n, dflt::macro_slot_empty, 0);
}

bool install_saved_macro(DefaultsRecord& rec, int n, std::span<const platform::KeyCode> keys) {
    if (!valid_slot(n) || keys.empty() || !saved_macro_fits(rec, n, keys.size())) return false;
    // Removing first lets start be taken after the gap has closed, so the new keys land right
    // after the remaining ones.
    remove_saved_macro(rec, n);
    std::size_t start = keys_in_use(rec);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        platform::KeyCode k = keys[i];
        if (i + 1 == keys.size() && k == key::ctrl_y) k = saved_macro_terminator(n);
        rec.set_macro_key(start + i, k);
    }
    rec.set_macro_bytes_used(static_cast<std::uint16_t>(start + keys.size()));
    rec.set_macro_entry(n, static_cast<std::uint16_t>(start),
                        static_cast<std::uint16_t>(keys.size()));
    return true;
}

}  // namespace kalmir
