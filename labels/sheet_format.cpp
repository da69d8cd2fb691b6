/*
 * Runs the sheet format questions in order (labels across, labels down, the pitch and width sizes,
 * then the usable area and the outside text) and stops at the first Esc. Each question redraws the
 * dialog frame and a picture, then reads a number through ask_number. ask_number loops on the
 * field editor and beeps until the entry passes the question's accept check. The size questions
 * also take "?", which prints the measuring sheet and then asks the same question again. Answers
 * go straight into the LabelSetup, so leaving a later step with Esc keeps the answers already
 * given.
 */
#include "labels/sheet_format.h"

#include <string>
#include <vector>

#include "labels/field_editor.h"
#include "labels/measuring_sheet.h"
#include "labels/questions.h"
#include "labels/sheet_pictures.h"

namespace marquet {
namespace {

// Keys that end a number field; when a question allows measuring, "?" also ends it, as an exit
// character.
constexpr KeyCode number_exit_keys[] = {key::f10, key::enter, key::esc};

// A field entry as a number: digits only, at least one; -1 otherwise.
int parse_number(std::string_view text) {
    // Blanks around the entry are trimmed first, so " 12" gives 12, while "1 2" or an empty field
    // gives -1, which ask_number refuses.
    std::string t = trim(text);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(t);
}

void show_lines(Screen& s, int row, int col, const std::vector<std::string_view>& lines) {
    for (auto line : lines)
        s.put_text(line, row++, col, s.normal());
}

// A size question (3-5): drawn, asked, and asked again after the measuring sheet.
struct SizeQuestion {
    void (*picture)(Screen&);
    std::vector<std::string_view> lines;
    int row;
    int col;
    int field_line;  // the line the field follows
    std::function<bool(int)> accept;
};

// On "?" it prints the measuring sheet, redraws the whole question and asks again with the value
// unchanged; only an accepted number is written to `value`, and Esc leaves it as it was.
bool ask_size(Ui& ui, platform::Printer& printer, const LabelSetup& setup, const SizeQuestion& q,
              std::int16_t& value) {
    for (;;) {
        show_sheet_format_frame(ui);
        q.picture(ui.screen);
        show_lines(ui.screen, q.row, q.col, q.lines);
        NumberQuestion nq;
        nq.row = q.row + q.field_line;
        nq.col =
            q.col + static_cast<int>(q.lines[static_cast<std::size_t>(q.field_line)].size()) + 1;
        nq.shown = value;
        nq.accept = q.accept;
        nq.measuring = true;
        NumberAnswer a = ask_number(ui, nq);
        if (a.kind == NumberAnswer::escape) return false;
        if (a.kind == NumberAnswer::measure) {
            print_measuring_sheet(ui, printer, setup);
            continue;
        }
        value = static_cast<std::int16_t>(a.number);
        return true;
    }
}

bool ask_labels_across(Ui& ui, LabelSetup& setup) {
    show_sheet_format_frame(ui);
    draw_across_picture(ui.screen);
    constexpr std::string_view prompt = "How many labels across your label sheet?";
    ui.screen.put_text(prompt, 18, 18, ui.screen.normal());
    // The one-digit field starts one column past the 40-character prompt (col 59), so 0 to 9 can
    // be typed and the check refuses 0.
    NumberAnswer a = ask_number(ui, {18, 18 + static_cast<int>(prompt.size()) + 1, 1,
                                     setup.labels_across, [](int n) { return n >= 1 && n <= 9; }});
    if (a.kind != NumberAnswer::value) return false;
    setup.labels_across = static_cast<std::int16_t>(a.number);
    return true;
}

bool ask_labels_down(Ui& ui, LabelSetup& setup) {
    show_sheet_format_frame(ui);
    draw_down_picture(ui.screen);
    constexpr std::string_view prompt = "How many labels down one label sheet?";
    ui.screen.put_text(prompt, 12, 40, ui.screen.normal());
    ui.screen.put_text("Enter 99 for continuous feed sheets.", 16, 40, ui.screen.normal());
    NumberAnswer a =
        ask_number(ui, {12, 40 + static_cast<int>(prompt.size()) + 1, 2, setup.labels_down,
                        [](int n) { return (n >= 1 && n <= 25) || n == 99; }});
    if (a.kind != NumberAnswer::value) return false;
    setup.labels_down = static_cast<std::int16_t>(a.number);
    return true;
}

bool ask_sizes(Ui& ui, platform::Printer& printer, LabelSetup& setup) {
    SizeQuestion pitch_lines{
        draw_pitch_lines_picture,
        {"Enter the number of lines from", "the top of one label to the top",
         "of the next label. (max 22 - min 6)", "(If you don't know, enter '?')"},
        8,
        40,
        2,
        [](int n) { return n >= 6 && n <= 22; }};
    if (!ask_size(ui, printer, setup, pitch_lines, setup.label_pitch_lines)) return false;
    // The column pitch matters only with labels side by side; a single label across gets its
    // column pitch from the width below.
    if (setup.labels_across > 1) {
        SizeQuestion pitch_cols{draw_pitch_cols_picture,
                                {"Enter the number of characters from the left edge",
                                 "of one label to the left edge of the next label. ",
                                 "(max 78 - min 10)", "(If you don't know, enter '?')"},
                                13,
                                14,
                                2,
                                [](int n) { return n >= 10 && n <= 78; }};
        if (!ask_size(ui, printer, setup, pitch_cols, setup.label_pitch_cols)) return false;
    }
    // Labels side by side cannot be wider than the distance from one to the next.
    bool across = setup.labels_across > 1;
    // The pitch is copied before the check is built, so the width check uses the pitch just
    // answered; e.g. with pitch 35 and 3 across, a width of 40 is refused.
    int pitch = setup.label_pitch_cols;
    SizeQuestion width{
        draw_width_picture,
        {"Enter the number of characters across the label.", "(max 75 - min 10)",
         "(If you don't know, enter '?')"},
        13,
        14,
        1,
        [across, pitch](int n) { return n >= 10 && n <= 75 && (!across || n <= pitch); }};
    if (!ask_size(ui, printer, setup, width, setup.label_width)) return false;
    // With one label across, the distance from one label to the next is simply its width.
    if (!across) setup.label_pitch_cols = setup.label_width;
    return true;
}

}  // namespace

NumberAnswer ask_number(Ui& ui, const NumberQuestion& q) {
    FieldLayout layout;
    layout.row = q.row;
    layout.col = q.col;
    layout.width = q.digits;
    layout.attr = ui.screen.reverse();
    layout.allowed = allowed::digits;
    layout.exit_keys = number_exit_keys;
    if (q.measuring) layout.exit_chars = "?";
    // A shown value of 0 or below gives an empty field.
    std::string shown = q.shown > 0 ? std::to_string(q.shown) : std::string();
    for (;;) {
        std::string text;
        // Each pass edits from `shown`, not from the refused text, so after a beep the field
        // starts again from the original value.
        int exit = enter_field(ui, layout, shown, text);
        ui.screen.hide_cursor();
        if (exit == key::esc) return {NumberAnswer::escape, 0};
        if (q.measuring && char_of(static_cast<KeyCode>(exit)) == '?')
            return {NumberAnswer::measure, 0};
        int n = parse_number(text);
        // n >= 0 rules out a non-number, and the question's accept check gives the range; Enter
        // and F10 both come here.
        if (n >= 0 && q.accept(n)) return {NumberAnswer::value, n};
        ui.screen.beep();
    }
}

void show_sheet_format_frame(Ui& ui) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    s.put_text("LABELS SHEET FORMAT DEFINITION", 0, 25, s.intense());
    s.put_text("Press Esc to Exit and Return to MARQUETO Menu", 20, 34, s.normal());
}

void define_sheet_format(Ui& ui, platform::Printer& printer, LabelSetup& setup,
                         UsableAreaBasis& basis) {
    // Each step runs only when the one before it returned true; the outside text has no Esc result
    // and so comes last.
    if (ask_labels_across(ui, setup) && ask_labels_down(ui, setup) &&
        ask_sizes(ui, printer, setup) && define_usable_area(ui, setup, basis)) {
        define_outside_text(ui, setup);
    }
    // The cursor is hidden however the dialog ended.
    ui.screen.hide_cursor();
}

}  // namespace marquet
