// The command line: Esc from the text, the field it is edited in, the keys that act on the
// text from there, Enter and F10, and the dispatch of an instruction to its runner.
#include "editor/commands/command_line.h"

#include <memory>

#include "editor/commands/command_messages.h"
#include "editor/keys/field_editor.h"
#include "editor/keys/key_tables.h"
#include "editor/keys/keyboard_hook.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// Keys that do their text function and leave the command line.
bool leaves_command_line(KeyCode k) {
    return k == key::ctrl_home || k == key::ctrl_end || k == key::up || k == key::down ||
           k == key::ctrl_i || k == special_key(special::paragraph_up) ||
           k == special_key(special::paragraph_down);
}

// Reformat, justify and centre work on the text around the cursor, never from here.
bool refused_on_command_line(KeyCode k) {
    return k == key::alt_j || k == key::alt_r || k == key::alt_v || k == key::ctrl_j ||
           k == key::ctrl_r || k == key::ctrl_v;
}

// Runs the command a key has in the text (first table, second table, special keys).
void run_key_command(Editor& ed, KeyCode k) {
    if (!ed.commands) return;
    for (auto table : {first_key_table(), second_key_table(), special_key_table()}) {
        const std::string_view name = find_binding(table, k);
        if (!name.empty()) {
            ed.commands->run(ed, name);
            return;
        }
    }
}

Executed run_instruction(Editor& ed, CommandLineSession& session, const Instruction& ins) {
    using namespace instruction;
    if (const auto* refused = std::get_if<Refused>(&ins)) abort_to_loop(refused->message);
    if (const auto* find = std::get_if<Find>(&ins)) run_find(ed, find->request);
    if (const auto* replace = std::get_if<Replace>(&ins)) {
        start_replace(ed, session, *replace);
        return Executed::replaying;
    }
    if (const auto* go = std::get_if<GoToLine>(&ins)) run_go_to_line(ed, go->line);
    if (const auto* move = std::get_if<MoveLines>(&ins)) run_move_lines(ed, move->lines);
    if (const auto* get = std::get_if<Get>(&ins)) run_get(ed, get->part);
    if (const auto* edit = std::get_if<Edit>(&ins)) run_edit(ed, edit->part);
    if (const auto* name = std::get_if<Name>(&ins)) run_name(ed, name->file_spec);
    if (const auto* dos = std::get_if<Dos>(&ins)) run_dos(ed, dos->command);
    if (std::holds_alternative<Ornatix>(ins)) run_ornatix(ed);
    if (std::holds_alternative<Help>(ins)) run_help_browser(ed);
    if (std::holds_alternative<Print>(ins)) run_command(ed, "print_options");
    return Executed::done;
}

// Edits the command line until the cursor goes back to the text. F10 there leaves and
// asks for the instruction to be run in the text (true).
bool edit_command_line(Editor& ed, CommandLineSession& session) {
    for (;;) {
        refresh_screen(ed);
        if (ed.files.empty()) return false;
        std::string text = ed.screen.command_text;
        FieldLayout layout;
        layout.row = screen_row::command;
        layout.col = 1;
        layout.width = command_line_width;
        layout.command_line = true;
        layout.start_pos = session.field_position;
        const FieldOutcome out = edit_field(ed, layout, text);
        session.field_position = out.cursor_pos;
        draw_command_line(ed, text);
        const KeyCode k = out.key;
        if (out.result == FieldResult::escape) return false;
        // the first key other than Esc takes the start-up banner away
        if (ed.screen.banner_showing) dismiss_startup_banner(ed);
        if (out.result == FieldResult::accepted) {
            if (k == key::f10) return true;
            if (execute_command(ed, session) == Executed::replaying) return false;
            continue;
        }
        if (refused_on_command_line(k)) {
            show_message(ed, command_message::not_on_command_line);
            continue;
        }
        try {
            run_key_command(ed, k);
        } catch (const AbortToLoop& abort) {
            report_abort(ed, abort);
        }
        if (leaves_command_line(k)) return false;
    }
}

// Esc in the text: the command line, then whatever F10 there asks for.
void enter_command_line(Editor& ed, CommandLineSession& session) {
    while (edit_command_line(ed, session)) {
        if (execute_command(ed, session) != Executed::failed) return;
    }
}

}  // namespace

Executed execute_command(Editor& ed, CommandLineSession& session) {
    try {
        return run_instruction(ed, session, parse_instruction(ed.screen.command_text));
    } catch (const AbortToLoop& abort) {
        report_abort(ed, abort);
        return Executed::failed;
    }
}

void register_command_line_commands(CommandTable& table) {
    auto session = std::make_shared<CommandLineSession>();
    table.add("command_line_toggle", [session](Editor& ed) { enter_command_line(ed, *session); });
    // F10 in the text: the instruction again; after a failure the cursor goes to the
    // command line, as Esc takes it there.
    table.add("execute_command_line", [session](Editor& ed) {
        if (execute_command(ed, *session) == Executed::failed) enter_command_line(ed, *session);
    });
    register_replace_keys(table, session);
    table.hooks.help_file_browser = run_help_browser;
}

}  // namespace kalmir
