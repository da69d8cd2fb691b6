#pragma once
// Saving under a name: the checks of the name and its drive and directory, the backup
// policy, the question before replacing another file, the write itself (write_stream) and
// the message for every failure. The questions and progress messages go through a
// SaveDialog, so that the file-name panel shows them on the message line and tests answer
// them.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/files/save_counts.h"
#include "editor/files/save_rules.h"
#include "editor/text/line_area.h"
#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace kalmir {

struct Editor;

enum class SaveQuestion {
    make_backup,  // "Make a .BAK file? (Press Y or N)", after a beep
    save_anyway,  // "File Already Exists - Save Anyway? Y/N"
};
std::string_view save_question_text(SaveQuestion question);

inline constexpr std::string_view spec_accepted_message = "File Specification accepted.....";

class SaveDialog {
  public:
    virtual ~SaveDialog() = default;
    // Shows the question and waits for the answer: true for Y.
    virtual bool ask(SaveQuestion question) = 0;
    // Shows a progress message (it stays until the next one).
    virtual void show(std::string_view /*message*/) {}
    virtual void beep() {}
};

enum class SaveStatus {
    ok,
    bad_name,        // "Access denied. Check specification."
    cannot_access,   // "Cannot access disk X ...."
    illegal_drive,   // "Illegal drive specified"
    path_not_found,  // "Specified path not found"
    refused,         // "Enter different name and/or path"
    no_block,        // "Block not defined" (or the mark lies in another file)
    dos_error,       // the write failed: see `error`
};

struct SaveRequest {
    std::string_view target;        // the name as typed
    std::string_view current_name;  // the name of the file being saved
    SaveMode mode = SaveMode::save_and_edit;
    BackupPolicy backup_policy = BackupPolicy::ask;
    bool confirm_replace = true;      // the defaults record's confirm_same_name
    bool backup_made_before = false;  // the file's backup flag
    SentenceEndTest sentence_test = nullptr;
};

struct SaveResult {
    SaveStatus status = SaveStatus::ok;
    platform::DosError error = platform::DosError::none;
    std::string message;  // for a failure: what the message line shows
    std::uint64_t bytes_written = 0;
    bool backup_made = false;
    TextCounts counts;

    bool ok() const { return status == SaveStatus::ok; }
};

// Saves the records [first, last) under request.target.
SaveResult save_records(const LineArea& lines, RecordIndex first, RecordIndex last,
                        const platform::DosFileSystem& files, const SaveRequest& request,
                        SaveDialog& dialog);

// Saves the current file of the editor under `target`: its lines (modes 0 and 1) or the
// whole lines of the marked area (mode 2), with the backup policy and the confirmation
// setting of the defaults record. After a save of the whole file the file carries the
// target's name and counts as unchanged; a backup sets the file's backup flag.
SaveResult save_current_file(Editor& ed, SaveMode mode, std::string_view target, SaveDialog& dialog,
                             SentenceEndTest sentence_test);

// The report after a save of the current file (bytes read, bytes written, words and
// sentences).
std::vector<std::string> save_report(const Editor& ed, const SaveResult& result);

}  // namespace kalmir
