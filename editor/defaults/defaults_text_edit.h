#pragma once
// The default header and footer of the defaults record, edited as one more file in memory
// named "Header" or "Footer": opened from the defaults panel, checked for its number of
// lines and packed back into the record by F9 (which then returns to the panel) or Shift F9
// (which goes on editing).
#include <cstdint>
#include <span>
#include <string>

#include "editor/config/defaults_record.h"
#include "editor/state/commands.h"
#include "editor/state/file_state.h"

namespace kalmir {

struct Editor;

// "You must define EXACTLY xx lines for this Header.  (Press F9 when done.)".
std::string exact_lines_message(DefaultsText text, int lines);

// Opens the default header or footer for editing, the message above shown. With 0 lines
// it says so, waits for a key and returns false. `size_redefinition`: its number of lines
// was changed, and F4 may not give it up. A file that cannot be added ends the command with
// its message (abort_to_loop) before anything changes.
bool open_defaults_text(Editor& ed, DefaultsText text, bool size_redefinition);

// Puts a text in the stored form (at most 297 bytes) into the header or footer of the
// record, with its end mark and byte count.
void put_defaults_text(DefaultsRecord& d, DefaultsText text, std::span<const std::uint8_t> bytes);

// Packs the current file (a header or footer being edited) into the defaults record. False,
// with the message shown, when it does not hold the required number of lines or does not
// fit.
bool store_defaults_text(Editor& ed);

// The save and quit commands of a header or footer being edited: F9, Shift F9 and F4 act on
// the definition, Ctrl F9 is refused; on any other file they are the file commands
// registered before (which this replaces, so it is registered after them).
void register_defaults_text_commands(CommandTable& table);

}  // namespace kalmir
