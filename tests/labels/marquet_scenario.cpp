/*
 * Builds a fresh fake platform for each run of the whole label program and collects what the run
 * left behind. run() joins five parts into one Services bundle and calls run_marquet: a virtual
 * console loaded with the parsed keys, a DOS file system over the default drive table, a capturing
 * printer primed with the failure counts, a clock tied to the console, and a shell. It then copies
 * the screen, stdout, printed bytes, job counts, beeps and border into a ScenarioResult. The file
 * helpers resolve names against the fixture's temporary directory.
 */
#include "marquet_scenario.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/key_names.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/virtual_console.h"

namespace marquet::testing {
namespace {

// The scenario's clock: always the same moment, and pauses take no time. Once the keys have
// run out, pauses add up: a program that goes on pausing for a minute of them (retrying a
// printer that never comes back) ends the run as one waiting for a key does.
class ScenarioClock : public platform::FixedClock {
  public:
    explicit ScenarioClock(const platform::VirtualConsole& console)
        : FixedClock(platform::DosDateTime{}), console_(console) {}
    void sleep(std::chrono::milliseconds pause) override {
        // While keys remain, pauses are free and add nothing, so idle time only starts to count
        // once the last key has been taken.
        if (console_.keys_left() > 0) return;
        idle_ += pause;
        // Example: a program pausing 500 ms per retry after the keys run out reaches exactly one
        // minute on its 120th pause and goes over on its 121st. InputExhausted then unwinds into
        // run(), which records exit code -1.
        if (idle_ > std::chrono::minutes(1)) throw platform::InputExhausted{};
    }

  private:
    const platform::VirtualConsole& console_;
    // Total paused time since the keys ran out; it is never reset within one run.
    std::chrono::milliseconds idle_{0};
};

}  // namespace

std::string ScenarioResult::line(int r) const {
    std::string text = row(r);
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
    // is erased and the result is empty.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string ScenarioResult::text_at(int r, int col, int width) const {
    std::string bytes;
    // The loop also stops at the screen's right edge, so the default width of 80 from any column
    // reads to the end of the row and no further.
    for (int c = col; c < col + width && c < platform::screen_cols; ++c) {
        bytes += static_cast<char>(screen.at(r, c).ch);
    }
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    // Conversion comes after cutting, so width counts screen cells, not UTF-8 bytes; a box-drawing
    // cell is one column but more than one byte in the result.
    return platform::cp437_to_utf8(bytes);
}

bool ScenarioResult::shows(std::string_view text) const {
    // Only tells whether the text occurs; it gives no row or column.
    return screen.text().find(text) != std::string::npos;
}

MarquetScenario::MarquetScenario() = default;
MarquetScenario::~MarquetScenario() = default;

void MarquetScenario::write_file(const std::string& name, std::string_view bytes) const {
    // Parent folders are made first, so a name such as "DATA/X" works in an empty directory.
    std::filesystem::create_directories((dir_ / name).parent_path());
    // Binary mode writes the bytes unchanged, with no newline translation.
    std::ofstream out(dir_ / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string MarquetScenario::read_file(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool MarquetScenario::file_exists(const std::string& name) const {
    return std::filesystem::exists(dir_ / name);
}

// Each call builds a new console, printer, clock and file system, so between calls in one test
// only the files in the directory carry over.
ScenarioResult MarquetScenario::run() {
    platform::VirtualConsole console;
    console.set_colour_adapter(colour_adapter);
    for (const auto& key : platform::parse_keys(keys))
        console.push_key(key);
    platform::DosFileSystem files{platform::DriveTable()};
    platform::CapturePrinter printer;
    printer.fail_next(printer_failures);
    printer.fail_hand_overs(hand_over_failures);
    // The clock keeps a reference to the console, which is declared earlier in the same scope and
    // so outlives it.
    ScenarioClock clock{console};
    platform::SystemShell shell;
    platform::Services services{console, files, printer, clock, shell};

    ScenarioResult result;
    // InputExhausted may come from the console waiting for a key or from the clock's idle limit;
    // both end the run with -1.
    try {
        result.exit_code = run_marquet(services, args, memory);
    } catch (const platform::InputExhausted&) {
        result.exit_code = -1;
    }
    // Collection happens after the try block, so an exhausted run still reports the screen as it
    // stood when input ran out.
    result.screen = console.screen();
    result.stdout_bytes = console.stdout_bytes();
    result.printed.assign(printer.bytes().begin(), printer.bytes().end());
    result.print_jobs = printer.jobs();
    result.abandoned_jobs = printer.abandoned();
    result.beeps = console.beeps();
    result.border = console.border();
    // MARQUET_SCENARIO_DUMP=1 shows the last screen of every scenario, for a look at it.
    if (std::getenv("MARQUET_SCENARIO_DUMP")) {
        std::printf("---- exit %d\n%s----\n", result.exit_code, result.screen.text().c_str());
    }
    return result;
}

}  // namespace marquet::testing
