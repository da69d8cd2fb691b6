/*
 * Pairs each Hooks member with its name so missing_hooks can report the empty ones. run_command
 * and run_hook do nothing while the editor has no command table.
 */
#include "editor/state/commands.h"

#include <array>
#include <utility>

#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr std::array<std::pair<Command Hooks::*, std::string_view>, 6> hook_names{{
    {&Hooks::quit_all, "quit_all"},
    {&Hooks::check_merge_print_key, "check_merge_print_key"},
    {&Hooks::help_file_browser, "help_file_browser"},
    {&Hooks::give_up_spelling, "give_up_spelling"},
    {&Hooks::mail_merge_print, "mail_merge_print"},
    {&Hooks::graphics_area_complete, "graphics_area_complete"},
}};
// A Command member added to Hooks without its entry here changes the size and stops the build.
static_assert(sizeof(Hooks) == hook_names.size() * sizeof(Command), "every hook has its name");

}  // namespace

std::vector<std::string_view> missing_hooks(const Hooks& hooks) {
    std::vector<std::string_view> missing;
    for (const auto& [hook, name] : hook_names)
        if (!(hooks.*hook)) missing.push_back(name);
    return missing;
}

bool run_command(Editor& ed, std::string_view name) {
    return ed.commands != nullptr && ed.commands->run(ed, name);
}

void run_hook(Editor& ed, Command Hooks::*hook) {
    if (ed.commands == nullptr) return;
    const Command& c = ed.commands->hooks.*hook;
    if (c) c(ed);
}

}  // namespace kalmir
