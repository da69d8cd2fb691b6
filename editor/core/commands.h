#pragma once
// CommandTable: the key tables of the edit loop. Each subsystem registers the commands it
// provides; the program assembles the table at start.
#include <functional>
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
};

}  // namespace kalmir
