// Reading a FOLIARK database of 100,000 records: opening it, walking the whole index,
// reading every record (through the index and in file order), and the sort-key search.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "foliark/database.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/foliark_gen.h"

namespace {

// The file-order benchmark loops over record numbers 0 to 99,999 using this constant, so it must
// match the count given to the generator; the index benchmarks use entry_count() instead.
constexpr std::uint32_t record_count = 100000;

// The database is made once per run in a temporary directory.
class BenchDatabase {
  public:
    // The data is generated and written under the base name PEOPLE inside dir_, which already
    // exists because members are initialized before the constructor body runs.
    BenchDatabase() {
        auto table = foliark_gen::sample_people(record_count);
        foliark_gen::write_files(dir_.path() / "PEOPLE", foliark_gen::build(table));
    }
    std::string base() const { return dir_.file("PEOPLE"); }

  private:
    test_support::TempDir dir_{test_support::TempDir::Cwd::keep, "foliark-bench"};
};

// As a function-local static, the database is built on the first call and shared by every
// benchmark after it, so its files are written once per run.
const BenchDatabase& bench_database() {
    static BenchDatabase db;
    return db;
}

platform::DosFileSystem files{platform::DriveTable()};
marquet::SilentDatabaseMessages messages;

void BM_Open(benchmark::State& state) {
    // The same Database object is reopened on every iteration, and the result goes to
    // DoNotOptimize so the call cannot be dropped.
    marquet::Database db(files, messages);
    for (auto _ : state)
        benchmark::DoNotOptimize(db.open_database(bench_database().base()));
}
BENCHMARK(BM_Open);

void BM_IndexWalk(benchmark::State& state) {
    marquet::Database db(files, messages);
    db.open_database(bench_database().base());
    for (auto _ : state) {
        std::int64_t sum = 0;
        // Each read_index_entry(n) makes entry n current for record_number_of_current; summing the
        // record numbers gives the loop a result to keep.
        for (std::uint32_t n = 0; n < db.entry_count(); ++n) {
            db.read_index_entry(n);
            sum += db.record_number_of_current();
        }
        benchmark::DoNotOptimize(sum);
    }
    // Items are iterations times entries, so the reported rate is index entries per second.
    state.SetItemsProcessed(state.iterations() * db.entry_count());
}
BENCHMARK(BM_IndexWalk)->Unit(benchmark::kMillisecond);

void BM_ReadEveryRecordThroughTheIndex(benchmark::State& state) {
    marquet::Database db(files, messages);
    db.open_database(bench_database().base());
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::uint32_t n = 0; n < db.entry_count(); ++n) {
            db.read_entry_and_record(n);
            bytes += db.copy_field(0).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * db.entry_count());
}
BENCHMARK(BM_ReadEveryRecordThroughTheIndex)->Unit(benchmark::kMillisecond);

void BM_ReadEveryRecordInFileOrder(benchmark::State& state) {
    marquet::Database db(files, messages);
    db.open_database(bench_database().base());
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::uint32_t k = 0; k < record_count; ++k) {
            // Records are read by record number here, without the index, so only the file order
            // decides the access pattern.
            db.read_record(k);
            bytes += db.copy_field(3).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * record_count);
}
BENCHMARK(BM_ReadEveryRecordInFileOrder)->Unit(benchmark::kMillisecond);

void BM_SeekSortKey(benchmark::State& state) {
    marquet::Database db(files, messages);
    db.open_database(bench_database().base());
    // i++ % 5 cycles through the keys: iteration 7 gives 7 % 5 = 2 and searches for the third key.
    const char* keys[] = {"SMITH", "WRIGHT12", "ADAMS", "MORRIS", "YOUNG999"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.seek_sort_key(keys[i++ % std::size(keys)]));
}
BENCHMARK(BM_SeekSortKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
