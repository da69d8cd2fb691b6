#include "editor/core/startup.h"

#include <memory>
#include <optional>
#include <string_view>

#include "editor/config/defaults_file.h"
#include "editor/core/command_check.h"
#include "editor/core/command_line.h"
#include "editor/core/edit_loop.h"
#include "editor/files/loader.h"
#include "editor/print/print_commands.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"
#include "platform/memory_setting.h"
#include "platform/page_buffer.h"
#include "platform/program_location.h"

namespace kalmir {
namespace {

constexpr std::string_view crlf = "\r\n";

void say(platform::Services& sys, std::string_view text) {
    sys.console.write_stdout(text);
}

void say_line(platform::Services& sys, std::string_view text) {
    say(sys, text);
    say(sys, crlf);
}

// A start that ends with a message instead of editing is a failure to whoever started the
// program (a script sees it in the exit status).
constexpr int start_failed = 1;

int input_parameter_error(platform::Services& sys) {
    say(sys, "\r\n\r\n\r\nInput parameter error...\r\n");
    return start_failed;
}

OptionEnvironment option_environment(platform::Services& sys, DefaultsRecord& defaults) {
    OptionEnvironment env;
    auto directory = [&sys](const std::string& name) -> std::optional<bool> {
        auto found = sys.files.find(sys.files.match_case(name));
        if (!found) return std::nullopt;
        return (found.value.attributes & platform::dos_attr::directory) != 0;
    };
    env.is_file = [directory](const std::string& name) { return directory(name) == false; };
    env.is_directory = [directory](const std::string& name) { return directory(name) == true; };
    env.load_all_defaults = [&sys, &defaults](const std::string& name) {
        return read_defaults_file(sys.files, name, DefaultsPart::full, defaults);
    };
    return env;
}

// Waits for a key on the console before the editing screen exists.
void wait_for_key(platform::Services& sys) {
    try {
        sys.console.wait_key(platform::wait_forever);
    } catch (const platform::InputExhausted&) {
    }
}

// The memory the program may use (KALMIR_MEMORY); nothing, after a message, when the
// setting is wrong or leaves not even room for the program itself.
std::optional<std::uint64_t> usable_memory(platform::Services& sys) {
    const auto setting = platform::memory_setting("KALMIR_MEMORY", MemoryPlan::default_memory);
    if (!setting.ok()) {
        say_line(sys, setting.error);
        return std::nullopt;
    }
    if (setting.bytes < MemoryPlan::program_bytes) {
        say_line(sys, "not enough memory");
        return std::nullopt;
    }
    return setting.bytes;
}

// The display options of the command line, and the plain attributes of a monochrome
// adapter, put into the defaults record.
void apply_display_options(const StartupOptions& opt, bool colour_adapter,
                           DefaultsRecord& defaults) {
    if (opt.display_mode) defaults.set_display_mode(*opt.display_mode);
    if (opt.green) {
        defaults.set_screen_attr(0x07);
        defaults.set_border_attr(0x00);
    } else if (!colour_adapter) {
        defaults.set_screen_attr(0x07);
        defaults.set_menu_attr(0x07);
        defaults.set_field_attr(0x70);
    }
}

// The LineRecord geometry of the options, else of the defaults record.
Geometry record_geometry(const StartupOptions& opt, const DefaultsRecord& defaults) {
    int width = opt.line_width ? *opt.line_width : defaults.line_length();
    int markers = opt.markers_per_line ? *opt.markers_per_line : defaults.max_markers();
    // a damaged defaults file may hold values outside the ranges; use the shipped ones then
    if (width < 78) width = 100;
    if (markers > 20) markers = 6;
    return Geometry::make(width, markers);
}

// Reads the file the command line names; false when the program ends with the message.
bool read_first_file(Editor& ed) {
    platform::Services& sys = ed.sys;
    const StartupOptions& opt = ed.options;
    say(sys, "\r\n.... Reading File ....\r\n");
    LoadRequest req;
    req.name = opt.file_name;
    req.unit = opt.print_mode == PrintMode::pages ? CountUnit::pages : CountUnit::lines;
    req.from = opt.from_line;
    req.for_count = opt.for_count;
    // A long file shows its first screen while the rest is read; editing starts after.
    if (opt.print_mode == PrintMode::edit)
        req.first_screen = [&ed](const FileState& so_far) { show_first_screen(ed, so_far); };
    const LoadResult r = load_file(ed, req);
    // What the load has to say goes to the console, as before any screen; the edit loop
    // opens the screen again.
    if (r.markers_lost || r.status != LoadStatus::ok) close_edit_screen(ed);
    if (r.markers_lost) {
        say_line(sys, markers_lost_message);
        wait_for_key(sys);
    }
    if (r.status == LoadStatus::too_large) {
        say_line(sys, load_status_message(r));
        wait_for_key(sys);
    } else if (r.status != LoadStatus::ok) {
        say_line(sys, load_status_message(r));
        return false;
    }
    return true;
}

// The first file: read from disk, or new with or without a name; false when the program
// ends with the message why.
bool open_first_file(Editor& ed) {
    platform::Services& sys = ed.sys;
    const StartupOptions& opt = ed.options;
    auto new_file = [&](const std::string& name, FileOrigin origin) {
        say_line(sys, "... New File ...");
        say(sys, "\r\n.... Reading File ....\r\n");
        create_empty_file(ed, name, origin);
        return true;
    };
    if (opt.no_name == FileOrigin::no_name) return new_file("New File", FileOrigin::no_name);
    switch (check_file_spec(sys.files, opt.file_name)) {
        case SpecCheck::exists:
            return read_first_file(ed);
        case SpecCheck::new_file:
            return new_file(opt.file_name, FileOrigin::new_file);
        case SpecCheck::illegal_drive:
            say_line(sys, "Illegal drive specified");
            return false;
        case SpecCheck::no_path:
            say_line(sys, "Specified path not found");
            return false;
        case SpecCheck::cannot_access:
            say_line(sys, cannot_access_message(sys.files, opt.file_name));
            return false;
        case SpecCheck::directory:
            say_line(sys, dos_error_message(platform::DosError::access_denied));
            return false;
    }
    return false;
}

}  // namespace

int run_kalmir(std::span<const std::string> args, platform::Services& sys,
               const CommandTable& commands) {
    // A key bound to no command, or an empty hook, is a fault of the program itself.
    if (auto faults = command_table_faults(commands); !faults.empty()) {
        say_line(sys, "KALMIR cannot start: its command table is incomplete.");
        for (const auto& fault : faults)
            say_line(sys, "  " + fault);
        return 2;
    }
    const auto memory = usable_memory(sys);
    if (!memory) return 2;

    // The user's own record (saved "to KALMIRE") stands in for the factory values.
    DefaultsRecord defaults = DefaultsRecord::factory();
    if (const std::string own = platform::user_defaults_file(); !own.empty())
        read_defaults_file(sys.files, own, DefaultsPart::full, defaults);
    ParsedCommandLine parsed = parse_command_line(args, option_environment(sys, defaults));
    if (parsed.error) return input_parameter_error(sys);
    StartupOptions& opt = parsed.options;
    // A name typed in another case than the disk's finds the file (the only one that
    // differs only in case); a new file keeps the case it was given.
    if (opt.no_name != FileOrigin::no_name) opt.file_name = sys.files.match_case(opt.file_name);
    if (!opt.pdefault_file.empty() &&
        !read_defaults_file(sys.files, opt.pdefault_file, DefaultsPart::printer, defaults)) {
        return input_parameter_error(sys);
    }
    apply_display_options(opt, sys.console.colour_adapter(), defaults);

    const Geometry geometry = record_geometry(opt, defaults);
    MemoryPlan plan = MemoryPlan::make(*memory, defaults.read_buffer_k(), geometry.record_size);
    plan.system_bytes = platform::memory_available();
    if (plan.status != PlanStatus::ok) {
        say(sys, "\r\nInsufficient buffer space to process file\r\n\r\n");
        return start_failed;
    }

    auto ed = std::make_unique<Editor>(sys, defaults, opt, geometry, plan);
    if (!init_screen(*ed)) return start_failed;  // ANSI mode without ANSI.SYS
    // the file cannot be edited (or printed): the message says why
    if (!open_first_file(*ed)) return start_failed;
    if (opt.print_mode != PrintMode::edit) return print_and_exit(*ed);
    edit_loop(*ed, commands);
    return 0;
}

}  // namespace kalmir
