#pragma once
// CommandTable: the editor's commands by name, and the hooks through which a lower layer
// reaches a higher one. Each library registers its commands and fills its hooks at start-up
// (app/command_table.cpp); the key tables and the menus (editor/keys) name commands only,
// and the program refuses to start when a bound name or a hook is missing.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kalmir {

struct Editor;
using Command = std::function<void(Editor&)>;

// Calls from a lower layer into a higher one, each filled by the library that owns it.
struct Hooks {
    // Ctrl Break (Ctrl Scroll Lock): the key reader runs it as soon as the key comes, even
    // inside a question or a menu. Leaving the editor.
    Command quit_all;
    // Runs before each key of the edit loop while a mail-merge print run is active.
    Command check_merge_print_key;
    // The /help option: the help-file browser of the command line, as the editor starts.
    Command help_file_browser;
    // A mail merge takes the spelling checker's place: its add list and dictionary closed.
    Command give_up_spelling;
    // A print accepted with MAIL Merge On: the mail merge prints the document once per
    // record (the print options are in the defaults record).
    Command mail_merge_print;
    // The second corner of a box, erase or fill mark is set: the box or line is drawn, erased
    // or the area filled at once.
    Command graphics_area_complete;
};

// The names of the hooks left empty.
std::vector<std::string_view> missing_hooks(const Hooks& hooks);

struct CommandTable {
    std::map<std::string, Command, std::less<>> by_name;
    // The names whose command is a stand-in for one not built yet.
    std::set<std::string, std::less<>> not_built;
    Hooks hooks;

    // Registers (or replaces) the command of a name.
    void add(std::string name, Command command) {
        not_built.erase(name);
        by_name[std::move(name)] = std::move(command);
    }
    // Registers a stand-in for a command not built yet, unless the name has its command.
    void add_stand_in(std::string_view name, const Command& stand_in) {
        if (find(name)) return;
        not_built.emplace(name);
        by_name.emplace(name, stand_in);
    }
    bool built(std::string_view name) const { return find(name) && !not_built.contains(name); }
    const Command* find(std::string_view name) const {
        auto it = by_name.find(name);
        return it == by_name.end() ? nullptr : &it->second;
    }
    // Runs the named command; false when no command of that name is registered.
    bool run(Editor& ed, std::string_view name) const {
        const Command* c = find(name);
        if (!c || !*c) return false;
        (*c)(ed);
        return true;
    }
};

// Runs the named command of the editor's command table (nothing when it has none).
bool run_command(Editor& ed, std::string_view name);
// Runs a hook of the editor's command table (nothing when it has none).
void run_hook(Editor& ed, Command Hooks::*hook);

}  // namespace kalmir
