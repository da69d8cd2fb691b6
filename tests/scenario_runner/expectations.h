#pragma once
// The expectation files of a scenario folder (out, screen, message, console, printer, rc),
// checked against a run's outcome, or rewritten from it for review (--update).
#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario_runner/scenario.h"

namespace scenario {

struct Mismatch {
    std::string file;  // the expectation file
    std::string diff;  // readable account of the difference
};

// Every expectation file present is compared; a folder without any still needs a run
// without error.
std::vector<Mismatch> check_expectations(const std::filesystem::path& dir, const Outcome& outcome);

// Rewrites the expectation files present from the outcome; rows of `screen` that hold only
// "~" stay unchecked.
void update_expectations(const std::filesystem::path& dir, const Outcome& outcome);

}  // namespace scenario
