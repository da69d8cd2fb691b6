// The print run, step by step, as one object living for one run of F10.
#include "labels/print_run.h"

#include <cctype>
#include <deque>
#include <filesystem>
#include <optional>

#include "labels/copy_positions.h"
#include "labels/escape_codes.h"
#include "labels/field_editor.h"
#include "labels/label_output.h"
#include "labels/label_rows.h"
#include "labels/print_screen.h"
#include "labels/questions.h"
#include "labels/sheet_format.h"
#include "labels/sheet_positioning.h"
#include "labels/source_definition.h"

namespace marquet {
namespace {

// At most this many labels read are kept for backing up; reading a 51st drops the oldest.
constexpr std::size_t history_size = 50;
constexpr std::string_view cannot_open_output =
    "Cannot open file with this specification.  Try again";
// The drive field takes letters in either case; the letter is upper-cased before it is used.
constexpr CharRange drive_letters[] = {{'A', 'Z'}, {'a', 'z'}};

// A label read in this set: where it is in the source and its place in the reading order
// (in the later sets of copies, its place in the copies file).
struct ReadLabel {
    // The position is what c_.source.at and the copies file take to find the label again.
    std::int64_t position = 0;
    std::size_t ordinal = 0;
};

// While labels print without asking: true when Esc was pressed since the last look; other
// keys pressed meanwhile are dropped with the bell, so that only Esc stops the printing.
bool esc_pressed(Ui& ui) {
    // Drains the keys waiting, so keys typed ahead are not taken as answers later; the first Esc
    // stops the drain, and any keys after it stay waiting.
    while (ui.keys.key_waiting()) {
        if (ui.keys.get_key(KeyMode::take) == key::esc) return true;
        ui.screen.beep();
    }
    return false;
}

// During a long search: true when the key waiting is Esc (it is taken); another key stays
// for the question that follows the search.
bool esc_waiting(Ui& ui) {
    // Test mode looks at the key without taking it; only an Esc is then taken.
    if (ui.keys.get_key(KeyMode::test) != key::esc) return false;
    ui.keys.get_key(KeyMode::take);
    return true;
}

int centred_col(std::string_view text) {
    // The column that centres the text on an 80-column row: a 50-character text starts at 15, and
    // a text of 80 or more starts at 0.
    return std::max(0, (80 - static_cast<int>(text.size())) / 2);
}

// A one-row question on the print screen's question row; 0 for Esc.
int ask_in_question_row(Ui& ui, std::string_view prompt, std::string_view answers) {
    // The row is cleared first, so a shorter prompt leaves nothing of the one before it.
    ui.screen.clear_rows(print_question_row, print_question_row, ui.screen.normal());
    return ask_choice(ui, prompt, "", no_default, answers, print_question_row, centred_col(prompt),
                      ui.screen.intense());
}

bool same_file(const std::string& a, const std::string& b) {
    std::error_code ec;
    // The error_code overload gives false instead of throwing when a path does not exist or cannot
    // be compared, so a new output file is never taken for a source file.
    return std::filesystem::equivalent(a, b, ec);
}

// One object for each F10. run() drives the steps in order, and they share the output, the copies
// file, the history and the counters held as members. Every way out of run() after the sheet and
// source checks passes through end_output or close_run.
class PrintRun {
  public:
    explicit PrintRun(PrintContext& c)
        : c_(c), ui_(c.ui), s_(c.ui.screen), setup_(c.setup), copies_file_(c.files) {}

    void run();

  private:
    // go_on continues with the next step, to_menu ends the output but keeps the source open, and
    // end_run closes the source as well.
    enum class Step { go_on, to_menu, end_run };
    struct Decision {
        // resume makes print_set read resume_at next, instead of the next label in order.
        enum Kind { print, skip, end_run, resume } kind = print;
        ReadLabel resume_at;
    };

    void show_title();
    Step ask_output();
    Step ask_output_file();
    Step ask_copies();
    Step ask_copies_drive();
    Step ask_alignment();
    Step ask_truncation_notice();
    bool send_setup_codes();
    Step print_sets();
    Step print_set(LabelRow& row, int set);
    Decision decide(const FittedLabel& label);
    Decision back_up();
    Step place(LabelRow& row, const FittedLabel& label, const ReadLabel& read, int set);
    Step send_row(LabelRow& row);
    Step new_sheet();
    bool again_from_the_start();
    void end_output();
    void close_run();

    FittedLabel fitted(const SourceLabel& label) const {
        return fit_label(label.label, usable_area_of(setup_));
    }
    // Sets only apply with more than one copy; in copy mode D, place() puts each label copies
    // times instead.
    bool in_sets() const { return setup_.copy_mode == 'S' && setup_.copies > 1; }

