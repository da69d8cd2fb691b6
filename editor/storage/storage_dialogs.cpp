// The Save and Recall dialogs: which part, where to, the file picker, the transfer and its
// message. Esc at any question or field leaves without a message.
#include "editor/storage/storage_dialogs.h"

#include <cctype>
#include <optional>
#include <string>

#include "editor/config/defaults_file.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"
#include "editor/state/tab_ruler.h"
#include "editor/storage/file_picker.h"
#include "platform/program_location.h"

namespace kalmir {
namespace {

enum class Verb { save, read };
enum class Destination { file, program };

std::string_view verb_word(Verb verb) {
    return verb == Verb::save ? "Save" : "Read";
}

// Shows the question and waits for one of two letters (either case); nothing after Esc.
std::optional<char> ask_letter(Editor& ed, std::string_view question, char first, char second) {
    for (;;) {
        show_message(ed, question);
        present_screen(ed);
        const platform::KeyCode k = wait_key(ed);
        if (k == platform::key::esc) return std::nullopt;
        const char c = static_cast<char>(std::toupper(platform::char_of(k)));
        if (c == first || c == second) return c;
    }
}

std::optional<DefaultsPart> ask_part(Editor& ed, Verb verb) {
    const std::string question =
        std::string(verb_word(verb)) + std::string(storage_text::part_question_tail);
    auto letter = ask_letter(ed, question, 'P', 'A');
    if (!letter) return std::nullopt;
    return *letter == 'P' ? DefaultsPart::printer : DefaultsPart::full;
}

std::string_view extension_of(DefaultsPart part) {
    return part == DefaultsPart::full ? "KLM" : "PRN";
}

std::string path_prompt(Verb verb) {
    return std::string(storage_text::path_prompt_head) + std::string(verb_word(verb)) +
           std::string(storage_text::path_prompt_tail);
}

std::string_view status_message(TransferStatus status) {
    switch (status) {
        case TransferStatus::done:
            return storage_text::moved;
        case TransferStatus::cannot_open:
            return storage_text::cannot_open;
        case TransferStatus::no_signature:
            return storage_text::no_data_location;
        case TransferStatus::cannot_read:
            return storage_text::cannot_read;
        case TransferStatus::cannot_write:
            return storage_text::cannot_write;
    }
    return storage_text::cannot_open;
}

void finish(Editor& ed, std::string_view message) {
    wait_after_message(ed, message);
    ed.screen.full_redraw = true;
    show_function_key_line(ed);
}

// The defaults file to save to: the picker with "New File" first, then the name; nothing
// after Esc. The name chosen becomes the record's defaults file name.
std::optional<std::string> choose_save_file(Editor& ed, DefaultsPart part) {
    PickRequest request{dflt::defaults_path, "", extension_of(part), true, dflt::defaults_name};
    const std::string prompt = path_prompt(Verb::save);
    request.path_prompt = prompt;
    auto picked = pick_file(ed, request);
    if (!picked) return std::nullopt;
    if (!picked->new_file) {
        ed.defaults.set_text(dflt::defaults_name, picked->shown);
        return picked->file_name;
    }
    auto name = ask_new_file_name(ed);
    if (!name) return std::nullopt;
    ed.defaults.set_text(dflt::defaults_name, *name);
    return picked_file_name(ed.defaults.defaults_path(), *name, request.extension);
}

// The save dialog; with a destination given, the second question is not asked.
void run_save(Editor& ed, std::optional<Destination> fixed) {
    const auto part = ask_part(ed, Verb::save);
    if (!part) return show_function_key_line(ed);
    Destination destination = Destination::program;
    if (fixed) {
        destination = *fixed;
    } else {
        auto letter = ask_letter(ed, storage_text::destination_question, 'F', 'P');
        if (!letter) return show_function_key_line(ed);
        destination = *letter == 'F' ? Destination::file : Destination::program;
    }
    TransferStatus status = TransferStatus::cannot_open;
    if (destination == Destination::program) {
        const std::string own = platform::user_defaults_file();
        if (!own.empty()) status = save_program_record(ed.sys.files, own, *part, ed.defaults);
    } else {
        auto file = choose_save_file(ed, *part);
        if (!file) return show_function_key_line(ed);
        status =
            write_defaults_file(ed.sys.files, ed.sys.files.match_case(*file), *part, ed.defaults);
    }
    finish(ed, status_message(status));
}

// A full set read in is in force at once: the screen's colours, the text window, the ruler.
void take_up_defaults(Editor& ed) {
    ScreenState& s = ed.screen;
    s.text_attr = static_cast<std::uint8_t>(ed.defaults.screen_attr() & 0xFF);
    s.menu_attr = static_cast<std::uint8_t>(ed.defaults.menu_attr() & 0xFF);
    s.field_attr = static_cast<std::uint8_t>(ed.defaults.field_attr() & 0xFF);
    s.border_attr = static_cast<std::uint8_t>(ed.defaults.border_attr() & 0xFF);
    for (int k = 1; k <= 12; ++k)
        s.code_attributes[static_cast<std::size_t>(k - 1)] = ed.defaults.code_attribute(k);
    read_ruler(ed);
    redraw_screen(ed);
    show_function_key_line(ed);
}

}  // namespace

void save_defaults(Editor& ed) {
    run_save(ed, std::nullopt);
}

void recall_defaults(Editor& ed) {
    const auto part = ask_part(ed, Verb::read);
    if (!part) return show_function_key_line(ed);
    const std::string prompt = path_prompt(Verb::read);
    PickRequest request{dflt::defaults_path, prompt, extension_of(*part), false,
                        dflt::defaults_name};
    auto picked = pick_file(ed, request);
    if (!picked) return show_function_key_line(ed);
    const TransferStatus status =
        recall_defaults_file(ed.sys.files, picked->file_name, *part, ed.defaults);
    if (status != TransferStatus::done) return finish(ed, status_message(status));
    // a full set brings the name it was saved with; the printer part leaves the name chosen
    if (*part == DefaultsPart::printer) {
        ed.defaults.set_text(dflt::defaults_name, picked->shown);
        return finish(ed, storage_text::moved);
    }
    take_up_defaults(ed);
    if (ask_yes_no(ed, storage_text::make_permanent)) return run_save(ed, Destination::program);
    finish(ed, storage_text::press_letter);
}

void register_storage_commands(CommandTable& table) {
    table.add("save_defaults", save_defaults);
    table.add("recall_defaults", recall_defaults);
}

}  // namespace kalmir
