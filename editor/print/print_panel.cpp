/*
 * Shows the print options form on the text window and stores the user's answers in the defaults
 * record. Text and number fields are written to the record as each one is left. Choice fields are
 * kept in a working copy and stored only when F10 accepts the form. run reloads the choices and
 * redraws, lets Tab and Shift-Tab cycle the 13 fields until F10 or Esc, then checks mail merge
 * against an input file and may ask for a temporary drive. Esc returns quit, and text or number
 * values already typed stay stored.
 */
#include "editor/print/print_panel.h"

#include <array>
#include <optional>
#include <span>
#include <string>

#include "editor/keys/field_editor.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

enum class Kind { text, number, choice };

// The words of the choice fields, five characters each.
constexpr std::array<std::string_view, 10> words{" T   ", " P   ", " L   ", " On  ", " Off ",
                                                 " Yes ", " No  ", " Sng ", " Dbl ", " Trp "};
// The order of these names matches the words array, so a Word indexes words directly.
enum Word { w_t, w_p, w_l, w_on, w_off, w_yes, w_no, w_sng, w_dbl, w_trp };

struct Field {
    Kind kind;
    int col, row;                     // the value cell
    int width = 0;                    // characters typed (text and number fields)
    // For choice fields this indexes both choice_ and the stored choices, so a stored value is a
    // position in choices.
    int index = 0;                    // in print_numbers (numbers) or print_choices (choices)
    std::span<const Word> choices{};  // the field's words, in the order of their values
    bool blank_zero = false;          // a number field that shows 0 as blank
    // Only copies sets this, to 1, so a blank or zero copy count is refused with a beep.
    std::uint16_t least = 0;          // the smallest number allowed
};

constexpr std::array<Word, 2> total_part{w_t, w_p};
constexpr std::array<Word, 2> page_line{w_p, w_l};
constexpr std::array<Word, 2> on_off{w_on, w_off};
constexpr std::array<Word, 2> yes_no{w_yes, w_no};
// The first word of each list is value 0. That is why mail merge counts as On when its choice is
// 0.
constexpr std::array<Word, 3> spacings{w_sng, w_dbl, w_trp};

constexpr int input_field = 0;
constexpr int text_width = 60;

// clang-format off
const std::array<Field, 13> fields{{
    {Kind::text,   10, 5,  text_width},
    {Kind::text,   10, 8,  text_width},
    {Kind::choice, 68, 10, 0, print_option::part, total_part},
    {Kind::choice, 68, 11, 0, print_option::unit, page_line},
    {Kind::number, 69, 12, 4, print_option::first,  {}, true},
    {Kind::number, 69, 13, 4, print_option::amount, {}, true},
    {Kind::number, 29, 16, 2, print_option::copies, {}, false, 1},
    {Kind::number, 69, 16, 2, print_option::left_spaces},
    {Kind::choice, 28, 17, 0, print_option::headers,    on_off},
    {Kind::choice, 68, 17, 0, print_option::pause,      yes_no},
    {Kind::choice, 28, 18, 0, print_option::spacing,    spacings},
    {Kind::choice, 68, 18, 0, print_option::form_feed,  yes_no},
    {Kind::choice, 28, 20, 0, print_option::mail_merge, on_off},
}};

struct Prompt {
    int col, row;
    std::string_view text;
};
constexpr std::array<Prompt, 10> prompts{{
    {7, 4,  "Enter Complete FileSpec of input file to print (Blank = THIS FILE)"},
    {7, 7,  "Enter Complete FileSpec of print output file (Blank = TO PRINTER)"},
    {14, 10, "Print Total File or Part of File?  Select \"T\" or \"P\":"},
    {7, 11, "If Part of File, locate by Line or Page?  Select \"L\" or \"P\":"},
    {28, 12, "First Line/Page to print (Blank=Begin):"},
    {21, 13, "Number of Lines/Pages to print (Blank=To End):"},
    {10, 16, "Number of Copies:            Number Extra Spaces at Left:"},
    {11, 17, "Headers/Footers:              Pause at end of each page:"},
    {19, 18, "Spacing:               FormFeed at End of Print:"},
    {16, 20, "MAIL Merge:"},
}};
// clang-format on

constexpr int title_col = 33;
constexpr int title_row = 2;
constexpr int drive_prompt_col = 40;
constexpr int drive_col = 68;
constexpr int drive_row = 20;

// The stored file specification of field 0 or 1 (column and row bytes, then the text).
dflt::Field spec_field(int field) {
    // The stored cell begins with its column and row bytes, so the text is the rest of the cell
    // from two bytes in.
    const dflt::Field cell =
        field == input_field ? dflt::print_cell_input : dflt::print_cell_output;
    return {cell.offset + 2, cell.size - 2};
}