    PrintContext& c_;
    Ui& ui_;
    Screen& s_;
    LabelSetup& setup_;
    LabelOutput output_;
    // In set 0 each printed label's position is appended here, so sets 2 and later read the same
    // labels in the same order.
    CopyPositions copies_file_;
    std::deque<ReadLabel> history_;
    bool notify_truncation_ = false;
    bool print_without_asking_ = false;
    // Rows of labels sent on the current sheet; reaching labels_down asks for a new sheet. It is
    // passed to position_sheet by reference, which may change it.
    int sheet_rows_used_ = 0;
    // Counts each label in each row sent, so duplicates and every set are counted.
    long labels_printed_ = 0;
    std::size_t next_copy_ordinal_ = 0;  // the first label of the first set not yet in the file
};

void PrintRun::show_title() {
    s_.hide_cursor();
    s_.clear_screen(s_.normal());
    s_.put_text("MARQUETO - PRINT LABELS", 0, 28, s_.intense());
}

void PrintRun::run() {
    // Without a valid sheet format nothing is opened or asked.
    if (!sheet_format_defined(setup_)) {
        say_sheet_format_missing(ui_);
        return;
    }
    // A source is asked for only when none is open; if that fails there is nothing to close.
    if (!c_.source.is_open() && !define_source(c_)) return;
    c_.source.prepare(setup_);
    for (;;) {
        show_title();
        // Each pass, including one chosen with B after the end of the source, starts at the first
        // label with the counters and modes reset.
        c_.source.rewind();
        sheet_rows_used_ = 0;
        labels_printed_ = 0;
        print_without_asking_ = false;
        next_copy_ordinal_ = 0;
        // The steps depend on those before them: alignment needs output_, and print_sets needs the
        // copy mode and the copies file.
        for (auto step : {&PrintRun::ask_output, &PrintRun::ask_copies, &PrintRun::ask_alignment,
                          &PrintRun::ask_truncation_notice, &PrintRun::print_sets}) {
            Step result = (this->*step)();
            if (result == Step::end_run) return close_run();
            if (result == Step::to_menu) return end_output();
        }
        if (!again_from_the_start()) return close_run();
        end_output();
    }
}

PrintRun::Step PrintRun::ask_output() {
    int kind = ask_choice(ui_, "Send output to printer or file?", "Press P or F",
                          setup_.output_kind, "PpFf", 12, 24, s_.normal());
    // 0 is Esc, 1 is the first pair of answers (P or p) and 2 is the second.
    if (kind == 0) return Step::end_run;
    setup_.output_kind = kind == 1 ? 'P' : 'F';
    if (kind == 1) {
        output_ = LabelOutput::to_printer(c_.printer);
        return Step::go_on;
    }
    return ask_output_file();
}

PrintRun::Step PrintRun::ask_output_file() {
    show_title();
    s_.put_text("Enter full path and file specification for OUTPUT labels file.", 10, 9,
                s_.normal());
    s_.put_text("When finished, press F10", 14, 28, s_.normal());
    FieldLayout field;
    field.row = 12;
    field.col = 10;
    field.width = static_cast<int>(setup_limits::output_file);
    field.attr = s_.reverse();
    std::string name = setup_.output_file;
    for (;;) {
        if (enter_field(ui_, field, name, name) == key::esc) return Step::end_run;
        s_.hide_cursor();
        name = trim(name);
        // A blank name asks again without a message.
        if (name.empty()) continue;
        setup_.output_file = name;
        // An existing file whose name differs only in case is the same file.
        const std::string on_disk = c_.files.match_case(name);
        // Never written over a file the labels are read from.
        const std::string host = c_.files.host_path(on_disk);
        // The output is refused when its host path is the same file as any file the source has
        // read.
        bool is_source = false;
        for (const auto& read : c_.source.files_read())
            is_source = is_source || same_file(host, read);
        if (!is_source) {
            // A source file and a create failure give the same message, and the field is asked
            // again with the name kept.
            if (auto file = c_.files.create(on_disk)) {
                output_ = LabelOutput::to_file(std::move(file.value));
                return Step::go_on;
            }
        }
        s_.put_text(cannot_open_output, 22, 14, s_.intense());
        s_.beep();
    }
}

PrintRun::Step PrintRun::ask_copies() {
    show_title();
    constexpr std::string_view prompt = "Enter the number of copies to create: ";
    s_.put_text(prompt, 12, 20, s_.normal());
    NumberAnswer copies = ask_number(ui_, {12, 20 + static_cast<int>(prompt.size()), 2,
                                           setup_.copies, [](int n) { return n > 0; }});
    if (copies.kind != NumberAnswer::value) return Step::end_run;
    setup_.copies = static_cast<std::int16_t>(copies.number);
    // With one copy no mode is asked and copy_mode keeps its old value; in_sets and place() still
    // see only one copy.
    if (setup_.copies < 2) return Step::go_on;
    show_title();
    s_.put_text("Do you want entire SETS of labels, or", 11, 21, s_.normal());
    s_.put_text("E.g.: Sets -> Label a,b,c,d .. z   a,b,c,d .. z  a,b,c,d .. z", 17, 9,
                s_.normal());
    s_.put_text("      Dupe -> Label a,a,a, b,b,b, c,c,c, d,d,d, .. z,z,z", 18, 9, s_.normal());
    int mode = ask_choice(ui_, "each label DUPLICATED before processing the next?", "Press S or D",
                          setup_.copy_mode, "DdSs", 12, 21, s_.normal());
    if (mode == 0) return Step::end_run;
    setup_.copy_mode = mode == 1 ? 'D' : 'S';
    // Only sets need the copies file; duplicates are placed as they are read.
    return setup_.copy_mode == 'S' ? ask_copies_drive() : Step::go_on;
}

PrintRun::Step PrintRun::ask_copies_drive() {
    show_title();
    s_.put_text("Enter the drive letter where room exists to save label information: ", 12, 5,
                s_.normal());
    FieldLayout field;
    field.row = 12;
    field.col = 73;
    field.width = 1;
    field.attr = s_.reverse();
    field.allowed = drive_letters;
    // The drive offered first is the last one used, or C.
    std::string drive(1, setup_.temp_drive ? setup_.temp_drive : 'C');
    for (;;) {
        if (enter_field(ui_, field, drive, drive) == key::esc) return Step::end_run;
        s_.hide_cursor();
        if (drive.empty()) continue;
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
        setup_.temp_drive = letter;
        // A drive where the copies file cannot be created shows the output message and asks again.
        if (copies_file_.create(letter)) return Step::go_on;
        s_.put_text(cannot_open_output, 22, 14, s_.intense());
        s_.beep();
    }
}

bool PrintRun::send_setup_codes() {
    // A file output, or a setup with no codes, sends nothing and counts as success.
    if (setup_.printer_setup_codes.empty() || !output_.is_printer()) return true;
    return output_.send(ui_, printer_code_bytes(setup_.printer_setup_codes), print_question_row);
}

PrintRun::Step PrintRun::ask_alignment() {
    if (!output_.is_printer()) return Step::go_on;
    show_title();
    int align = ask_choice(ui_, "Do you want to align labels in printer?", "Press Y or N",
                           no_default, "YyNn", 12, 20, s_.normal());
    // Esc here returns to the menu with the source kept open, not end_run.
    if (align == 0) return Step::to_menu;
    if (align == 1) {
        position_sheet(ui_, c_.printer, setup_, sheet_rows_used_);
        show_title();
    }
    // Setup codes are sent whether or not the sheet was aligned.
    return send_setup_codes() ? Step::go_on : Step::end_run;
}

PrintRun::Step PrintRun::ask_truncation_notice() {
    show_title();
    int notify = ask_choice(ui_, "Do you want to be notified if a label is truncated?",
                            "Press Y or N", no_default, "YyNn", 12, 14, s_.normal());
    if (notify == 0) return Step::to_menu;
    notify_truncation_ = notify == 1;
    return Step::go_on;
}

PrintRun::Step PrintRun::print_sets() {
    // One row object serves every set, and a part-filled row is sent after each set, so no row
    // mixes two sets.
    LabelRow row(setup_, output_.is_printer());
    // In duplicate mode, or with one copy, the source is read once.
    const int sets = in_sets() ? setup_.copies : 1;
    for (int set = 0; set < sets; ++set) {
        if (Step s = print_set(row, set); s != Step::go_on) return s;
        if (row.count() > 0) {
            if (Step s = send_row(row); s != Step::go_on) return s;
        }
    }
    return Step::go_on;
}

PrintRun::Step PrintRun::print_set(LabelRow& row, int set) {
    draw_print_screen(ui_, setup_);
    if (set > 0) {
        s_.put_centred("Processing set number " + std::to_string(set + 1) + " of " +
                           std::to_string(setup_.copies),
                       1, s_.intense());
    }
    // The history starts empty in each set, so backing up never reaches a label of the set before.
    history_.clear();
    row.start();
    std::size_t next_ordinal = 0;
    std::optional<ReadLabel> resume;
    for (;;) {
        ReadLabel read;
        std::optional<SourceLabel> label;
        // The next label comes from a resume point after backing up, from the copies file in later
        // sets (the set ends past its last entry), or from the source in order in set 0.
        if (resume) {
            read = *resume;
            resume.reset();
            label = c_.source.at(read.position);
        } else if (set > 0) {
            auto position = copies_file_.at(next_ordinal);
            if (!position) return Step::go_on;
            read = {*position, next_ordinal};
            label = c_.source.at(read.position);
        } else {
            // The callback lets the source's search stop on Esc; no label ends the set.
            label = c_.source.next([this] { return esc_waiting(ui_); });
            if (!label) return Step::go_on;
            read = {label->position, next_ordinal};
        }
        // Ordinals follow the label just read, so after resuming at ordinal 3 the next label read
        // by ordinal is 4.
        next_ordinal = read.ordinal + 1;
        // Labels that cannot be read or have no lines are skipped and never enter the history.
        if (!label || label->label.lines.empty()) continue;
        history_.push_back(read);
        if (history_.size() > history_size) history_.pop_front();

        FittedLabel fit = fitted(*label);
        show_label(ui_, setup_, fit);
        if (fit.truncated && notify_truncation_) {
            show_question(ui_, "This Label has been truncated.  .... Press a key ....");
            s_.beep();
            ui_.keys.flush_and_wait();
            // A truncation notice ends printing without asking, so the truncated label itself is
            // asked about.
            print_without_asking_ = false;
        }
        Decision d = decide(fit);
        if (d.kind == Decision::end_run) return Step::end_run;
        if (d.kind == Decision::resume) {
            resume = d.resume_at;
            continue;
        }
        if (d.kind == Decision::print) {
            // Skip leaves the label out; place() may send rows and ask for a new sheet on the way.
            if (Step s = place(row, fit, read, set); s != Step::go_on) return s;
        }
    }
}

PrintRun::Decision PrintRun::decide(const FittedLabel& label) {
    for (;;) {
        if (print_without_asking_) {
            show_question(ui_, "  .... To Interrupt Printing process, press Esc ....  ");
            // Without asking, no key is awaited; only an Esc pressed since the last label stops
            // printing and leads to the B/C question below.
            if (!esc_pressed(ui_)) return {Decision::print, {}};
        } else {
            show_question(ui_, print_question);
            KeyCode k = ui_.keys.wait();
            char answer = static_cast<char>(std::toupper(char_of(k)));
            // Y prints and N skips, in either case, and X prints and stops asking; any other key
            // except Esc beeps and waits again.
            if (k != key::esc && answer == 'Y') return {Decision::print, {}};
            if (k != key::esc && answer == 'N') return {Decision::skip, {}};
            if (k != key::esc && answer == 'X') {
                print_without_asking_ = true;
                return {Decision::print, {}};
            }
            if (k != key::esc) {
                s_.beep();
                continue;
            }
        }
        // After Esc: Esc ends the run, B backs up, and C shows the label again and asks about it
        // with asking turned back on.
        int choice =
            ask_in_question_row(ui_, "Esc to exit.  Press B to backup or C to continue.", "BbCc");
        if (choice == 0) return {Decision::end_run, {}};
        if (choice == 1) return back_up();
        print_without_asking_ = false;
        show_label(ui_, setup_, label);
    }
}

PrintRun::Decision PrintRun::back_up() {
    print_without_asking_ = false;
    // With history a, b, c (c just asked about), the first B shows b (index 1), the next shows a
    // (index 0), and the next finds shown at 1 and can go no farther.
    std::size_t shown = history_.size();  // the entry after the one shown
    for (;;) {
        if (shown <= 1) {
            int choice = ask_in_question_row(
                ui_, "Cannot backup farther.  Esc=exit - C=go on from here.", "Cc");
            // At the oldest entry only C is left, which resumes at the front of the history with
            // the history cleared.
            if (choice == 0 || history_.empty()) return {Decision::end_run, {}};
            ReadLabel here = history_.front();
            history_.clear();
            return {Decision::resume, here};
        }
        --shown;
        ReadLabel back = history_[shown - 1];
        if (auto label = c_.source.at(back.position)) show_label(ui_, setup_, fitted(*label));
        int choice = ask_in_question_row(
            ui_, "Press R to resume printing.  Press B to go back again", "RrBb");
        if (choice == 0) return {Decision::end_run, {}};
        if (choice == 2) continue;
        // Resume: the print screen again, a chance to realign, and the label shown is
        // offered again.
        draw_print_screen(ui_, setup_);
        // The history restarts from the label resumed at, so a later backup cannot go behind it.
        history_.clear();
        if (output_.is_printer()) {
            int realign = ask_in_question_row(
                ui_, "       Realign labels in printer? Press Y or N       ", "YyNn");
            if (realign == 0) return {Decision::end_run, {}};
            if (realign == 1) {
                position_sheet(ui_, c_.printer, setup_, sheet_rows_used_);
                draw_print_screen(ui_, setup_);
            }
            // Setup codes are sent again whether or not the sheet was realigned.
            if (!send_setup_codes()) return {Decision::end_run, {}};
        }
        return {Decision::resume, back};
    }
}

PrintRun::Step PrintRun::place(LabelRow& row, const FittedLabel& label, const ReadLabel& read,
                               int set) {
    // Only set 0 writes the copies file, and only labels past the last ordinal written: with
    // ordinals 0-4 written, next_copy_ordinal_ is 5, so labels 3 and 4 printed again after backing
    // up are not added twice.
    if (set == 0 && in_sets() && read.ordinal >= next_copy_ordinal_) {
        if (!copies_file_.append(static_cast<std::int32_t>(read.position))) {
            show_question(ui_, "Cannot write to ~~temp.dup.  Press a key to continue.");
            s_.beep();
            ui_.keys.flush_and_wait();
            return Step::end_run;
        }
        next_copy_ordinal_ = read.ordinal + 1;
    }
    // Duplicate mode places the label copies times; each full row is sent at once, so duplicates
    // can run onto the next row.
    const int times = setup_.copy_mode == 'D' ? std::max<int>(setup_.copies, 1) : 1;
    for (int i = 0; i < times; ++i) {
        row.place(label);
        if (row.full()) {
            if (Step s = send_row(row); s != Step::go_on) return s;
        }
    }
    return Step::go_on;
}

PrintRun::Step PrintRun::send_row(LabelRow& row) {
    // A failed send ends the run, and the counters change only after a send succeeds.
    if (!output_.send(ui_, row.bytes(), print_question_row)) return Step::end_run;
    labels_printed_ += row.count();
    row.start();
    // A file has no sheets; only printer rows count towards labels_down.
    if (!output_.is_printer()) return Step::go_on;
    ++sheet_rows_used_;
    // labels_down 99 never asks for a new sheet. With 8, the 8th row sent resets the count to 0
    // and asks for a new sheet.
    if (setup_.labels_down == 99 || sheet_rows_used_ < setup_.labels_down) return Step::go_on;
    sheet_rows_used_ = 0;
    return new_sheet();
}

PrintRun::Step PrintRun::new_sheet() {
    int choice =
        ask_in_question_row(ui_, " Load new label sheet. Press C=continue, P=position  ", "CcPp");
    if (choice == 0) return Step::end_run;
    // P positions the new sheet, then redraws the print screen it covered.
    if (choice == 2) {
        position_sheet(ui_, c_.printer, setup_, sheet_rows_used_);
        draw_print_screen(ui_, setup_);
    }
    return send_setup_codes() ? Step::go_on : Step::end_run;
}

bool PrintRun::again_from_the_start() {
    show_title();
    s_.put_text("At end of file for label data.", 11, 25, s_.normal());
    s_.put_text(std::to_string(labels_printed_) + " labels have been processed.", 12, 25,
                s_.normal());
    // Only B starts again; Esc returns to the menu.
    return ask_choice(ui_, "Press Esc to return to the Main menu -or-",
                      "Press B to go back to beginning of source data again.", no_default, "Bb", 14,
                      20, s_.normal()) == 1;
}

void PrintRun::end_output() {
    output_.close(ui_, print_question_row);
    // The copies file is removed each time the output ends, so the next pass writes it anew.
    copies_file_.remove();
}

void PrintRun::close_run() {
    end_output();
    // Only a full end (end_run, or Esc after the end of the source) also closes the source.
    c_.source.close();
}

}  // namespace

void print_labels(PrintContext& context) {
    PrintRun(context).run();
}

void position_sheet_from_menu(PrintContext& context) {
    if (!sheet_format_defined(context.setup)) {
        say_sheet_format_missing(context.ui);
        return;
    }
    // Positioning from the menu counts sheet rows from 0 and keeps no count afterwards.
    int rows_used = 0;
    position_sheet(context.ui, context.printer, context.setup, rows_used);
    finish_printing(context.ui, context.printer, positioning_printer_off);
}

}  // namespace marquet
