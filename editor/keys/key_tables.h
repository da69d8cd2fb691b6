#pragma once
// The key tables of the edit loop as data: each key names the command it runs. The edit
// loop looks a key up in the first table, then in the second, then (for keys the editor
// makes, 0xFFxx) in the special table; whatever is left is typed.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/key_event.h"

namespace kalmir {

using KeyCode = platform::KeyCode;

struct KeyBinding {
    KeyCode key;
    std::string_view command;
};

struct SpecialBinding {
    std::uint8_t code;  // low byte of the editor-made key 0xFF00 + code
    std::string_view command;
};

std::span<const KeyBinding> first_key_table();   // 16 keys
std::span<const KeyBinding> second_key_table();  // 77 keys
std::span<const SpecialBinding> special_key_table();

// Keys of the second table that still work in TAB mode.
bool honoured_in_tab_mode(KeyCode key);

// Every command name the key tables and the menus bind, each once.
std::vector<std::string_view> bound_command_names();

// The command a key runs in a table; empty when the table does not hold the key.
std::string_view find_binding(std::span<const KeyBinding> table, KeyCode key);
std::string_view find_special_binding(std::uint8_t code);

}  // namespace kalmir
