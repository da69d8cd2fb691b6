#pragma once
// Printing from the editor: Shift F3 (the print options panel, then the print), the abort
// key Ctrl Backslash (ends a background print), the background print stepped while the editor waits
// for a key, and the print-only start of the program options print, lprint and pprint.
#include "editor/print/print_job.h"
#include "editor/state/commands.h"

namespace kalmir {

struct Editor;

// How many print steps one idle moment of the key wait runs.
inline constexpr int background_steps_per_wait = 256;

// Shift F3: the print options panel, then the print it asks for (the file being edited in
// the foreground with its progress display, a file on disk in the background).
void print_from_panel(Editor& ed);

// The program options print, lprint and pprint: prints the file named on the command line
// (the part that from- and for- give, counted in lines or pages) in the foreground, or
// shows the panel first when no file is named, then the program ends. Returns the exit
// code: 0 when the print completed, 1 when it could not print or was aborted.
int print_and_exit(Editor& ed);

// One record of a mail merge: the text being edited printed in the foreground with the
// stored print options but no form feed at its end; Esc offers S to skip the rest of it.
// An output file is emptied for the first record and added to for the later ones.
PrintOutcome print_merge_record(Editor& ed, bool first_record);
// The one form feed at the end of a mail merge that printed (form feed at end on).
void end_merge_print(Editor& ed);

// True while a print runs in the background.
bool background_print_running(Editor& ed);
// As the editing session ends: a print running in the background is finished in the
// foreground ("Printing file - press Esc to Halt or press Ctrl\ to abort.."), so that
// leaving never drops it unasked.
void finish_background_print(Editor& ed);

void register_print_commands(CommandTable& table);

}  // namespace kalmir
