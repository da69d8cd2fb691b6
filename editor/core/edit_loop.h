#pragma once
// The edit loop: refresh the screen, read a key, run its command; a command that fails
// throws AbortToLoop, whose message is shown before the next key, and the commands that
// end the program throw EndEditLoop.
#include "editor/state/commands.h"
#include "platform/key_event.h"

namespace kalmir {

struct Editor;
struct FileState;

// The screen the edit loop opens with, shown over the first lines of a long file while the
// rest is still being read (keys typed meanwhile wait for the loop). The file is current
// only for the drawing; the loop draws its screen afresh when it starts.
void show_first_screen(Editor& ed, const FileState& so_far);

// Runs until the last file is left (the file table is empty) or a command ends the
// session. The scripted console's InputExhausted passes through.
void edit_loop(Editor& ed, const CommandTable& commands);

// One key through the tables (after macros and the keyboard hook have done their part).
void dispatch_key(Editor& ed, const CommandTable& commands, platform::KeyCode key);

}  // namespace kalmir
