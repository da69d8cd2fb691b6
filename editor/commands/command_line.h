#pragma once
// The command line below the text window: Esc moves there, its text is edited with the
// one-line field editor, and Enter or F10 execute the instruction it holds. The commands of
// the command line, its instructions and the keys a replace replays are registered here.
#include <memory>
#include <optional>
#include <string_view>

#include "editor/commands/instruction.h"
#include "editor/commands/replace_sequence.h"
#include "editor/state/commands.h"

namespace kalmir {

// What the command line keeps between keys: the replace whose keys are being replayed.
struct CommandLineSession {
    std::optional<ReplaceRun> replace;
    int field_position = 0;  // where the cursor stood in the field when it was left
};

// How an instruction ended.
enum class Executed : std::uint8_t {
    done,      // it ran; the command line goes on being edited (Enter) or the text (F10)
    failed,    // its message is shown; the cursor belongs on the command line
    replaying  // a replace's keys now run in the text
};

// Runs the instruction held by the command line. Messages of failures are shown here.
Executed execute_command(Editor& ed, CommandLineSession& session);

// The instructions, each run on the current file; a failure aborts with its message.
void run_find(Editor& ed, const FindRequest& request);
void start_replace(Editor& ed, CommandLineSession& session, const instruction::Replace& r);
void run_go_to_line(Editor& ed, std::uint32_t line);
void run_move_lines(Editor& ed, std::int32_t lines);
void run_get(Editor& ed, const instruction::FilePart& part);
void run_edit(Editor& ed, const instruction::FilePart& part);
void run_name(Editor& ed, std::string_view file_spec);
void run_dos(Editor& ed, std::string_view command);
void run_ornatix(Editor& ed);
void run_help_browser(Editor& ed);

// The pseudo-keys of a replace sequence, as the key tables run them.
void register_replace_keys(CommandTable& table, const std::shared_ptr<CommandLineSession>& session);

// Esc in the text, F10, the pseudo-keys of replace, and the help-file browser hook.
void register_command_line_commands(CommandTable& table);

}  // namespace kalmir
