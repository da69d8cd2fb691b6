// The scenario runner: runs scenario folders (see tests/scenarios/README.md) and reports
// each as passed or failed with the differences; --update rewrites the expectation files
// from what the run produced, for review with git diff.
#include <cstring>
#include <filesystem>
#include <iostream>

#include "tests/scenario_runner/expectations.h"
#include "tests/scenario_runner/scenario.h"

int main(int argc, char** argv) {
    bool update = false;
    std::vector<std::filesystem::path> dirs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--update") == 0)
            update = true;
        else
            dirs.emplace_back(argv[i]);
    }
    if (dirs.empty()) {
        std::cerr << "usage: scenario_runner [--update] SCENARIO_DIR...\n";
        return 2;
    }
    int failed = 0;
    for (const auto& dir : dirs) {
        // "scenario_runner tests/scenarios/*" also names the README: only folders count.
        if (!std::filesystem::is_directory(dir)) continue;
        const scenario::Outcome outcome = scenario::run_scenario(dir);
        if (update && outcome.error.empty()) scenario::update_expectations(dir, outcome);
        const auto mismatches = scenario::check_expectations(dir, outcome);
        const std::string name = dir.filename().empty() ? dir.parent_path().filename().string()
                                                        : dir.filename().string();
        if (mismatches.empty()) {
            std::cout << (update ? "updated " : "passed  ") << name << "\n";
            continue;
        }
        ++failed;
        std::cout << "FAILED  " << name << "\n";
        for (const auto& m : mismatches)
            std::cout << " " << m.file << ":\n" << m.diff;
        std::cout << " whole screen at the end:\n" << outcome.screen;
    }
    return failed == 0 ? 0 : 1;
}
