/*
 * Runs the label program from start to exit. run_marquet first sets aside the work buffers,
 * applies the start defaults and reads the arguments, and only when all of these succeed enters
 * full screen, shows the title and runs the menu loop. Arguments are read after the defaults, so
 * options and a setup file named there override them. The Session holds the setup and its
 * usable-area basis for the whole run, and the basis is recomputed each time the setup is
 * replaced, from the command line or by loading. Leaving the menu restores a plain screen and
 * returns 0; a failed start prints a message and returns 1.
 */
#include "labels/marquet_program.h"

#include <new>

#include "labels/escape_codes.h"
#include "labels/help.h"
#include "labels/label_setup_file.h"
#include "labels/main_menu.h"
#include "labels/print_run.h"
#include "labels/questions.h"
#include "labels/setup_files_dialog.h"
#include "labels/source_definition.h"
#include "labels/startup.h"
#include "labels/title_screen.h"
#include "platform/memory_setting.h"

namespace marquet {
namespace {

enum class StartResult { run, failed };

// Writes straight to standard output on a line of its own; it is used only before the full screen
// is entered.
void say(platform::Console& console, std::string_view text) {
    std::string line = "\r\n";
    line += text;
    line += "\r\n";
    console.write_stdout(line);
}

bool allocate_buffers(WorkBuffers& buffers, std::uint64_t memory_bytes) {
    // The limit is WorkBuffers::total_bytes, 25 times 76 plus 22 times 250, which is 7400 bytes; a
    // failed allocation also fails the start.
    if (memory_bytes < WorkBuffers::total_bytes) return false;
    try {
        buffers.label_lines.resize(WorkBuffers::label_line_count);
        buffers.data_lines.resize(WorkBuffers::data_line_count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Examines the arguments in turn; a setup file is loaded as soon as it is met.
StartResult read_arguments(platform::Services& sv, std::span<const std::string> args,
                           Session& session, DisplayOptions& options) {
    // A slash argument that apply_option_argument rejects, a name that is not a setup file name,
    // and a setup file that cannot be opened all fall through to the parameter error.
    for (const auto& arg : args) {
        if (!arg.empty() && arg.front() == '/') {
            if (apply_option_argument(arg, options)) continue;
        } else if (is_setup_file_name(arg)) {
            auto file = sv.files.open(sv.files.match_case(arg), platform::OpenMode::read);
            if (file) {
                // A damaged file ends the start at once; the arguments after it are not examined.
                if (read_label_setup_file(file.value, session.setup) != 0) {
                    say(sv.console, "Bad or damaged default file.");
                    return StartResult::failed;
                }
                session.basis = UsableAreaBasis::of(session.setup);
                continue;
            }
        }
        say(sv.console, "Input parameter error: " + arg);
        return StartResult::failed;
    }
    return StartResult::run;
}

void run_menu(Ui& ui, platform::Services& sv, Session& session) {
    // The source of a print run stays open until the run ends.
    ScreenDatabaseMessages messages(ui.screen);
    LabelSource source(sv.files, messages);
    PrintContext print{ui, sv.files, sv.printer, session.setup, source};
    for (;;) {
        show_main_menu(ui);
        // Keys typed before the menu appeared are discarded, and keys the menu ignores are waited
        // past without redrawing.
        auto choice = menu_choice_of(ui.keys.flush_and_wait());
        while (!choice)
            choice = menu_choice_of(ui.keys.wait());
        switch (*choice) {
            case MenuChoice::help:
                show_help(ui);
                break;
            case MenuChoice::load:
                if (load_label_setup(ui, sv.files, session.setup)) {
                    session.basis = UsableAreaBasis::of(session.setup);
                    source.close();  // the next print run opens the loaded setup's source
                }
                break;
            case MenuChoice::save:
                save_label_setup(ui, sv.files, session.setup);
                break;
            case MenuChoice::quit:
                return;
            case MenuChoice::escape_codes:
                edit_printer_escape_codes(ui, session.setup);
                break;
            case MenuChoice::sheet_format:
                define_sheet_format(ui, sv.printer, session.setup, session.basis);
                break;
            case MenuChoice::position:
                position_sheet_from_menu(print);
                break;
            case MenuChoice::print:
                print_labels(print);
                break;
            case MenuChoice::redraw:
                // The loop redraws the menu at its top, so nothing else is needed.
                break;
        }
    }
}

}  // namespace

int run_marquet_with_memory_setting(platform::Services& sv, std::span<const std::string> args) {
    auto memory = platform::memory_setting("MARQUET_MEMORY", default_memory_bytes);
    if (!memory.ok()) {
        sv.console.write_stdout(memory.error + "\r\n");
        return 1;
    }
    return run_marquet(sv, args, memory.bytes);
}

int run_marquet(platform::Services& sv, std::span<const std::string> args,
                std::uint64_t memory_bytes) {
    Session session;
    if (!allocate_buffers(session.buffers, memory_bytes)) {
        say(sv.console, "Insufficient memory available to run MARQUETO ...");
        return 1;
    }
    apply_start_defaults(session.setup, default_directory(sv.files), sv.files);
    DisplayOptions options;
    if (read_arguments(sv, args, session, options) != StartResult::run) return 1;

    platform::Console& console = sv.console;
    Palette palette{normal_attribute(console.colour_adapter(), options.green_screen)};
    console.enter_full_screen();
    Ui ui(console, options.mode, palette, sv.clock);
    ui.screen.normal_cursor();
    if (options.mode != OutputMode::ansi) console.set_border(palette.reverse());
    ui.screen.hide_cursor();
    if (options.mode != OutputMode::ansi) show_title_screen(ui);

    run_menu(ui, sv, session);

    // The screen is cleared plainly and presented before full screen ends, so the console is left
    // blank with a visible cursor at the top left.
    ui.screen.clear_screen(plain_normal);
    ui.screen.set_cursor(0, 0);
    ui.screen.normal_cursor();
    ui.screen.present();
    console.leave_full_screen();
    return 0;
}

}  // namespace marquet
