#pragma once
// Defaults files and the program's own defaults record. A defaults file is the record image
// itself: the printer part (".prn", 1443 bytes) or the full set (".klm", 4633 bytes). The
// signature "DFLTS" and a NUL is checked before anything is read; a shorter file fills only
// what it holds. The program's own record (the one every start begins with) is kept in the
// user's defaults file (platform/program_location.h) and replaced whole, never in place.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editor/config/defaults_record.h"
#include "platform/dos_files.h"

namespace kalmir {

enum class DefaultsPart { printer, full };

// How a transfer between the record and a file ended; each failure has its own message.
enum class TransferStatus : std::uint8_t {
    done,
    cannot_open,
    no_signature,  // the signature is not where the record should begin
    cannot_read,
    cannot_write,
};

constexpr std::size_t transfer_size(DefaultsPart part) {
    return part == DefaultsPart::full ? dflt::record_size : dflt::printer_part_size;
}

// Reads the part from the beginning of a defaults file into the record; on any failure the
// record is as it was.
TransferStatus recall_defaults_file(const platform::DosFileSystem& files, std::string_view name,
                                    DefaultsPart part, DefaultsRecord& record);
// True when the file was opened, its signature matched and it was read.
bool read_defaults_file(const platform::DosFileSystem& files, std::string_view name,
                        DefaultsPart part, DefaultsRecord& record);

// Writes the part of the record as a defaults file of exactly its size, replacing any file
// of that name only once the new one is complete.
TransferStatus write_defaults_file(const platform::DosFileSystem& files, std::string_view name,
                                   DefaultsPart part, const DefaultsRecord& record);

// Writes the part of the record into the program's own record kept in `name` (a host path):
// the rest of the stored record stays as it was. A file that does not exist yet stands for
// the record the program is delivered with (the factory values); one that does exist must
// begin with the signature, or nothing is written (no_signature).
TransferStatus save_program_record(const platform::DosFileSystem& files, std::string_view name,
                                   DefaultsPart part, const DefaultsRecord& record);

}  // namespace kalmir
