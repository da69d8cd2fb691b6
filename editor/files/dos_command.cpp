// The command interpreter run from the editor: the screen handed back to the terminal,
// the command run, the screen taken again.
#include "editor/files/dos_command.h"

#include "editor/files/several_files.h"
#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {

DosCommandResult run_dos_command(Editor& ed, std::string_view command) {
    while (!command.empty() && command.back() == ' ')
        command.remove_suffix(1);
    close_edit_screen(ed);
    const int status = ed.sys.shell.run(command);
    DosCommandResult result;
    if (status < 0) {
        result.status = DosCommandStatus::no_interpreter;
        result.drive = ed.sys.files.drives().current_drive();
    } else {
        ed.sys.console.write_stdout("\r\n");
        ed.sys.console.write_stdout(press_a_letter_key);
        wait_key(ed);
    }
    resume_edit_screen(ed);
    return result;
}

std::string dos_command_message(const DosCommandResult& result) {
    if (result.status == DosCommandStatus::done) return {};
    return std::string("Need COMMAND.com on Drive-") + result.drive;
}

}  // namespace kalmir
