#include "editor/core/startup.h"

#include <memory>
#include <string_view>

#include "editor/config/defaults_file.h"
#include "editor/core/edit_loop.h"
#include "editor/core/editor.h"
#include "editor/core/loader.h"
#include "editor/core/screen.h"
#include "platform/memory_setting.h"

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

int input_parameter_error(platform::Services& sys) {
    say(sys, "\r\n\r\n\r\nInput parameter error...\r\n");
    return 0;
}

OptionEnvironment option_environment(platform::Services& sys, DefaultsRecord& defaults) {
    OptionEnvironment env;
    env.exists = [&sys](const std::string& name) { return sys.files.find(name).ok(); };
    env.is_directory = [&sys](const std::string& name) {
        auto found = sys.files.find(name);
        return found && (found.value.attributes & platform::dos_attr::directory);
    };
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

}  // namespace

int run_kalmir(std::span<const std::string> args, platform::Services& sys,
               const CommandTable& commands) {
    // The memory the program may use; not even room for itself ends the run at once.
    auto setting = platform::memory_setting("KALMIR_MEMORY", MemoryPlan::default_memory);
    if (!setting.ok()) {
        say_line(sys, setting.error);
        return 2;
    }
    std::uint64_t memory = setting.bytes;
    if (memory < MemoryPlan::program_bytes) {
        say_line(sys, "not enough memory");
        return 2;
    }

    DefaultsRecord defaults = DefaultsRecord::factory();
    ParsedCommandLine parsed = parse_command_line(args, option_environment(sys, defaults));
    if (parsed.error) return input_parameter_error(sys);
    StartupOptions& opt = parsed.options;
    if (!opt.pdefault_file.empty() &&
        !read_defaults_file(sys.files, opt.pdefault_file, DefaultsPart::printer, defaults)) {
        return input_parameter_error(sys);
    }
    if (opt.display_mode != 0)
        defaults.set_screen_mode(static_cast<std::uint16_t>(opt.display_mode - 1));
    if (opt.green) {
        defaults.set_screen_attr(0x07);
        defaults.set_border_attr(0x00);
    } else if (!sys.console.colour_adapter()) {
        defaults.set_screen_attr(0x07);
        defaults.set_menu_attr(0x07);
        defaults.set_field_attr(0x70);
    }

    int width = opt.line_width ? *opt.line_width : defaults.line_length();
    int markers = opt.markers_per_line ? *opt.markers_per_line : defaults.max_markers();
    // a damaged defaults file may hold values outside the ranges; use the shipped ones then
    if (width < 78) width = 100;
    if (markers > 20) markers = 6;
    Geometry geometry = Geometry::make(width, markers);
    MemoryPlan plan = MemoryPlan::make(memory, defaults.read_buffer_k(), geometry.record_size);
    if (plan.status != PlanStatus::ok) {
        say(sys, "\r\nInsufficient buffer space to process file\r\n\r\n");
        return 0;
    }

    auto ed = std::make_unique<Editor>(sys, defaults, opt, geometry, plan);
    if (!init_screen(*ed)) return 0;  // ANSI mode without ANSI.SYS

    // The first file.
    if (opt.no_name == 1) {
        say_line(sys, "... New File ...");
        say(sys, "\r\n.... Reading File ....\r\n");
        create_empty_file(*ed, "New File", 1);
    } else {
        switch (check_file_spec(sys.files, opt.file_name)) {
            case SpecCheck::illegal_drive:
                say_line(sys, "Illegal drive specified");
                return 0;
            case SpecCheck::no_path:
                say_line(sys, "Specified path not found");
                return 0;
            case SpecCheck::cannot_access:
                say_line(sys, cannot_access_message(sys.files, opt.file_name));
                return 0;
            case SpecCheck::directory:
                say_line(sys, dos_error_message(platform::DosError::access_denied));
                return 0;
            case SpecCheck::new_file:
                say_line(sys, "... New File ...");
                say(sys, "\r\n.... Reading File ....\r\n");
                create_empty_file(*ed, opt.file_name, 2);
                break;
            case SpecCheck::exists: {
                say(sys, "\r\n.... Reading File ....\r\n");
                LoadRequest req;
                req.name = opt.file_name;
                req.unit = opt.print_mode == 'P' ? 'P' : 'L';
                req.from = opt.from_line;
                req.for_count = opt.for_count;
                LoadResult r = load_file(*ed, req);
                if (r.markers_lost) {
                    say_line(sys, markers_lost_message);
                    wait_for_key(sys);
                }
                if (r.status == LoadStatus::too_large) {
                    say_line(sys, load_status_message(r));
                    wait_for_key(sys);
                } else if (r.status != LoadStatus::ok) {
                    say_line(sys, load_status_message(r));
                    return 0;
                }
                break;
            }
        }
    }
    if (opt.print_mode != ' ') return 0;  // printing comes with the print engine
    edit_loop(*ed, commands);
    return 0;
}

}  // namespace kalmir
