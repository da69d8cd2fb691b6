/*
 * Turns one typed sort-key entry into a SortKey, gives the default key that spans the whole block,
 * and builds the prompt for each numbered key. parse_sort_key trims blanks from both ends of the
 * entry. The leading letter picks the direction and the case rule, its position sets the start
 * column, and the span up to the last non-blank sets the length.
 */
#include "editor/blocks/sort_keys.h"

#include <string>

#include "editor/blocks/block_messages.h"

namespace kalmir {

ParsedKey parse_sort_key(std::string_view entry, TextColumn origin) {
    const auto first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) return {KeyEntry::stop, {}};
    const auto last = entry.find_last_not_of(' ');
    SortKey key;
    switch (entry[first]) {
        case 'A':
            key = {{}, 0, SortDirection::ascending, CaseRule::sensitive};
            break;
        case 'D':
            key = {{}, 0, SortDirection::descending, CaseRule::sensitive};
            break;
        case 'a':
            key = {{}, 0, SortDirection::ascending, CaseRule::insensitive};
            break;
        case 'd':
            key = {{}, 0, SortDirection::descending, CaseRule::insensitive};
            break;
        default:
            return {KeyEntry::not_a_key_letter, {}};
    }
    // With origin column 5 and the entry "  A   x", first is 2 and last is 6, so the key starts at
    // column 7 with length 5. The key letter's own column counts as part of the key.
    key.start = text_column(column_number(origin) + static_cast<int>(first));
    key.length = static_cast<int>(last - first) + 1;
    return {KeyEntry::key, key};
}

SortKey whole_width_key(const BlockRect& rect) {
    return {rect.left, rect.width, SortDirection::ascending, CaseRule::sensitive};
}

std::string block_message::sort_key_prompt(int n) {
    std::string text = "Mark SORT Field 1 with: A=A/S - D=D/S - a=A/I - d=D/I (empty=stop)";
    // Index 16 is the digit after "Field ", so only n from 0 to 9 writes a single digit there.
    text[16] = static_cast<char>('0' + n);
    return text;
}

}  // namespace kalmir
