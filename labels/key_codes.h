#pragma once
// The key codes of the label program: every BIOS key by name (platform/key_codes.h), plus
// the two codes its own keyboard hook makes.
#include <cstdint>

#include "platform/key_codes.h"

namespace marquet {

using platform::char_of;
using platform::KeyCode;
using platform::scan_of;

namespace key {
using namespace platform::key;
// Made by the program's keyboard hook; they never reach the operating system.
inline constexpr KeyCode ctrl_c = platform::made_key::marquet_ctrl_c;
inline constexpr KeyCode ctrl_break = platform::made_key::marquet_ctrl_break;
}  // namespace key

}  // namespace marquet
