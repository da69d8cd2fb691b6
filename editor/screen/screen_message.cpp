// The message line (row 23) with its timing, the status indicators and the "Row" field of
// row 22, and the command-line area.
#include <string>

#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"

namespace kalmir {

namespace {

// Cuts the text to window_columns and pads it with blanks, so a shorter message fully covers a
// longer earlier one. It keeps the row and its attribute so that redraw_message_line can repaint
// them later.
void write_message_row(Editor& ed, std::string_view text, AttrCode code) {
    std::string row(text.substr(0, window_columns));
    row.resize(window_columns, ' ');
    // The attribute is derived afresh from text_attr on each write, so a message always follows
    // the current text colours.
    ed.screen.message_attr = derive_attribute(ed.screen.text_attr, code);
    put_text(ed, screen_row::message, 1, row, ed.screen.message_attr);
    ed.screen.message_text = std::move(row);
}

}  // namespace

// Without an active screen the text goes to standard output followed by CR LF. Otherwise it is
// drawn bright, and the counter is raised so that tick_message_counter later brings back the
// function key line.
void show_message(Editor& ed, std::string_view text) {
    if (!ed.screen.active) {
        ed.sys.console.write_stdout(text);
        ed.sys.console.write_stdout("\r\n");
        return;
    }
    write_message_row(ed, text, AttrCode::bright);
    ++ed.screen.message_counter;
    // Only the tab mode prompt leaves a replaying macro running and skips the indicator redraw.
    if (text != tab_mode_prompt) {
        // any message stops a running keystroke macro
        if (ed.keyboard.replaying() && end_replay(ed)) cursor_from_insert_toggle(ed);
        // This redraws every indicator, so the row reflects any state that end_replay changed.
        show_status(ed);
    }
}

// Behaves like show_message, except that a running replay keeps going and the indicators are left
// alone; with no active screen nothing is shown at all.
void show_replay_question(Editor& ed, std::string_view question) {
    if (!ed.screen.active) return;
    write_message_row(ed, question, AttrCode::bright);
    ++ed.screen.message_counter;
}

void show_function_key_line(Editor& ed) {
    // The counter is reset even without an active screen, so ticking stops either way.
    ed.screen.message_counter = 0;
    if (!ed.screen.active) return;
    write_message_row(ed, function_key_line, AttrCode::plain);
}

void set_message_counter(Editor& ed, int counter) {
    ed.screen.message_counter = counter;
}

// Trace from a single message, where show_message raised the counter from 0 to 1: the first tick
// makes it 2, and the next drops it to 1 and restores the function key line, which resets it to 0.
// A counter set to 5 ticks 4, 3, 2, 1 and then restores the line. Zero or negative values are left
// untouched.
void tick_message_counter(Editor& ed) {
    int& counter = ed.screen.message_counter;
    if (counter == 1) {
        counter = 2;
    } else if (counter > 1) {
        if (--counter <= 1) show_function_key_line(ed);
    }
}

void report_abort(Editor& ed, const AbortToLoop& abort) {
    // Clearing the mark without redrawing would leave the reversed highlight on screen.
    if (abort.clear_mark) {
        ed.mark.clear();
        if (ed.screen.active) redraw_window(ed);
    }
    ed.last_message = abort.message;
    show_message(ed, abort.message);
}

// The Indicator value is also the column on the command row. An indicator that is off draws a
// blank in the field attribute, so it overwrites whatever was there before.
void show_indicator(Editor& ed, Indicator which) {
    if (!ed.screen.active) return;
    const std::uint8_t field = ed.screen.field_attr;
    const std::uint8_t reversed = derive_attribute(field, AttrCode::reversed);
    const std::uint8_t blinking = derive_attribute(field, AttrCode::unchanged, true);
    char ch = ' ';
    std::uint8_t attr = field;
    switch (which) {
        case Indicator::number_pad:
            if (ed.keyboard.number_pad) ch = 'N', attr = reversed;
            break;
        case Indicator::drag:
            if (ed.keyboard.drag) ch = 'D', attr = reversed;
            break;
        case Indicator::fill:
            // The fill character is shown at all times, not only when a setting is on.
            ch = static_cast<char>(ed.defaults.fill_char());
            break;
        case Indicator::mark:
            if (ed.mark.active()) {
                // The character shown is the mark type's own value.
                ch = static_cast<char>(ed.mark.type);
                if (!ed.mark.complete) attr = blinking;
            }
            break;
        case Indicator::macro:
            switch (macro_indicator(ed.keyboard)) {
                case MacroIndicator::off:
                    break;
                case MacroIndicator::steady:
                    ch = 'Y';
                    break;
                case MacroIndicator::blinking:
                    ch = 'Y', attr = blinking;
                    break;
            }
            break;
        case Indicator::alt_numpad:
            if (ed.toggles.alt_numpad) ch = 'G';
            break;
        case Indicator::enter_mode:
            // Any other enter mode leaves the column blank.
            if (ed.toggles.enter_mode == EnterMode::add_at_margin) ch = 'X';
            if (ed.toggles.enter_mode == EnterMode::add_at_indent) ch = 'x';
            break;
        case Indicator::word_wrap:
            if (ed.toggles.word_wrap) ch = 'W';
            break;
        case Indicator::insert:
            if (ed.toggles.insert) ch = 'I';
            break;
        case Indicator::caps_lock:
            if (ed.sys.console.shift_state() & platform::shift_bit::caps_lock) ch = 'C';
            break;
    }
    put_text(ed, screen_row::command, static_cast<int>(which), std::string_view(&ch, 1), attr);
}

// The loop draws every integer from number_pad to caps_lock, so the enumerators between them are
// meant to be consecutive columns.
void show_status(Editor& ed) {
    for (int col = static_cast<int>(Indicator::number_pad);
         col <= static_cast<int>(Indicator::caps_lock); ++col)
        show_indicator(ed, static_cast<Indicator>(col));
}

void show_row_field(Editor& ed, bool force) {
    if (!ed.screen.active || ed.files.empty()) return;
    const FileState& f = ed.cur();
    if (f.cursor_row < screen_row::first_text || f.cursor_row > screen_row::last_text) return;
    const int line = static_cast<int>(f.cursor_record() - f.first);
    if (!force && line == ed.screen.row_shown) return;
    ed.screen.row_shown = line;
    std::string number = std::to_string(line);
    std::string text = number.size() <= 4 ? "Row " + number : "Row" + number;
    text.resize(8, ' ');
    put_text(ed, screen_row::command, 71, text, ed.screen.field_attr);
}

void draw_command_line(Editor& ed, std::string_view text) {
    // The stored text is cut to command_line_width but not padded; only the drawn row is padded
    // with blanks.
    ed.screen.command_text = std::string(text.substr(0, command_line_width));
    std::string row = ed.screen.command_text;
    row.resize(command_line_width, ' ');
    put_text(ed, screen_row::command, 1, row, ed.screen.field_attr);
}

// An empty stored message means the function key line is the one to show; otherwise the saved row
// is repainted with its saved attribute.
void redraw_message_line(Editor& ed) {
    if (ed.screen.message_text.empty()) {
        show_function_key_line(ed);
        return;
    }
    put_text(ed, screen_row::message, 1, ed.screen.message_text, ed.screen.message_attr);
}

}  // namespace kalmir
