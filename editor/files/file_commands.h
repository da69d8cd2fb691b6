#pragma once
// The commands of saving, of several files in memory and of leaving the editor, registered
// by name.
#include "editor/files/save_counts.h"
#include "editor/state/commands.h"

namespace kalmir {

// The sentence test (the reformat's rule, from a library above this one) counts the
// sentences of the save report.
void register_file_commands(CommandTable& table, SentenceEndTest sentence_test);

// Ctrl Break: after "Are you sure? (y/n)" the session ends; nothing is saved.
void quit_all(Editor& ed);

}  // namespace kalmir
