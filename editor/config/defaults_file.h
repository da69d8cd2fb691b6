#pragma once
// Reading a defaults file into the DefaultsRecord: the printer part (".prn", 1443 bytes) or
// the full set (".klm", 4633 bytes). The signature "DFLTS" and a NUL is checked first; a
// shorter file fills only what it holds.
#include <string_view>

#include "editor/config/defaults_record.h"
#include "platform/dos_files.h"

namespace kalmir {

enum class DefaultsPart { printer, full };

// True when the file was opened, its signature matched and it was read.
bool read_defaults_file(const platform::DosFileSystem& files, std::string_view name,
                        DefaultsPart part, DefaultsRecord& record);

}  // namespace kalmir
