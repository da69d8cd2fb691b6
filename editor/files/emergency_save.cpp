/*
 * Writes each changed file held in memory to a new file beside it and reports the outcome.
 * save_changed_files picks a free name for each changed file, creates that file and writes the
 * file's lines in the stream form. emergency_report then turns the results into one line per file.
 * A failure is recorded for its own file and does not stop the files after it.
 */
#include "editor/files/emergency_save.h"

#include "editor/files/loader.h"
#include "editor/files/stream_file.h"
#include "platform/replace_file.h"

namespace kalmir {
namespace {

constexpr int most_numbered_names = 999;

// A free name beside the file: NAME.save, NAME.save.1, ... (empty when all are taken).
std::string free_save_name(const platform::DosFileSystem& files, const std::string& base) {
    std::string name = base + ".save";
    // Tries NAME.save, then NAME.save.1 and so on up to NAME.save.999, stopping at the first name
    // not taken.
    for (int n = 1; n <= most_numbered_names && platform::name_taken(files, name); ++n)
        name = base + ".save." + std::to_string(n);
    return platform::name_taken(files, name) ? std::string() : name;
}

platform::DosError write_file(const LineArea& lines, RecordIndex first, RecordIndex last,
                              platform::DosFile& out) {
    // The stream's length is measured first, so the padded stream written fills exactly that many
    // bytes.
    auto measure = measure_stream(lines, first, last, nullptr);
    auto write = [&](std::span<const std::uint8_t> bytes) { return out.write(bytes).error; };
    if (auto e = put_padded_stream(lines, first, last, measure.stream_bytes, write);
        e != platform::DosError::none) {
        return e;
    }
    // The first error from writing, committing or closing is the one returned.
    if (auto e = out.commit(); e != platform::DosError::none) return e;
    return out.close();
}

}  // namespace

std::vector<EmergencySave> save_changed_files(const LineArea& lines, const FileTable& table,
                                              const platform::DosFileSystem& files) {
    std::vector<EmergencySave> out;
    for (const FileState& f : table.files) {
        if (!f.modified) continue;
        EmergencySave s;
        s.file = f.name;
        // A file with no name, or with an empty one, is kept as NEWFILE.save and so on.
        std::string base = f.origin == FileOrigin::no_name || f.name.empty()
                               ? std::string(unnamed_file_base)
                               : f.name;
        std::string name = free_save_name(files, base);
        if (name.empty()) {
            // When all 1000 names are taken, the file is reported as access denied and nothing is
            // written.
            s.error = platform::DosError::access_denied;
            out.push_back(std::move(s));
            continue;
        }
        auto created = platform::create_new(files, name);
        if (!created) {
            s.error = created.error;
        } else {
            // a copy cut short by a full disk still holds most of the text: it stays, and
            // the report says it is not whole
            s.written_to = name;
            // Writes the records after the Start line, up to the file's End record.
            s.error = write_file(lines, f.first + 1, f.end, created.value);
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::string emergency_report(const std::vector<EmergencySave>& saves) {
    std::string out;
    for (const auto& s : saves) {
        // An empty written_to means no file was made; otherwise the error tells whether the copy
        // is whole.
        if (!s.written_to.empty() && s.error == platform::DosError::none) {
            out += "KALMIR: changes to " + s.file + " kept in " + s.written_to + "\n";
        } else if (!s.written_to.empty()) {
            out += "KALMIR: changes to " + s.file + " only partly kept in " + s.written_to + ": " +
                   std::string(dos_error_message(s.error)) + "\n";
        } else {
            out += "KALMIR: changes to " + s.file +
                   " could not be kept: " + std::string(dos_error_message(s.error)) + "\n";
        }
    }
    return out;
}

}  // namespace kalmir
