// Record selection and label printing on a FOLIARK database of 100,000 records: a formula
// search with and without the halving search on the sort field, a search whose index test
// cannot decide (every record read), and whole print runs to a file through the program
// itself (F10, every label printed without asking), counted in labels per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "foliark/database.h"
#include "labels/label_setup_file.h"
#include "labels/marquet_program.h"
#include "labels/record_scan.h"
#include "platform/clock.h"
#include "platform/key_names.h"
#include "platform/shell.h"
#include "platform/virtual_console.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/foliark_gen.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t record_count = 100000;

// A database of made-up people sorted by LASTNAME (SMITH123, JONES7, ...), and a setup
// that prints it three labels across, made once per run in a temporary directory.
class BenchData {
  public:
    BenchData() {
        foliark_gen::write_files(fs::path(dir_) / "PEOPLE",
                                 foliark_gen::build(foliark_gen::sample_people(record_count)));
    }
    const std::string& dir() const { return dir_; }
    std::string base() const { return dir_ + "/PEOPLE"; }

    // Writes RUN.LBL for a print run of the selection to OUT.TXT.
    std::string write_setup(char selection, const std::string& formula) const {
        marquet::LabelSetup s;
        s.labels_across = 3;
        s.labels_down = 99;
        s.label_pitch_lines = 6;
        s.label_pitch_cols = 26;
        s.label_width = 25;
        s.first_row = 0;
        s.last_row = 4;
        s.first_col = 0;
        s.last_col = 24;
        s.copies = 1;
        s.temp_drive = 'C';
        s.compress_blank_lines = 'Y';
        s.outside_text_flag = 'N';
        s.placement_mode = 'A';
        s.output_kind = 'F';
        s.source_kind = 0;
        s.source_name = "PEOPLE.hdr";
        s.data_dir = s.setup_dir = dir_;
        s.output_file = dir_ + "/OUT.TXT";
        s.used_fields = {{1, 0, 0, "FIRSTNAME"},
                         {0, 0, 1, "LASTNAME"},
                         {2, 1, 0, "STREET"},
                         {3, 2, 0, "CITY"},
                         {4, 2, 1, "ZIP"}};
        s.punct_entries = {{2, 0, ','}};
        s.selection_mode = selection;
        s.complex_formula = formula;
        auto bytes = marquet::label_setup_bytes(s);
        std::ofstream(dir_ + "/RUN.LBL", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return "RUN.LBL";  // named from its directory: a name starting with "/" is an option
    }

  private:
    test_support::TempDir temp_{test_support::TempDir::Cwd::keep, "labels-bench"};
    std::string dir_ = temp_.path().string();
};

const BenchData& data() {
    static BenchData d;
    return d;
}

platform::DosFileSystem files{platform::DriveTable()};
marquet::SilentDatabaseMessages messages;

// The sort field's key first, as a simple search would give it, then an embedded match.
constexpr const char* sort_field_formula = "(LASTNAME=\"SMITH5\" & CITY=\"~TON\")";

void search(benchmark::State& state, const char* formula, bool halving) {
    marquet::Database db(files, messages);
    db.open_database(data().base());
    auto compiled = marquet::compile_formula(formula, db.schema().field_names);
    std::int64_t matches = 0;
    std::uint64_t reads = 0;
    for (auto _ : state) {
        marquet::RecordScan scan(db, marquet::SelectionMode::complex, compiled, halving);
        matches = 0;
        std::int64_t at = -1;
        while (auto entry = scan.next_selected(at)) {
            ++matches;
            at = *entry;
        }
        reads = scan.records_read();
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.counters["records_read"] = static_cast<double>(reads);
    state.SetItemsProcessed(state.iterations() * db.entry_count());
}

void BM_SearchOnTheSortFieldWithHalving(benchmark::State& state) {
    search(state, sort_field_formula, true);
}
BENCHMARK(BM_SearchOnTheSortFieldWithHalving)->Unit(benchmark::kMillisecond);

void BM_SearchOnTheSortFieldWithoutHalving(benchmark::State& state) {
    search(state, sort_field_formula, false);
}
BENCHMARK(BM_SearchOnTheSortFieldWithoutHalving)->Unit(benchmark::kMillisecond);

// "~" tests are left to the records: every record is read.
void BM_SearchReadingEveryRecord(benchmark::State& state) {
    search(state, "(CITY=\"~TON\" | LASTNAME=\"?SMITH\")", true);
}
BENCHMARK(BM_SearchReadingEveryRecord)->Unit(benchmark::kMillisecond);

// The count of "N labels have been processed." at the end of a run.
std::int64_t labels_processed(const platform::CellScreen& screen) {
    std::string row = screen.row_text(12);
    auto digits = row.find_first_of("0123456789");
    if (digits == std::string::npos) {
        std::fputs(screen.text().c_str(), stderr);
        return 0;
    }
    return std::stoll(row.substr(digits));
}

// The whole program: the setup file, F10 and its questions answered as a user would, every
// label printed without asking to OUT.TXT; the run stops at the question after the last
// label. Labels per second counts the labels in the output file.
void run(benchmark::State& state, char selection, const std::string& formula) {
    std::string setup = data().write_setup(selection, formula);
    std::string keys = "Space F10 Enter Enter Enter F10 F10 F10 a ";
    keys += selection == 'A' ? "a" : "c F10";
    keys += " y f F10 \"1\" Enter n x";
    std::uintmax_t out_bytes = 0;
    std::int64_t labels = 0;
    fs::current_path(data().dir());
    for (auto _ : state) {
        platform::VirtualConsole console;
        console.push_keys(keys);
        platform::CapturePrinter printer;
        platform::FixedClock clock{platform::DosDateTime{}};
        platform::SystemShell shell;
        platform::Services services{console, files, printer, clock, shell};
        std::vector<std::string> args{setup};
        try {
            marquet::run_marquet(services, args);
        } catch (const platform::InputExhausted&) {
        }
        if (!fs::exists(data().dir() + "/OUT.TXT")) {
            state.SkipWithError("no output file");
            break;
        }
        out_bytes = fs::file_size(data().dir() + "/OUT.TXT");
        labels = labels_processed(console.screen());
    }
    state.counters["labels"] = static_cast<double>(labels);
    state.counters["output_bytes"] = static_cast<double>(out_bytes);
    state.SetItemsProcessed(state.iterations() * labels);
}

void BM_PrintRunAllRecordsToAFile(benchmark::State& state) {
    run(state, 'A', "");
}
BENCHMARK(BM_PrintRunAllRecordsToAFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintRunFormulaToAFile(benchmark::State& state) {
    run(state, 'C', "LASTNAME=\"S\" & CITY=\"~TON\"");
}
BENCHMARK(BM_PrintRunFormulaToAFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
