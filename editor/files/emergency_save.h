#pragma once
// Keeping unsaved changes when the editor must end without the user (the terminal has gone
// away, or the system tells the program to end): every changed file in memory is written,
// in the stream form, to a new file beside it whose name is not taken by anything ("letter.
// txt.save", then "letter.txt.save.1", ...), so that nothing on the disk is replaced. The
// caller writes the report to the error output.
#include <string>
#include <vector>

#include "editor/state/file_state.h"
#include "editor/text/line_area.h"
#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace kalmir {

struct EmergencySave {
    std::string file;        // the file's name in the editor
    std::string written_to;  // the new file (empty when none could be made)
    // none, or why the file could not be made or was not written whole
    platform::DosError error = platform::DosError::none;
};

// The name for a file without a name of its own.
inline constexpr std::string_view unnamed_file_base = "NEWFILE";

// Writes every changed file; the files left unchanged are passed over.
std::vector<EmergencySave> save_changed_files(const LineArea& lines, const FileTable& table,
                                              const platform::DosFileSystem& files);

// One line for each file written or not: "KALMIR: changes to letter.txt kept in
// letter.txt.save".
std::string emergency_report(const std::vector<EmergencySave>& saves);

}  // namespace kalmir
