// The reformat keys: the checks and messages around the paragraph and marked-line refills,
// the cursor's walk to the next paragraph, and the sentence-spacing toggle.
#include "editor/format/reformat_keys.h"

#include <algorithm>

#include "editor/format/editor_format_host.h"
#include "editor/format/reformat_command.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/text/line_record.h"

namespace kalmir {
namespace {

// A refill keeps each of the first lines it replaces in the whoops ring, not only the
// cursor's line as typing does.
class ReformatHost : public EditorFormatHost {
  public:
    explicit ReformatHost(Editor& ed) : EditorFormatHost(ed), ed_(ed) {}
    // Saves the record's bytes as they stand before the refill rewrites them. reformat_lines calls
    // this for each of the first lines it replaces, so each of them can be brought back from the
    // whoops ring.
    void save_line(RecordIndex line) override { ed_.whoops.save(ed_.lines[line].bytes()); }

  private:
    Editor& ed_;
};

// Copies the editor's current margins and sentence-spacing toggle into fresh settings. The rest of
// ReformatSettings keeps its defaults, so reformat_paragraph decides the first-line indent from
// the mode.
ReformatSettings settings_of(const Editor& ed, FormatMode mode) {
    ReformatSettings s;
    s.margins = ed.margins;
    s.two_spaces = ed.toggles.two_spaces;
    s.mode = mode;
    return s;
}

// Turns a refusal into an abort back to the command loop with the mark cleared. A special line in
// the range gets the special-lines message; every other status gets the buffer-full one. It never
// returns, so the switch cases that call it need no break.
[[noreturn]] void refused(ReformatStatus status) {
    AbortToLoop abort;
    abort.clear_mark = true;
    abort.message = status == ReformatStatus::special_line ? std::string(special_lines_only_deleted)
                                                           : std::string(buffer_nearly_full);
    throw abort;
}

// Called only after a refill succeeded. The old mark no longer matches the rewritten lines, so it
// is dropped and the whole screen redrawn. Lost print markers beep and wait for a key, and then
// the function-key line comes back.
void after_refill(Editor& ed, const LinesReformatted& done) {
    ed.mark.clear();
    ed.screen.full_redraw = true;
    if (done.markers_lost) {
        ed.sys.console.beep();
        wait_after_message(ed, print_markers_lost);
        show_function_key_line(ed);
    }
}

// The cursor on a line of the current file at column 1, the window moved only when the
// line is outside it.
void cursor_to_line(Editor& ed, RecordIndex line) {
    FileState& f = ed.cur();
    if (line < f.window_top || line > f.window_top + (text_rows - 1)) f.window_top = line - 1;
    f.cursor_row = static_cast<int>(line - f.window_top) + 1;
    f.hscroll = 0;
    f.set_text_column(TextColumn{1});
}

}  // namespace

// With a mark active the user is warned and Esc cancels the command. Any other key goes on, and
// the mark is then ignored because the paragraph refill works from the cursor alone.
void reformat_paragraph_command(Editor& ed, FormatMode mode) {
    if (ed.mark.active()) {
        show_message(ed, marking_will_be_ignored);
        present_screen(ed);
        if (wait_key(ed) == key::esc) {
            show_function_key_line(ed);
            return;
        }
        show_function_key_line(ed);
    }
    // The mark is cleared and a redraw requested even when no mark was active, before the refill
    // can abort.
    ed.mark.clear();
    ed.screen.full_redraw = true;
    FileState& f = ed.cur();
    ReformatHost host(ed);
    Reformatter reformatter;
    const ParagraphReformatted done =
        reformat_paragraph(ed.lines, FileSpan{f.first, f.end}, f.cursor_record(),
                           settings_of(ed, mode), host, reformatter);
    // refused never returns, so only the done case reaches after_refill.
    switch (done.status) {
        case ParagraphStatus::no_reformat:
            abort_to_loop(paragraph_marked_no_reformat);
        case ParagraphStatus::refused:
            refused(done.lines.status);
        case ParagraphStatus::done:
            break;
    }
    after_refill(ed, done.lines);
    // found and buffer_end both carry a line for the cursor. last_available leaves the cursor
    // where it is and only reports that the last paragraph was refilled.
    switch (done.next.status) {
        case NextParagraphStatus::found:
        case NextParagraphStatus::buffer_end:
            cursor_to_line(ed, done.next.line);
            break;
        case NextParagraphStatus::last_available:
            show_message(ed, reformatted_last_paragraph);
            break;
    }
}

void reformat_marked_command(Editor& ed, FormatMode mode) {
    MarkedArea& mark = ed.mark;
    if (!mark.active()) abort_to_loop(block_not_defined);  // one line marked is enough
    // A column block counts only when it is complete; a string mark or an unfinished block is
    // refused.
    const bool whole_block = mark.type == MarkType::block && mark.complete;
    if (mark.type != MarkType::lines && !whole_block) abort_to_loop(reformat_needs_lines);
    const FileState& f = ed.cur();
    // Both ends of the mark must lie strictly between f.first and f.end.
    if (mark.start.record <= f.first || mark.end.record >= f.end)
        abort_to_loop(blocked_outside_file);
    // settings_of below reads ed.margins, so the block's columns set here become the refill's
    // margins. They are put in left-to-right order because a block can be marked from either side.
    MarginOverride margins(ed.margins);
    if (whole_block) {
        margins.use_block_columns(std::min(mark.start.column, mark.end.column),
                                  std::max(mark.start.column, mark.end.column),
                                  ed.geometry.text_capacity);
    }
    ReformatHost host(ed);
    Reformatter reformatter;
    const LinesReformatted done = reformat_lines(ed.lines, mark.start.record, mark.end.record,
                                                 settings_of(ed, mode), host, reformatter);
    // With any status other than ok, reformat_lines has changed nothing, and the command aborts
    // with the matching message.
    if (done.status != ReformatStatus::ok) refused(done.status);
    after_refill(ed, done);
}

void register_reformat_commands(CommandTable& table) {
    struct Key {
        const char* paragraph;
        const char* marked;
        FormatMode mode;
    };
    // Each of the three modes registers one paragraph command and one marked command. The mode is
    // captured by value, so each lambda keeps its own.
    for (const Key& k : {Key{"reformat_paragraph", "reformat_marked", FormatMode::refill},
                         Key{"justify_paragraph", "justify_marked", FormatMode::justify},
                         Key{"centre_paragraph", "centre_marked", FormatMode::centre}}) {
        const FormatMode mode = k.mode;
        table.add(k.paragraph, [mode](Editor& ed) { reformat_paragraph_command(ed, mode); });
        table.add(k.marked, [mode](Editor& ed) { reformat_marked_command(ed, mode); });
    }
    // The toggle is read by settings_of at the next refill; nothing already on screen is refilled.
    table.add("one_space_after_sentence", [](Editor& ed) { ed.toggles.two_spaces = false; });
    table.add("two_spaces_after_sentence", [](Editor& ed) { ed.toggles.two_spaces = true; });
}

}  // namespace kalmir
