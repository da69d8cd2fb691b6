#pragma once
// CommandTable: the commands of the editor by name, and the key tables of the edit loop
// that point at them. Each subsystem registers the commands it provides under their names;
// the key tables, the menus and the help screens refer to commands by name only, so a name
// whose command is not registered (yet) simply does nothing.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/key_event.h"

namespace kalmir {

struct Editor;
using KeyCode = platform::KeyCode;
using Command = std::function<void(Editor&)>;

struct CommandTable {
    std::unordered_map<KeyCode, Command> first;         // looked up first
    std::unordered_map<KeyCode, Command> second;        // then this
    std::unordered_map<std::uint8_t, Command> special;  // editor-made keys 0xFFxx, by low byte
    std::map<std::string, Command, std::less<>> by_name;

    // Registers (or replaces) the command of a name.
    void add(std::string name, Command command) { by_name[std::move(name)] = std::move(command); }
    const Command* find(std::string_view name) const {
        auto it = by_name.find(name);
        return it == by_name.end() ? nullptr : &it->second;
    }
    // Runs the named command; false when no command of that name is registered.
    bool run(Editor& ed, std::string_view name) const {
        const Command* c = find(name);
        if (!c || !*c) return false;
        (*c)(ed);
        return true;
    }
};

// Runs the named command of the editor's command table (nothing when it has none).
bool run_command(Editor& ed, std::string_view name);

}  // namespace kalmir
