#pragma once
// Running a command through the user's command interpreter while the editor waits: the
// terminal is given back in its normal mode for the command and taken again afterwards,
// then "Press a letter key to continue ..." and the whole screen drawn again.
#include <string>
#include <string_view>
#include <variant>

namespace kalmir {

struct Editor;

enum class DosCommandStatus {
    done = 0,
    no_interpreter,  // the interpreter could not be started: "Need COMMAND.com on Drive-X"
};

struct DosCommandResult {
    DosCommandStatus status = DosCommandStatus::done;
    char drive = 'C';  // no_interpreter: the drive named in the message
};

// Runs the command (trailing blanks dropped); an empty command starts the interpreter for
// the user to type at.
DosCommandResult run_dos_command(Editor& ed, std::string_view command);

// The message of a result; empty for done.
std::string dos_command_message(const DosCommandResult& result);

}  // namespace kalmir
