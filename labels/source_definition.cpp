// The source definition dialog and the opening of each kind of source.
#include "labels/source_definition.h"

#include <algorithm>

#include "labels/directory_question.h"
#include "labels/field_choice.h"
#include "labels/field_editor.h"
#include "labels/label_lines.h"
#include "labels/layout_editor.h"
#include "labels/path_check.h"
#include "labels/pickers.h"
#include "labels/questions.h"
#include "labels/selection_dialog.h"
#include "labels/setup_files_dialog.h"

namespace marquet {
namespace {

// At most this many header files are listed, the same count as max_listed_setup_files.
constexpr std::size_t listed_databases = 147;
constexpr int database_name_width = 8;
constexpr std::string_view header_extension = ".hdr";

// `again` sends define_source back to the directory question; `abandoned` ends the dialog with the
// source closed.
enum class Outcome { ready, again, abandoned };

void show_frame(Screen& s) {
    s.hide_cursor();
    s.clear_screen(s.normal());
    s.put_text("MARQUETO SOURCE DEFINITION", 0, 27, s.intense());
}

std::string_view trimmed_kind(int kind) {
    // Drops the first character of the menu text and its trailing blanks, e.g. " Text  " gives
    // "Text"; an all-blank rest gives an empty view.
    std::string_view text = source_kind_texts[kind];
    text.remove_prefix(1);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::optional<int> ask_kind(Ui& ui, const LabelSetup& setup) {
    Screen& s = ui.screen;
    show_frame(s);
    s.put_text("Using the \x18\x19 keys on the number pad,", 7, 22, s.normal());
    s.put_text("select the Labels Data Source type.", 8, 22, s.normal());
    s.draw_box(9, 26, 14, 53, single_box, s.normal());
    s.put_text("When selection is made, press Enter or F10", 15, 19, s.normal());
    // The stored kind is clamped to 0..3 so the menu starts on a valid entry; a negative pick is
    // Esc and gives no kind.
    int current = std::clamp<int>(setup.source_kind, 0, 3);
    int kind = pick_from_menu(ui, 10, 27, current, source_kind_texts, s.normal());
    if (kind < 0) return std::nullopt;
    return kind;
}

bool ask_blank_lines(Ui& ui, LabelSetup& setup) {
    // The ASCII kind always compresses blank lines without asking.
    if (setup.source_kind == static_cast<int>(SourceKind::ascii)) {
        setup.compress_blank_lines = 'Y';
        return true;
    }
    Screen& s = ui.screen;
    show_frame(s);
    int answer = ask_choice(ui, "Do you want blank lines compressed?", "Press Y or N",
                            setup.compress_blank_lines, "YyNn", 11, 21, s.normal());
    // Esc leaves the stored answer as it was and fails the dialog.
    if (answer == 0) return false;
    setup.compress_blank_lines = answer == 1 ? 'Y' : 'N';
    return true;
}

Outcome open_database_source(PrintContext& c) {
    Ui& ui = c.ui;
    Screen& s = ui.screen;
    LabelSetup& setup = c.setup;
    auto found = list_named_files(c.files, setup.data_dir, ".HDR", listed_databases);
    // No header files in the directory gives `again`, so the user is asked for another directory.
    if (found.empty()) {
        s.hide_cursor();
        show_and_wait(ui, "No .HDR files found.  Try another source.", 20, 19, s.intense(), true);
        return Outcome::again;
    }
    std::vector<std::string> names;
    for (const auto& f : found)
        names.push_back(f.name);
    show_frame(s);
    s.put_text("Select database with Arrow keys -- then press F10 or Enter", 24, 11, s.normal());
    // The name before its first dot preselects the entry, e.g. "NAMES.HDR" preselects "NAMES".
    std::string current = setup.source_name.substr(0, setup.source_name.find('.'));
    int chosen = pick_from_list(ui, names, database_name_width, current, 5, s.normal());
    if (chosen < 0) return Outcome::abandoned;
    const auto& entry = found[static_cast<std::size_t>(chosen)];
    setup.source_name = entry.name + std::string(header_extension);
    // The file's own name, cut to the length of the shown name, keeps its case and drops the
    // extension, e.g. "Names.Hdr" gives the base "Names".
    std::string base = join_dos_path(setup.data_dir, entry.file.substr(0, entry.name.size()));
    if (c.source.open_database(base) != db_result::ok) {
        s.hide_cursor();
        // On failure the program waits for a key, then closes the source before abandoning.
        ui.keys.flush_and_wait();
        c.source.close();
        return Outcome::abandoned;
    }
    const DatabaseSchema& schema = c.source.database().schema();
    if (!choose_fields_database(ui, schema, setup) || !edit_layout(ui, setup)) {
        return Outcome::abandoned;
    }
    auto selection = choose_selection(ui, schema, setup);
    if (!selection) return Outcome::abandoned;
    // The chosen mode and formula are handed to the source, which then reads only the selected
    // records.
    c.source.select(selection->mode, std::move(selection->formula));
    return Outcome::ready;
}

std::string_view file_kind_line(SourceKind kind) {
    switch (kind) {
        case SourceKind::kalmire_labels:
            return "for the KALMIRE+ Label file";
        case SourceKind::comma_delimited:
            return "for the Comma Delimitted Label file";
        default:
            return "for the pure ASCII Label file";
    }
}

Outcome open_text_source(PrintContext& c, SourceKind kind) {
    Ui& ui = c.ui;
    Screen& s = ui.screen;
    LabelSetup& setup = c.setup;
    show_frame(s);
    s.put_text("Enter full filename and extension", 10, 23, s.normal());
    s.put_centred(file_kind_line(kind), 11, s.normal());
    s.put_text("E.g.   LABEL.DAT", 12, 31, s.normal());
    FieldLayout field;
    field.row = 13;
    field.col = 33;
    field.width = static_cast<int>(setup_limits::source_name);
    field.attr = s.reverse();
    std::string name = setup.source_name;
    // Loops until a file opens or Esc; the field starts from the last name typed, so a name that
    // failed stays shown for correction.
    for (;;) {
        s.clear_rows(20, 20, s.normal());
        s.put_centred("Press Enter when your filename is complete", 20, s.normal());
        if (enter_field(ui, field, name, name) == key::esc) return Outcome::abandoned;
        s.hide_cursor();
        name = trim(name);
        // The name is trimmed, and an empty name is refused without trying to open it.
        if (!name.empty() && c.source.open_text(join_dos_path(setup.data_dir, name), kind)) break;
        s.clear_rows(20, 20, s.normal());
        show_and_wait(ui, "Cannot open specified file.  Press a key to continue", 20, 14,
                      s.intense(), true);
    }
    setup.source_name = name;
    // Only comma-delimited files need their fields named; the other text kinds are ready once
    // open.
    if (kind != SourceKind::comma_delimited) return Outcome::ready;
    // The fields are named after the first record; an empty file has none to name.
    auto first = c.source.first_record();
    if (!first) return Outcome::ready;
    if (!name_comma_fields(ui, split_comma_record(*first), setup) || !edit_layout(ui, setup)) {
        return Outcome::abandoned;
    }
    return Outcome::ready;
}

}  // namespace

void ScreenDatabaseMessages::show(const DatabaseMessage& message) {
    // The message row is cleared first only when the message asks for it.
    if (message.clear_row_first) screen_.clear_rows(message.row, message.row, screen_.normal());
    screen_.put_text(message.text, message.row, message.column,
                     message.intense ? screen_.intense() : screen_.normal());
}

bool define_source(PrintContext& c) {
    // Any source left open is closed first, so a definition that fails leaves no source open.
    c.source.close();
    Ui& ui = c.ui;
    auto kind = ask_kind(ui, c.setup);
    if (!kind) return false;
    // The kind is stored as soon as it is chosen, even if a later step is left with Esc.
    c.setup.source_kind = static_cast<std::int16_t>(*kind);
    const auto source_kind = static_cast<SourceKind>(*kind);
    Outcome outcome = Outcome::again;
    while (outcome == Outcome::again) {
        show_frame(ui.screen);
        std::string prompt = "Enter the path to the " + std::string(trimmed_kind(*kind)) + " data:";
        auto dir = ask_directory(ui, c.files, {prompt, 12, 15, 13, 15}, c.setup.data_dir);
        if (!dir) return false;
        c.setup.data_dir = *dir;
        // The database kind is opened from its header files; every other kind is opened as a text
        // file.
        outcome = source_kind == SourceKind::foliark ? open_database_source(c)
                                                     : open_text_source(c, source_kind);
    }
    // Only a ready source with the blank-lines question answered counts; any other ending closes
    // the source.
    if (outcome == Outcome::ready && ask_blank_lines(ui, c.setup)) return true;
    c.source.close();
    return false;
}

}  // namespace marquet
