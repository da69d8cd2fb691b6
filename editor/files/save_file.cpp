/*
 * Checks a save target, settles the backup and replace questions, and writes records through
 * write_stream. save_records works on any record range and returns each refusal as a SaveResult
 * with the message for the message line. save_current_file takes the range from the current file
 * or the marked area and builds the request from the defaults record. On success it updates the
 * file's name, modified flag, origin and backup flag. save_report turns the result into the report
 * lines.
 */
#include "editor/files/save_file.h"

#include "editor/files/file_names.h"
#include "editor/files/loader.h"
#include "editor/files/stream_file.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

SaveResult failure(SaveStatus status, std::string message,
                   platform::DosError error = platform::DosError::none) {
    SaveResult r;
    r.status = status;
    r.message = std::move(message);
    r.error = error;
    return r;
}

}  // namespace

std::string_view save_question_text(SaveQuestion question) {
    switch (question) {
        case SaveQuestion::make_backup:
            return "Make a .BAK file? (Press Y or N)";
        case SaveQuestion::save_anyway:
            return "File Already Exists - Save Anyway? Y/N";
    }
    return {};
}

SaveResult save_records(const LineArea& lines, RecordIndex first, RecordIndex last,
                        const platform::DosFileSystem& files, const SaveRequest& request,
                        SaveDialog& dialog) {
    const std::string_view target = request.target;
    // An invalid name and a directory both end as bad_name with the access-denied text.
    if (!is_valid_file_name(target))
        return failure(SaveStatus::bad_name,
                       std::string(dos_error_message(platform::DosError::access_denied)));
    bool exists = false;
    switch (check_file_spec(files, target)) {
        case SpecCheck::illegal_drive:
            return failure(SaveStatus::illegal_drive, "Illegal drive specified");
        case SpecCheck::cannot_access:
            return failure(SaveStatus::cannot_access, cannot_access_message(files, target));
        case SpecCheck::no_path:
            return failure(SaveStatus::path_not_found, "Specified path not found");
        case SpecCheck::directory:
            return failure(SaveStatus::bad_name,
                           std::string(dos_error_message(platform::DosError::access_denied)));
        case SpecCheck::exists:
            exists = true;
            break;
        case SpecCheck::new_file:
            break;
    }

    // The backup is decided now and made once the new contents are safely on the disk.
    bool want_backup = false;
    // A backup is only considered for an existing file that is not a working file and whose backup
    // flag is not yet set, so after one backup later saves make none.
    if (exists && request.backup_policy != BackupPolicy::none && !request.backup_made_before &&
        !is_working_file(target)) {
        if (request.backup_policy == BackupPolicy::ask) {
            dialog.beep();
            want_backup = dialog.ask(SaveQuestion::make_backup);
        } else {
            want_backup = true;
        }
    }
    // Shown once the target has passed every check, before any replace question.
    dialog.show(spec_accepted_message);

    // The old file will be the backup, so replacing it needs no question.
    if (exists && !want_backup &&
        replacing_needs_confirmation(request.mode, request.confirm_replace, target,
                                     request.current_name) &&
        !dialog.ask(SaveQuestion::save_anyway)) {
        // The refusal carries the file-not-found message text.
        return failure(SaveStatus::refused,
                       std::string(dos_error_message(platform::DosError::file_not_found)));
    }

    StreamWriteOptions options;
    if (want_backup) options.backup_name = backup_name(target);
    options.sentence_test = request.sentence_test;
    // The lambda holds the dialog by reference, and write_stream has returned before this function
    // does.
    options.show = [&dialog](std::string_view m) { dialog.show(m); };
    StreamWriteResult written = write_stream(lines, first, last, files, target, options);
    // A failed write returns neither a byte count nor a backup flag nor counts.
    if (written.error != platform::DosError::none) {
        return failure(SaveStatus::dos_error, std::string(dos_error_message(written.error)),
                       written.error);
    }
    SaveResult r;
    r.bytes_written = written.bytes_written;
    r.backup_made = written.backup_made;
    r.counts = written.counts;
    return r;
}

SaveResult save_current_file(Editor& ed, SaveMode mode, std::string_view target, SaveDialog& dialog,
                             SentenceEndTest sentence_test) {
    FileState& file = ed.cur();
    // The Start record is skipped and the End record is the exclusive end, so only the text lines
    // are saved.
    RecordIndex first = file.first + 1;
    RecordIndex last = file.end;
    if (mode == SaveMode::marked_area) {
        if (!ed.mark.active()) return failure(SaveStatus::no_block, std::string(block_not_defined));
        // The mark must lie strictly between this file's Start and End records.
        if (ed.mark.start.record <= file.first || ed.mark.end.record >= file.end) {
            return failure(SaveStatus::no_block, std::string(blocked_outside_file));
        }
        first = ed.mark.start.record;
        // The mark's end record is included: a mark over records 5 to 8 saves [5, 9).
        last = ed.mark.end.record + 1;
    }
    SaveRequest request;
    request.target = target;
    request.current_name = file.name;
    request.mode = mode;
    request.backup_policy = backup_policy_from(ed.defaults.backup_mode());
    request.confirm_replace = ed.defaults.confirm_same_name() != 0;
    request.backup_made_before = file.backup_made;
    request.sentence_test = sentence_test;
    SaveResult r = save_records(ed.lines, first, last, ed.sys.files, request, dialog);
    if (!r.ok()) return r;
    // A marked-area save can set the backup flag, but it leaves the name, modified flag and origin
    // alone.
    if (r.backup_made) file.backup_made = true;
    if (mode != SaveMode::marked_area) {
        file.name = std::string(target);
        file.modified = false;
        file.origin = FileOrigin::disk;
    }
    return r;
}

std::vector<std::string> save_report(const Editor& ed, const SaveResult& result) {
    constexpr std::uint64_t paragraph = 16;
    // The file's bytes_read is multiplied by 16 here, so a value of 40 reports as 640.
    return save_report_lines(ed.cur().bytes_read * paragraph, result.bytes_written, result.counts);
}

}  // namespace kalmir
