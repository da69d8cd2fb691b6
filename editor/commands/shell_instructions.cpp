// "dos" and "ornatix": a command run through the shell while the editor waits. The screen
// is given back to the terminal for the command; when it ends, "Press a letter key to
// continue ..." waits for a key and the editing screen comes back. The shell's own
// failures come back as the command line's messages.
#include <string>

#include "editor/commands/command_line.h"
#include "editor/commands/command_messages.h"
#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "platform/shell.h"

namespace kalmir {
namespace {

constexpr std::string_view press_a_letter_key = "Press a letter key to continue ...";
// The name of the separate printing utility.
constexpr std::string_view ornatix_program = "ornatix";

// What the shell's exit status says.
enum class ShellOutcome : std::uint8_t {
    ran,            // the command ran (whatever it answered, the user has seen it)
    not_runnable,   // the shell found no such program, or could not start it
    not_started,    // the shell itself could not be started
    shell_missing,  // no shell program where it was expected
};

ShellOutcome outcome_of(int status) {
    constexpr int cannot_execute = 126;  // POSIX shells: found but not executable
    constexpr int not_found = 127;       // POSIX shells: no such command
    if (status == platform::Shell::shell_missing) return ShellOutcome::shell_missing;
    if (status < 0) return ShellOutcome::not_started;
    if (status == cannot_execute || status == not_found) return ShellOutcome::not_runnable;
    return ShellOutcome::ran;
}

// "Need COMMAND.com on Drive-A" with the drive where the shell was expected: the current one.
std::string need_shell_message(const Editor& ed) {
    std::string text(command_message::need_command_com);
    text.back() = ed.sys.files.drives().current_drive();
    return text;
}

void resume_after_shell(Editor& ed) {
    ed.sys.console.enter_full_screen();
    ed.screen.active = true;
    ed.display.forget_ansi_state();
    ed.display.set_border(ed.screen.border_attr);
    cursor_from_insert_toggle(ed);
    show_function_key_line(ed);
    redraw_screen(ed);
}

// Runs a shell command with the terminal handed over, waiting for a key when the shell
// ran; then the editing screen again.
void run_through_shell(Editor& ed, std::string_view command) {
    std::string line(command);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    close_edit_screen(ed);
    ed.sys.console.write_stdout("\r\n");
    const ShellOutcome outcome = outcome_of(ed.sys.shell.run(line));
    if (outcome == ShellOutcome::ran || outcome == ShellOutcome::not_runnable) {
        // the shell's own words about the command stay readable until a key is pressed
        ed.sys.console.write_stdout("\r\n");
        ed.sys.console.write_stdout(press_a_letter_key);
        wait_key(ed);
    }
    resume_after_shell(ed);
    if (outcome == ShellOutcome::shell_missing) abort_to_loop(need_shell_message(ed));
    if (outcome != ShellOutcome::ran) abort_to_loop(command_message::dos_interface_problem);
}

}  // namespace

void run_dos(Editor& ed, std::string_view command) {
    run_through_shell(ed, command);
}

// The utility is started by its name alone: the memory address of the text that went
// with it names nothing here, and binary bytes have no place in a shell command line.
void run_ornatix(Editor& ed) {
    run_through_shell(ed, ornatix_program);
}

}  // namespace kalmir
