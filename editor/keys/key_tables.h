#pragma once
// The key tables of the edit loop as data: each key names the command it runs. The edit
// loop looks a key up in the first table, then in the second, then (for the keys the
// keyboard hook makes) in the special table; whatever is left is typed. The menus find the
// key of their rows here too, by command name.
#include <span>
#include <string_view>
#include <vector>

#include "editor/state/keyboard_state.h"

namespace kalmir {

struct KeyBinding {
    KeyCode key;
    std::string_view command;
};

std::span<const KeyBinding> first_key_table();
std::span<const KeyBinding> second_key_table();
std::span<const KeyBinding> special_key_table();

// Keys of the second table that still work in TAB mode.
bool honoured_in_tab_mode(KeyCode key);

// The command a key runs in a table; empty when the table does not hold the key.
std::string_view find_binding(std::span<const KeyBinding> table, KeyCode key);
// The key that runs a command outside the menus (the first table's, else the second's,
// else the special table's); nothing when no key runs it.
std::optional<KeyCode> key_of_command(std::string_view command);

// Every command name the key tables and the menus bind, each once.
std::vector<std::string_view> bound_command_names();

}  // namespace kalmir
