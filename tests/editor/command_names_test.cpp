// The command names: every key and menu row names a command, the list of commands not
// built yet holds only names still waiting for theirs, and a program whose table misses a
// command or a hook refuses to start.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/command_table.h"
#include "editor/core/command_check.h"
#include "editor/core/startup.h"
#include "editor/keys/key_tables.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

TEST(CommandNames, EveryKeyAndMenuRowNamesACommand) {
    const CommandTable table = build_command_table();
    for (const auto& fault : command_table_faults(table))
        ADD_FAILURE() << fault;
}

TEST(CommandNames, TheListOfCommandsNotBuiltYetHoldsOnlyBoundNamesWithoutTheirCommand) {
    const CommandTable table = build_command_table();
    const auto bound = bound_command_names();
    std::set<std::string_view> seen;
    for (std::string_view name : commands_not_built_yet()) {
        EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
        EXPECT_TRUE(std::find(bound.begin(), bound.end(), name) != bound.end())
            << name << " is bound to no key or menu row";
        EXPECT_FALSE(table.built(name)) << name << " is built: take it off the list";
    }
}

TEST(CommandNames, AProgramWithAnUnknownNameOrAnEmptyHookRefusesToStart) {
    CommandTable no_quit = build_command_table();
    no_quit.by_name.erase("quit_file");
    CommandTable no_hook = build_command_table();
    no_hook.hooks.quit_all = nullptr;
    const std::pair<const CommandTable*, std::string> cases[] = {
        {&no_quit, "a key or a menu names \"quit_file\", which is no command"},
        {&no_hook, "the hook \"quit_all\" is not filled"},
    };
    for (const auto& [table, fault] : cases) {
        testing::EditorHarness h;
        const std::vector<std::string> args{"letter.txt"};
        EXPECT_EQ(run_kalmir(args, h.sys, *table), 2);
        const std::string& out = h.console.stdout_bytes();
        EXPECT_NE(out.find("KALMIR cannot start: its command table is incomplete."),
                  std::string::npos);
        EXPECT_NE(out.find(fault), std::string::npos) << out;
        EXPECT_EQ(out.find("Reading File"), std::string::npos);
    }
}

}  // namespace
}  // namespace kalmir
