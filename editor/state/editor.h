#pragma once
// Editor: everything one run of the editor works on, handed to every command: the machine
// (console, files, printer, clock, shell), the defaults record, the options of the command
// line, the LineArea with the files in it, the marked area, the whoops ring, the tab ruler's
// margins and stops, the book marker and the state of the screen and the keyboard. It is plain data
// that every layer may read; the behaviour lives in the library that owns each part (editor/screen
// draws, editor/keys reads keys, editor/blocks marks, ...).
#include <cstdint>
#include <string>
#include <vector>

#include "editor/config/defaults_record.h"
#include "editor/state/commands.h"
#include "editor/state/defaults_panel_state.h"
#include "editor/state/file_state.h"
#include "editor/state/keyboard_state.h"
#include "editor/state/margin_settings.h"
#include "editor/state/marked_area.h"
#include "editor/state/screen_state.h"
#include "editor/state/startup_options.h"
#include "editor/state/whoops_ring.h"
#include "editor/text/geometry.h"
#include "editor/text/line_area.h"
#include "editor/text/memory_plan.h"
#include "platform/dos_display.h"
#include "platform/services.h"

namespace kalmir {

// What Enter does in the text (the "X" indicator): move to the left margin of the next line,
// add a line and go to its left margin ("X"), or add a line and go to the column where the
// cursor line begins ("x"). The defaults record holds it as 0, 1, 2.
enum class EnterMode : std::uint8_t { to_margin = 0, add_at_margin = 1, add_at_indent = 2 };

// Start-up copies of the editing toggles.
struct Toggles {
    bool insert = false;
    bool word_wrap = true;
    bool two_spaces = true;  // after a sentence end when reformatting
    bool alt_numpad = false;
    EnterMode enter_mode = EnterMode::add_at_margin;
    bool cursor_on_text = true;  // where the cursor starts in a file
};

// The book marker (Alt Q, Ctrl Q): one place for the whole program, not moved when lines
// are inserted or deleted above it.
struct BookMarker {
    bool set = false;
    RecordIndex window_top;
    TextPosition position;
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
    // Where every drawing goes, in the display mode chosen at start.
    platform::DosDisplay display;
    KeyboardState keyboard;
    // The commands by name and the key tables (set when the edit loop starts).
    const CommandTable* commands = nullptr;
    // The last message a failed command reported.
    std::string last_message;
    // The tab ruler in force (editor/state/tab_ruler.h): the live margins, which a command
    // may override for its own run, the margins as last read from the ruler, and the tab
    // stops (ascending).
    MarginSettings margins;
    MarginSettings ruler_margins;
    std::vector<TextColumn> tab_stops;
    BookMarker book_marker;
    DefaultsPanelState defaults_panel;

    FileState& cur() { return files.cur(); }
    const FileState& cur() const { return files.cur(); }
};

// The rightmost column the text cursor may stand on: the right margin R, or the column just
// right of it while word wrap is on (the text field permitting).
TextColumn last_cursor_column(const Editor& ed);

// Ends a running keystroke-macro replay: its keys dropped, the macro state idle, the window
// to be drawn afresh, literal entry ended with the insert toggle given back. True when
// literal entry ended (the caller shows the cursor shape of the insert toggle).
bool end_replay(Editor& ed);

}  // namespace kalmir
