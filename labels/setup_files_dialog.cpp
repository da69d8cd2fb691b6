/*
 * Saves and loads label setup files. Each one asks for a directory, shows that directory's .LBL
 * files by base name in a list picker, then writes or reads the chosen file through the setup-file
 * functions. The listing keeps names with one dot, a base of one to eight characters and the
 * extension in any letter case, sorts them without regard to case and cuts them to a limit. When
 * saving, New_File comes first in the picker, so a listed file's number is one higher than its
 * place in the entries; when loading, the numbers match. setup_dir is stored as soon as a
 * directory is given, even if a later step is abandoned.
 */
#include "labels/setup_files_dialog.h"

#include <algorithm>
#include <cctype>

#include "labels/directory_question.h"
#include "labels/field_editor.h"
#include "labels/label_setup_file.h"
#include "labels/path_check.h"
#include "labels/pickers.h"
#include "labels/questions.h"

namespace marquet {
namespace {

// Always entry 0 of the save picker; choosing it leads to the new-name question.
constexpr std::string_view new_file_entry = "New_File";
// Bounds both the typed name and the base names the listing keeps.
constexpr int name_width = 8;
constexpr int list_item_width = 8;
constexpr int list_max_columns = 7;
// The characters a DOS file name may hold.
constexpr CharRange file_name_chars[] = {{'!', '!'}, {'#', ')'}, {'-', '-'}, {'0', '9'},
                                         {'@', 'Z'}, {'^', '{'}, {'}', '~'}};

std::string upper(std::string_view text) {
    std::string out(text);
    // Each byte goes through unsigned char before toupper, so bytes above 127 are not passed as
    // negative values.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Names compare without regard to letter case, as DOS names do.
bool same_name(std::string_view a, std::string_view b) {
    return upper(a) == upper(b);
}

void show_title(Ui& ui, std::string_view title, int col) {
    ui.screen.hide_cursor();
    ui.screen.clear_screen(ui.screen.normal());
    // The whole screen is cleared, and the title sits alone on row 0.
    ui.screen.put_text(title, 0, col, ui.screen.intense());
}

std::optional<std::string> ask_setup_directory(Ui& ui, const platform::DosFileSystem& files,
                                               const LabelSetup& setup) {
    DirectoryQuestion question;
    question.prompt = "Enter the path to the MARQUETO default files";
    // The question starts from the directory the setup last used.
    return ask_directory(ui, files, question, setup.setup_dir);
}

// The list picker over the names; the chosen entry's number or -1.
int pick_setup_file(Ui& ui, const std::vector<std::string>& names, const std::string& current) {
    Screen& s = ui.screen;
    s.hide_cursor();
    // Rows 1 to 24 are cleared, which keeps the title on row 0.
    s.clear_rows(1, 24, s.normal());
    s.put_centred("Select default file with Arrow keys -- then press F10 or Enter", 24, s.normal());
    // The setup's current name is passed so the picker can start on it.
    return pick_from_list(ui, names, list_item_width, current, list_max_columns, s.normal());
}

// Asks for the name of a new setup file until one is given; nullopt for Esc.
std::optional<std::string> ask_new_name(Ui& ui) {
    Screen& s = ui.screen;
    s.clear_rows(1, 24, s.normal());
    s.put_centred("Enter the MARQUETO  default file name.", 12, s.normal());
    s.put_centred("Press Enter when your name is complete", 20, s.normal());
    FieldLayout layout;
    layout.row = 13;
    layout.col = 36;
    layout.width = name_width;
    layout.attr = s.reverse();
    layout.allowed = file_name_chars;
    std::string name;
    for (;;) {
        // The name is both the text shown and the result, so after a blank entry the field is
        // offered again. Only the characters in file_name_chars can be typed.
        int exit = enter_field(ui, layout, name, name);
        if (exit == key::esc) return std::nullopt;
        name = trim(name);
        if (!name.empty()) return name;
    }
}

void report(Ui& ui, std::string_view text, int row, int col) {
    ui.screen.hide_cursor();
    // The message is shown with the bell, and the function returns after one key.
    show_and_wait(ui, text, row, col, ui.screen.intense(), true);
}

}  // namespace

std::vector<SetupFileEntry> list_setup_files(const platform::DosFileSystem& files,
                                             const std::string& dir, std::size_t limit) {
    return list_named_files(files, dir, ".LBL", limit);
}

std::vector<SetupFileEntry> list_named_files(const platform::DosFileSystem& files,
                                             const std::string& dir, std::string_view extension,
                                             std::size_t limit) {
    std::vector<SetupFileEntry> out;
    // match_case is applied to the search pattern as well as to the file names used later.
    auto found = files.find_all(files.match_case(join_dos_path(dir, "*" + std::string(extension))));
    if (!found) return out;
    for (const auto& entry : found.value) {
        auto dot = entry.name.rfind('.');
        // Names with no dot, with nothing before the dot, or with a base longer than 8 are
        // skipped: "LONGNAME1.LBL" has its dot at 9.
        if (dot == std::string::npos || dot == 0 || dot > static_cast<std::size_t>(name_width)) {
            continue;
        }
        std::string base = entry.name.substr(0, dot);
        // "A.B.LBL" is skipped because its base holds a dot. The extension matches in any case, so
        // "x.lbl" is kept as base "x" with file name "x.lbl".
        if (base.find('.') != std::string::npos || !same_name(entry.name.substr(dot), extension)) {
            continue;
        }
        out.push_back({base, entry.name});
    }
    // The sort is stable, so names equal apart from case keep the order in which the search found
    // them.
    std::stable_sort(out.begin(), out.end(), [](const SetupFileEntry& a, const SetupFileEntry& b) {
        return upper(a.name) < upper(b.name);
    });
    // The cut comes after sorting, so the names kept are the first in that order.
    if (out.size() > limit) out.resize(limit);
    return out;
}

void save_label_setup(Ui& ui, const platform::DosFileSystem& files, LabelSetup& setup) {
    show_title(ui, "MARQUETO DEFAULT FILE DEFINITION", 24);
    auto dir = ask_setup_directory(ui, files, setup);
    if (!dir) return;
    setup.setup_dir = *dir;

    // One place is left for New_File, so the picker holds at most max_listed_setup_files names.
    auto entries = list_setup_files(files, setup.setup_dir, max_listed_setup_files - 1);
    std::vector<std::string> names{std::string(new_file_entry)};
    for (const auto& e : entries)
        names.push_back(e.name);
    int chosen = pick_setup_file(ui, names, setup.setup_name);
    if (chosen < 0) return;

    std::string name;
    std::string file_name;
    if (chosen == 0) {
        auto typed = ask_new_name(ui);
        if (!typed) return;
        name = *typed;
        // Matched to the disk's spelling when it is created: a file of the same name in
        // other letter cases is written over, not joined by another.
        file_name = name + ".lbl";
    } else {
        // Picker numbers are one past the entries because of New_File in front.
        name = entries[static_cast<std::size_t>(chosen - 1)].name;
        file_name = entries[static_cast<std::size_t>(chosen - 1)].file;
    }

    // For a listed file, its name as found is created, which writes over that file.
    auto file = files.create(files.match_case(join_dos_path(setup.setup_dir, file_name)));
    if (!file) {
        report(ui, "Cannot open file specified.  Press a key and try again.", 20, 19);
        return;
    }
    // The name is stored before writing, so it stays set even when the write fails.
    setup.setup_name = name;
    // A failed write is only reported; the caller is told nothing.
    if (write_label_setup_file(file.value, setup) != platform::DosError::none) {
        report(ui, "Cannot write file specified.  Press a key to continue.", 20, 19);
    }
}

bool load_label_setup(Ui& ui, const platform::DosFileSystem& files, LabelSetup& setup) {
    show_title(ui, "LOAD MARQUETO DEFAULT FILE", 27);
    auto dir = ask_setup_directory(ui, files, setup);
    if (!dir) return false;
    setup.setup_dir = *dir;

    // The full limit is used here, since there is no New_File entry.
    auto entries = list_setup_files(files, setup.setup_dir, max_listed_setup_files);
    // An empty directory is reported, and the load ends without showing the picker.
    if (entries.empty()) {
        report(ui, "No .LBL files found.  Press a key to continue.", 20, 17);
        return false;
    }
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.push_back(e.name);
    int chosen = pick_setup_file(ui, names, setup.setup_name);
    if (chosen < 0) return false;

    // Picker numbers match the entries one for one here.
    const auto& entry = entries[static_cast<std::size_t>(chosen)];
    auto file = files.open(files.match_case(join_dos_path(setup.setup_dir, entry.file)),
                           platform::OpenMode::read);
    if (!file) {
        report(ui, "Cannot open file specified.  Press a key and try again.", 20, 19);
        return false;
    }
    // Any nonzero result from the reader counts as a bad file.
    if (read_label_setup_file(file.value, setup) != 0) {
        report(ui, "Bad or damaged .LBL file.  Cannot read.  Press a key to continue.", 24, 7);
        return false;
    }
    return true;
}

}  // namespace marquet
