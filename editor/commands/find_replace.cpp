// The instructions that move the cursor through the text: find, go to line and moves by
// lines; replace, which arms the Z buffer with its key sequence; and the pseudo-keys of
// that sequence as the replay runs them (ReplaceStart, FindNext and the two questions).
#include <span>

#include "editor/commands/command_line.h"
#include "editor/commands/command_messages.h"
#include "editor/commands/find_scan.h"
#include "editor/commands/line_moves.h"
#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

FileExtent extent_of_current(const Editor& ed) {
    return FileExtent{ed.cur().first, ed.cur().end};
}

TextPosition cursor_position(const Editor& ed) {
    const FileState& f = ed.cur();
    return TextPosition{f.cursor_record(), f.text_column()};
}

// The cursor on `column` of the placement's line, the window as placed; redrawn before
// the next key unless a replace runs without asking (it is drawn when the replay ends).
void apply_placement(Editor& ed, const WindowPlacement& w, TextColumn column, bool redraw = true) {
    FileState& f = ed.cur();
    f.window_top = w.window_top;
    f.cursor_row = w.cursor_row;
    f.set_text_column(column);
    if (redraw) ed.screen.full_redraw = true;
}

// One search from `from`; false when nothing was found.
bool find_from(Editor& ed, const FindRequest& request, TextPosition from, bool redraw = true) {
    auto placed = find_and_place(ed.lines, extent_of_current(ed), request, from);
    if (!placed) return false;
    apply_placement(ed, placed->window, placed->column, redraw);
    ed.cur().found_line = placed->window.cursor;
    return true;
}

// FindNext: with a replace running, its search; otherwise the find the command line holds.
void find_next(Editor& ed, CommandLineSession& session) {
    if (session.replace) {
        ReplaceRun& run = *session.replace;
        if (!find_from(ed, run.request(), run.search_from(cursor_position(ed)), run.asking())) {
            session.replace.reset();
            ed.screen.full_redraw = true;
            show_message(ed, command_message::string_not_found);
            return;
        }
        run.found();
        return;
    }
    const Instruction ins = parse_instruction(ed.screen.command_text);
    if (const auto* find = std::get_if<instruction::Find>(&ins)) run_find(ed, find->request);
}

// AskReplace and AskFindNext: the question waits for Y, N, X or Esc.
void ask(Editor& ed, CommandLineSession& session, bool replace_question) {
    if (!session.replace || !ed.keyboard.replaying()) return;
    ReplaceRun& run = *session.replace;
    if (!run.asking()) return;
    show_replay_question(
        ed, replace_question ? command_message::ask_replace : command_message::ask_find_next);
    refresh_screen(ed);
    for (;;) {
        const ReplaceAnswer answer = replace_answer(wait_key(ed));
        const AnswerOutcome o =
            replace_question ? run.answer_replace(answer) : run.answer_find_next(answer);
        if (o.next == AnswerOutcome::Next::wait) continue;
        auto& kb = ed.keyboard;
        if (o.silence_questions) {
            run.silence(std::span(kb.z_keys.data(), kb.z_length));
            run.silence(kb.replay_keys);
        }
        switch (o.next) {
            case AnswerOutcome::Next::wait:
            case AnswerOutcome::Next::go_on:
                show_function_key_line(ed);
                break;
            case AnswerOutcome::Next::skip_question:
                show_function_key_line(ed);
                kb.replay_position = run.sequence().ask_find_next_at;
                break;
            case AnswerOutcome::Next::end:
                if (o.restore_function_keys) show_function_key_line(ed);
                session.replace.reset();
                show_message(ed, o.message);
                break;
        }
        return;
    }
}

// ReplaceStart: the replacement overtypes the match.
void replace_start(Editor& ed) {
    if (!ed.toggles.insert) return;
    ed.toggles.insert = false;
    cursor_from_insert_toggle(ed);
    show_indicator(ed, Indicator::insert);
}

}  // namespace

void run_find(Editor& ed, const FindRequest& request) {
    const TextPosition from = search_start(cursor_position(ed), request.direction);
    if (!find_from(ed, request, from)) abort_to_loop(command_message::string_not_found);
}

void start_replace(Editor& ed, CommandLineSession& session, const instruction::Replace& r) {
    auto sequence = replace_sequence(r.request.pattern, r.replacement, r.request.direction);
    if (!sequence) abort_to_loop(command_message::not_recognized);
    arm_z_buffer(ed, sequence->keys);
    session.replace.emplace(r.request, std::move(*sequence));
}

void run_go_to_line(Editor& ed, std::uint32_t line) {
    auto placed = go_to_line(extent_of_current(ed), line);
    if (!placed) abort_to_loop(command_message::file_smaller_than_goto);
    apply_placement(ed, *placed, TextColumn{1});
}

void run_move_lines(Editor& ed, std::int32_t lines) {
    apply_placement(ed, move_by_lines(extent_of_current(ed), ed.cur().cursor_record(), lines),
                    TextColumn{1});
}

void register_replace_keys(CommandTable& table,
                           const std::shared_ptr<CommandLineSession>& session) {
    table.add("replace_start", replace_start);
    table.add("find_next", [session](Editor& ed) { find_next(ed, *session); });
    table.add("ask_replace", [session](Editor& ed) { ask(ed, *session, true); });
    table.add("ask_find_next", [session](Editor& ed) { ask(ed, *session, false); });
}

}  // namespace kalmir
