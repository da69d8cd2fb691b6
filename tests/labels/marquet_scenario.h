#pragma once
// Runs the whole label program on the virtual console: command-line arguments, keys in the
// key notation, files in a fresh working directory, a capturing printer. The result holds
// what a user would see and what the program left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "labels/marquet_program.h"
#include "platform/cell_screen.h"
#include "tests/support/temp_dir.h"

namespace marquet::testing {

struct ScenarioResult {
    int exit_code = -1;  // -1: the keys ran out while the program waited for one
    platform::CellScreen screen;
    std::string stdout_bytes;
    std::string printed;
    int print_jobs = 0;      // runs handed over
    int abandoned_jobs = 0;  // runs given up
    int beeps = 0;
    std::uint8_t border = 0;

    std::string row(int r) const { return screen.row_text(r); }
    // The row with trailing blanks removed, for comparisons.
    std::string line(int r) const;
    // Columns col .. col + width - 1 of a row (to the end of the row by default), UTF-8,
    // trailing blanks removed.
    std::string text_at(int r, int col, int width = 80) const;
    // Whether any row of the screen holds the text.
    bool shows(std::string_view text) const;
};

class MarquetScenario : public ::testing::Test {
  protected:
    MarquetScenario();
    ~MarquetScenario() override;

    // Everything is set before run(); run() may be called once per test.
    std::vector<std::string> args;
    std::string keys;
    int printer_failures = 0;    // offers the printer refuses
    int hand_over_failures = 0;  // hand-overs that fail (a print command that fails)
    bool colour_adapter = true;
    std::uint64_t memory = default_memory_bytes;

    void write_file(const std::string& name, std::string_view bytes) const;
    std::string read_file(const std::string& name) const;
    bool file_exists(const std::string& name) const;
    const std::filesystem::path& dir() const { return dir_; }

    ScenarioResult run();

  private:
    test_support::TempDir temp_{test_support::TempDir::Cwd::enter, "marquet"};
    std::filesystem::path dir_ = temp_.path();
};

}  // namespace marquet::testing
