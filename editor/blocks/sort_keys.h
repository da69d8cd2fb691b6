#pragma once
// Sort keys: up to eight, each a run of columns with a direction and a case rule, read from
// what the user types in the entry field laid over the block's columns. The first non-blank
// character of the entry says how (A ascending, D descending; capitals respect case, small
// letters ignore it) and where the key starts; the last non-blank character where it ends.
#include <cstddef>
#include <string_view>

#include "editor/blocks/block_rect.h"
#include "editor/blocks/collating.h"

namespace kalmir {

enum class SortDirection { ascending, descending };

struct SortKey {
    TextColumn start = text_column(1);
    int length = 0;
    SortDirection direction = SortDirection::ascending;
    CaseRule case_rule = CaseRule::sensitive;
    friend bool operator==(const SortKey&, const SortKey&) = default;
};

inline constexpr std::size_t max_sort_keys = 8;

enum class KeyEntry {
    key,               // a key was read
    stop,              // an empty entry: the key list ends
    not_a_key_letter,  // the first character is not A, D, a or d: beep and ask again
};

struct ParsedKey {
    KeyEntry entry = KeyEntry::stop;
    SortKey key;
};

// Reads one entry. `origin` is the text column under the entry's first character.
ParsedKey parse_sort_key(std::string_view entry, TextColumn origin);

// The key used when none was given: the whole width of the block, ascending, respecting case.
SortKey whole_width_key(const BlockRect& rect);

}  // namespace kalmir
