#pragma once
// Editor: everything one run of the editor works on, handed to every command: the machine
// (console, files, printer, clock, shell), the defaults record, the options of the command
// line, the LineArea with the files in it, the marked area and the state of the screen and
// the keyboard.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/config/defaults_record.h"
#include "editor/core/commands.h"
#include "editor/core/file_state.h"
#include "editor/core/geometry.h"
#include "editor/core/keyboard_state.h"
#include "editor/core/line_area.h"
#include "editor/core/marked_area.h"
#include "editor/core/memory_plan.h"
#include "editor/core/screen_state.h"
#include "editor/core/startup_options.h"
#include "editor/core/whoops_ring.h"
#include "platform/services.h"

namespace kalmir {

// Start-up copies of the editing toggles.
struct Toggles {
    bool insert = false;
    bool word_wrap = true;
    bool two_spaces = true;  // after a sentence end when reformatting
    bool alt_numpad = false;
    std::uint8_t enter_mode = 1;
    bool cursor_on_text = true;  // where the cursor starts in a file
};

struct Editor {
    Editor(platform::Services& services, DefaultsRecord defaults, StartupOptions options,
           Geometry geometry, MemoryPlan plan);

    platform::Services& sys;
    DefaultsRecord defaults;
    StartupOptions options;
    Geometry geometry;
    MemoryPlan plan;
    LineArea lines;
    FileTable files;
    MarkedArea mark;
    WhoopsRing whoops;
    Toggles toggles;
    ScreenState screen;
    KeyboardState keyboard;
    // The commands by name and the key tables (set when the edit loop starts).
    const CommandTable* commands = nullptr;
    // The last message a failed command reported.
    std::string last_message;
    // Tab stops (ascending text columns) of the current tab ruler.
    std::vector<std::uint8_t> tab_stops;

    FileState& cur() { return files.cur(); }
    const FileState& cur() const { return files.cur(); }
};

}  // namespace kalmir
