#pragma once
// Shared by the FOLIARK fuzz targets: a scratch directory for the three files and a walk
// over everything the label program reads from an open database.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "foliark/database.h"
#include "tests/support/temp_dir.h"

namespace foliark_fuzz {

// Made at the first use and removed when the fuzzer exits.
inline const std::string& scratch_dir() {
    static const test_support::TempDir dir(test_support::TempDir::Cwd::keep, "foliark-fuzz");
    static const std::string path = dir.path().string();
    return path;
}

inline void write_file(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes DB.HDR, DB.INX and DB.DTA; returns the base name.
inline std::string write_database(std::string_view header, std::string_view index,
                                  std::string_view data) {
    std::string base = scratch_dir() + "/DB";
    write_file(base + ".HDR", header);
    write_file(base + ".INX", index);
    write_file(base + ".DTA", data);
    return base;
}

// Opens the database and reads every entry, record and field, then searches a few keys.
// Returns a sum of what was read.
inline std::size_t open_and_walk(const std::string& base) {
    static platform::DosFileSystem files{platform::DriveTable()};
    marquet::SilentDatabaseMessages messages;
    marquet::Database db(files, messages);
    if (db.open_database(base) != marquet::db_result::ok) return 0;
    const int fields = db.schema().field_count();
    std::uint32_t count = std::min<std::uint32_t>(db.entry_count(), 5000);
    std::size_t total = 0;
    for (std::uint32_t n = 0; n <= count + 1; ++n) {
        db.read_entry_and_record(n);
        for (int i = -1; i <= fields; ++i) {
            total += db.copy_field(i).size() + db.index_chars(i).size();
        }
        total += db.record_is_deleted();
    }
    for (std::string_view key : {"", "S", "SM", "SMITH", "zz", "\xff\x01"}) {
        total += static_cast<std::size_t>(db.seek_sort_key(key));
    }
    db.read_record(-1);
    db.read_record(1 << 20);
    return total;
}

}  // namespace foliark_fuzz