// The word a value cell shows, kept in the stored cells of fields 2..12 as well.
void store_cell_word(DefaultsRecord& d, int field, std::string_view word) {
    // Fields 2..12 each own a 7-byte stored cell whose shown word starts two bytes in. Field 4
    // writes bytes 16..20.
    const int at = (field - 2) * 7 + 2;
    std::string shown(word.substr(0, 5));
    // Words are cut or padded to exactly five characters. The number 120 is stored as "120"
    // followed by two spaces.
    shown.resize(5, ' ');
    for (int i = 0; i < 5; ++i)
        d.set_byte(dflt::print_cells, static_cast<std::uint8_t>(shown[static_cast<std::size_t>(i)]),
                   at + i);
}

std::string number_text(const Field& f, std::uint16_t value) {
    return f.blank_zero && value == 0 ? std::string() : std::to_string(value);
}

// A typed number: blank is 0; nothing when it is not a number or does not fit 16 bits.
std::optional<std::uint16_t> read_number(std::string_view text) {
    std::size_t i = 0;
    // Leading spaces are skipped, so an all-blank field reads as 0. Any later non-digit, including
    // a space, refuses the text.
    while (i < text.size() && text[i] == ' ')
        ++i;
    unsigned value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
        // Checked after every digit, so "70000" is refused at its last digit rather than wrapping
        // around.
        if (value > 0xFFFF) return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

class PrintPanel {
  public:
    PrintPanel(Editor& ed, DefaultsRecord& d) : ed_(ed), d_(d) {}

    PanelAnswer run() {
        for (;;) {
            open();
            if (auto answer = edit_fields()) {
                // Any other answer means F10. Text and number edits are already in the record, and
                // the choices are checked next.
                if (*answer == PanelAnswer::quit) return PanelAnswer::quit;
            }
            // F10
            if (choice_[print_option::mail_merge] == 0 &&
                !d_.text(spec_field(input_field)).empty()) {
                ed_.sys.console.beep();
                wait_after_message(ed_, panel_message::merge_with_input_file);
                // open reloads choice_ from the record, so choice changes made in this pass are
                // lost.
                continue;  // the panel again, from the stored values
            }
            if (needs_temp_drive() && !ask_temp_drive()) return PanelAnswer::quit;
            for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
                if (fields[static_cast<std::size_t>(i)].kind != Kind::choice) continue;
                const int index = fields[static_cast<std::size_t>(i)].index;
                // Only now do choice changes reach the record, each with the word its cell shows.
                d_.set_print_choice(index, choice_[static_cast<std::size_t>(index)]);
                store_cell_word(d_, i, word_of(i));
            }
            return PanelAnswer::accepted;
        }
    }

  private:
    std::uint8_t attr() const { return ed_.screen.text_attr; }
    std::uint8_t field_attr() const { return ed_.screen.field_attr; }

    std::string_view word_of(int field) const {
        const Field& f = fields[static_cast<std::size_t>(field)];
        const std::size_t value = choice_[static_cast<std::size_t>(f.index)];
        // A stored value beyond the field's words shows the first word, so the cell never reads
        // past its list.
        return words[f.choices[value < f.choices.size() ? value : 0]];
    }

    void draw_cell(int field, bool active) {
        const Field& f = fields[static_cast<std::size_t>(field)];
        std::string shown;
        int width = f.width;
        if (f.kind == Kind::text) {
            shown = d_.text(spec_field(field));
        } else if (f.kind == Kind::number) {
            shown = number_text(f, d_.print_number(f.index));
        } else {
            shown = std::string(word_of(field));
            // Choice cells have no typed width, so the five-character word sets it.
            width = 5;
        }
        shown.resize(static_cast<std::size_t>(width), ' ');
        const std::uint8_t a =
            active ? derive_attribute(field_attr(), AttrCode::reversed) : field_attr();
        put_text(ed_, f.row, f.col, shown, a);
    }

    void open() {
        // All 13 stored choices are copied by index, including indexes that no choice field uses.
        for (int i = 0; i < 13; ++i)
            choice_[static_cast<std::size_t>(i)] = d_.print_choice(i);
        clear_text_window(ed_, attr());
        put_text(ed_, title_row, title_col, "PRINT OPTIONS",
                 derive_attribute(attr(), AttrCode::bright));
        for (const Prompt& p : prompts)
            put_text(ed_, p.row, p.col, p.text, attr());
        for (int i = 0; i < static_cast<int>(fields.size()); ++i)
            draw_cell(i, false);
        show_message(ed_, panel_message::keys);
    }

    // Runs the fields from field 0 until F10 (nothing) or Esc (quit).
    std::optional<PanelAnswer> edit_fields() {
        int active = 0;
        const int count = static_cast<int>(fields.size());
        for (;;) {
            const FieldResult r = edit_one(active);
            if (r == FieldResult::escape) return PanelAnswer::quit;
            if (r == FieldResult::accepted) return std::nullopt;
            // Moves wrap at both ends: Shift-Tab from field 0 goes to field 12.
            if (r == FieldResult::next) active = (active + 1) % count;
            if (r == FieldResult::previous) active = (active + count - 1) % count;
        }
    }

    FieldResult edit_one(int field) {
        const Field& f = fields[static_cast<std::size_t>(field)];
        if (f.kind == Kind::choice) return edit_choice(field);
        FieldLayout layout;
        layout.row = f.row;
        layout.col = f.col;
        layout.width = f.width;
        layout.mode = FieldMode::panel;
        for (;;) {
            std::string text = f.kind == Kind::text ? d_.text(spec_field(field))
                                                    : number_text(f, d_.print_number(f.index));
            const FieldOutcome out = edit_field(ed_, layout, text);
            if (f.kind == Kind::text) {
                d_.set_text(spec_field(field), text);
            } else {
                const auto value = read_number(text);
                // The blank cell shows the refusal before the edit restarts. Nothing is stored.
                if (!value || *value < f.least) {
                    ed_.sys.console.beep();
                    put_text(ed_, f.row, f.col, std::string(static_cast<std::size_t>(f.width), ' '),
                             field_attr());
                    continue;
                }
                d_.set_print_number(f.index, *value);
                std::string word = std::to_string(*value);
                store_cell_word(d_, field, word);
            }
            draw_cell(field, false);
            // The key that left the field, such as Tab, Shift-Tab, F10 or Esc, is passed on after
            // the value is stored.
            return out.result;
        }
    }

    FieldResult edit_choice(int field) {
        const Field& f = fields[static_cast<std::size_t>(field)];
        std::uint8_t& value = choice_[static_cast<std::size_t>(f.index)];
        const auto n = static_cast<std::uint8_t>(f.choices.size());
        // An out-of-range stored value is reset to the first word, which matches what word_of
        // shows.
        if (value >= n) value = 0;
        hide_cursor(ed_);
        for (;;) {
            draw_cell(field, true);
            present_screen(ed_);
            const KeyCode k = read_key(ed_);
            // Up and Down wrap. For spacing, Up from Sng gives (0+3-1)%3 = 2, which is Trp. Other
            // keys only redraw.
            if (k == key::up) value = static_cast<std::uint8_t>((value + n - 1) % n);
            if (k == key::down) value = static_cast<std::uint8_t>((value + 1) % n);
            std::optional<FieldResult> r;
            if (k == key::tab) r = FieldResult::next;
            if (k == key::shift_tab) r = FieldResult::previous;
            if (k == key::f10) r = FieldResult::accepted;
            if (k == key::esc) r = FieldResult::escape;
            if (r) {
                draw_cell(field, false);
                show_cursor(ed_);
                return *r;
            }
        }
    }

    bool needs_temp_drive() const {
        // Mail merge (choice 0 is On) or more than one copy means a temporary file, which needs a
        // drive.
        return choice_[print_option::mail_merge] == 0 || d_.print_number(print_option::copies) > 1;
    }

    // The drive of the temporary file: a letter A to L; false when Esc quits the panel.
    bool ask_temp_drive() {
        ed_.sys.console.beep();
        show_message(ed_, panel_message::temp_drive_needed);
        put_text(ed_, drive_row, drive_prompt_col, panel_message::temp_drive_prompt, attr());
        for (;;) {
            // Shows the drive byte now in the record, so Enter or any other key that is not a
            // letter A..L keeps the prompt open.
            const std::string letter(1, static_cast<char>(d_.temp_drive()));
            put_text(ed_, drive_row, drive_col, letter, field_attr());
            place_cursor(ed_, drive_row, ScreenColumn{drive_col});
            present_screen(ed_);
            const KeyCode k = read_key(ed_);
            if (k == key::esc) return false;
            char c = static_cast<char>(platform::char_of(k));
            // Lower-case letters are folded to upper case first, so 'c' is stored as 'C'.
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c >= 'A' && c <= 'L') {
                d_.set_byte(dflt::temp_drive, static_cast<std::uint8_t>(c));
                return true;
            }
        }
    }

    Editor& ed_;
    DefaultsRecord& d_;
    // Changed only by edit_choice and reloaded by open, so it matches the record only after F10
    // stores it.
    std::array<std::uint8_t, 13> choice_{};  // the working copy of the choices
};

}  // namespace

PanelAnswer print_options_panel(Editor& ed, DefaultsRecord& options) {
    return PrintPanel(ed, options).run();
}

}  // namespace kalmir
