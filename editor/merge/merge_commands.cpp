/*
 * A mail merge runs here on the current file. MergeRun::run first calls prepare, which reads the
 * definition block, settles the field list, checks the text, creates any label file, opens the
 * source, and writes the text between Start and End to an unlinked temporary file. Each record is
 * then shown for a Y, N or X answer when asking is on, merged into the text by merge_record and
 * printed; before the next record, the disk copy is read back over the text. One MergeSession is
 * shared by the two hooks registered at the end, so a key seen by the edit loop sets stop, which
 * keep_going and the run loop both check. The cursor state and mark are put back only if the text
 * was restored.
 */
#include "editor/merge/merge_commands.h"

#include <memory>
#include <string>
#include <vector>

#include "editor/editing/stamps.h"
#include "editor/files/loader.h"
#include "editor/keys/field_editor.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/questions.h"
#include "editor/merge/merge_document.h"
#include "editor/merge/merge_messages.h"
#include "editor/print/print_commands.h"
#include "editor/print/print_messages.h"
#include "editor/print/print_request.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/abort.h"
#include "editor/state/editor.h"
#include "editor/text/stream_writer.h"
#include "platform/temp_file.h"

namespace kalmir {
namespace {

// The definition block the special lines menu puts in: Begin, five keyword lines that
// begin with a tab, End.
constexpr std::string_view definition_template =
    "\xFF\x18"  // a special line has no line end of its own
    "\t.ftype Mail   or Foliark or Keyboard\r\n"
    "\t.fspec c:PathFile.ext     \r\n"
    "\t.field Vname\r\n"
    "\t.match Vname,\"string\"\r\n"
    "\t.force Vname,\"string\"\r\n"
    "\xFF\x19";

// A faulty line is shown on window row 10; typed values are edited in a field at row 20, column 4,
// 70 wide; ask_about shows at most 42 fields, 21 rows of two.
constexpr int shown_row = 10;
constexpr int entry_row = 20;
constexpr int entry_col = 4;
constexpr int entry_width = 70;
constexpr std::size_t fields_shown = 42;
// Separates each field's name from its value in the rows ask_about draws.
constexpr char value_bar = static_cast<char>(0xDD);

// Views the bytes as unsigned without copying them.
std::span<const std::uint8_t> bytes_of(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string upper_case(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The state a merge shares with the key check of the edit loop.
struct MergeSession {
    bool stop = false;  // Ctrl \ asked to end the merge
};

// One run of the merge, from the checks to the text put back.
class MergeRun : public MergeHost {
  public:
    MergeRun(Editor& ed, MergeSession& session) : ed_(ed), session_(session) {}
    void run();

    // Esc in the field yields an empty string here rather than ending the merge.
    std::string keyin(std::string_view prompt) override { return typed_value(prompt).value_or(""); }
    std::string date_text() override {
        return date_stamp_text(ed_.sys.clock.now(), ed_.defaults.date_format());
    }
    std::string time_text() override {
        return time_stamp_text(ed_.sys.clock.now(), ed_.defaults.time_format());
    }
    bool keep_going() override;

  private:
    // The checks and the opening of the source; false when the merge cannot start (the
    // message is shown).
    bool prepare();
    bool fail(std::string_view message, std::optional<RecordIndex> line = std::nullopt);
    std::optional<MergeRecord> next_record();
    std::optional<MergeRecord> keyboard_record();
    std::optional<std::string> typed_value(std::string_view message);
    enum class Answer { use, pass, use_all, stop };
    Answer ask_about(const MergeRecord& record);
    bool save_working_copy();
    bool restore(bool final);
    void replace_text(std::span<const std::uint8_t> stream);
    void keep_copy_on_disk();

    Editor& ed_;
    MergeSession& session_;
    MergeDefinition def_;
    std::unique_ptr<RecordSource> source_;
    platform::DosFile labels_;
    platform::DosFile copy_;
    std::vector<std::uint8_t> saved_;
    // Stays 'A' until save_working_copy reads the temporary drive from the print defaults.
    char temp_drive_ = 'A';
    bool aborted_ = false;
};

// Always returns false, so callers can write return fail(...). When a line is given, the window
// scrolls so that record sits on row 10 before the redraw.
bool MergeRun::fail(std::string_view message, std::optional<RecordIndex> line) {
    if (line) ed_.cur().show_line_on_row(*line, shown_row);
    redraw_window(ed_);
    ed_.sys.console.beep();
    show_message(ed_, message);
    return false;
}

bool MergeRun::prepare() {
    // The spelling checker's files are closed, as when its code made room for the merge's
    // (both are resident here, so nothing is read back).
    run_hook(ed_, &Hooks::give_up_spelling);
    const auto block = find_definition_block(ed_);
    if (!block) return fail(merge_message::no_block);
    const std::vector<std::string> lines = block_lines(ed_, *block);
    // Only a found entry that is not a directory counts as an existing .fspec file.
    auto exists = [this](std::string_view name) {
        const auto found = ed_.sys.files.find(name);
        return found && !(found.value.attributes & platform::dos_attr::directory);
    };
    DefinitionReading reading = read_definition(lines, exists);
    // The lines read exclude Begin, so a problem at index i is the record block->begin + 1 + i.
    if (reading.problem)
        return fail(reading.problem->message,
                    block->begin + 1 + static_cast<std::ptrdiff_t>(*reading.problem->line));
    def_ = std::move(reading.definition);

    // The Foliark source is made before the switch so its header can supply the field names; it
    // moves into source_ only after its data opens.
    auto foliark = std::make_unique<FoliarkSource>(ed_.sys.files);
    switch (def_.type) {
        case SourceType::keyboard:
            // For keyboard input, the flag names in the text supply fields: a name resolving to a
            // non-field target is skipped, and so is one that resolves and is already listed.
            // Others are cut to 12 characters and added until there are 70.
            for (const std::string& name : flag_names(ed_, *block)) {
                const auto target = resolve_flag(def_, name);
                if (target && target->kind != FlagTarget::Kind::field) continue;
                if (find_field(def_.fields, name) >= 0 && target) continue;
                if (def_.fields.size() < max_merge_fields)
                    def_.fields.push_back(lower_case(name.substr(0, merge_name_size)));
            }
            break;
        case SourceType::foliark:
            if (const auto problem = foliark->read_header(def_.fspec); !problem.empty())
                return fail(problem);
            def_.fields = foliark->field_names();
            break;
        case SourceType::mail_file:
            break;
    }
    // Every source type needs at least one field. A match entry must name a field, but a force
    // entry naming none keeps field -1.
    if (def_.fields.empty()) return fail(merge_message::fields_needed);
    for (NamedString& m : def_.matches) {
        m.field = find_field(def_.fields, m.name);
        if (m.field < 0) return fail(merge_message::unknown_match);
    }
    for (NamedString& f : def_.forces)
        f.field = find_field(def_.fields, f.name);

    const TextCheck check = check_text(ed_, *block, def_);
    if (check.problem) return fail(check.problem->message, check.problem->line);
    // A label file is created only when the text names one; its error points at check.label_line.
    if (check.label_file) {
        auto file = ed_.sys.files.create(*check.label_file);
        if (!file) return fail(merge_message::cannot_open_label, check.label_line);
        labels_ = std::move(file.value);
    }
    switch (def_.type) {
        case SourceType::mail_file: {
            auto file = ed_.sys.files.open(def_.fspec, platform::OpenMode::read);
            // An empty .fspec, meaning no .fspec line gave a name, fails here the same as a file
            // that does not open.
            if (def_.fspec.empty() || !file) return fail(merge_message::cannot_open_source);
            source_ = std::make_unique<MailFileSource>(std::move(file.value), def_.fields.size());
            break;
        }
        case SourceType::foliark:
            if (!foliark->open_data()) return fail(merge_message::cannot_open_source);
            source_ = std::move(foliark);
            break;
        case SourceType::keyboard:
            break;
    }
    // The working copy is written last, so nothing reaches the disk unless every check passed.
    return save_working_copy();
}

bool MergeRun::save_working_copy() {
    temp_drive_ = request_from_defaults(ed_.defaults).temp_drive;
    // The file is made on the root of the temporary drive chosen in the print defaults, unlinked
    // so it does not stay behind.
    auto file =
        platform::create_unlinked_temporary(ed_.sys.files.drives().root_of(temp_drive_), "~~sav");
    if (!file) return fail(print_message::cannot_open_temporary);
    copy_ = std::move(file.value);
    const FileState& f = ed_.cur();
    // The records strictly between the file's first record and f.end form the body between Start
    // and End. saved_ keeps this stream so restore knows how many bytes to expect, though restore
    // reads them back from disk.
    saved_ = stream_of_records(ed_.lines, f.first + 1, f.end);
    const auto wrote = copy_.write(saved_);
    // A short write counts as a failure, the same as an error.
    if (!wrote || wrote.value != saved_.size()) return fail(print_message::cannot_open_temporary);
    return true;
}

// The text between Start and End replaced by the lines of a stream.
void MergeRun::replace_text(std::span<const std::uint8_t> stream) {
    FileState& f = ed_.cur();
    const RecordIndex first = f.first + 1;
    // Erasing and inserting each move f.end and the bounds of the later files by the same count,
    // so those files keep their places.
    const auto old_lines = static_cast<std::size_t>(f.end - first);
    ed_.lines.erase(first, old_lines);
    f.end -= static_cast<std::ptrdiff_t>(old_lines);
    ed_.files.shift_after(ed_.files.current, -static_cast<std::ptrdiff_t>(old_lines));
    const LoadResult r = insert_stream(ed_, stream, first, ed_.lines.free_records());
    f.end += static_cast<std::ptrdiff_t>(r.records);
    ed_.files.shift_after(ed_.files.current, static_cast<std::ptrdiff_t>(r.records));
    // An empty stream still leaves one blank record in the body, counted like any other inserted
    // record.
    if (r.records == 0) {
        ed_.lines.insert_blank(first);
        f.end += 1;
        ed_.files.shift_after(ed_.files.current, 1);
    }
}

// Reads the working copy back into the text. The copy stays open (and on disk as
// ~~SAV.TMP when the user gives up) when it cannot be read.
bool MergeRun::restore(bool final) {
    // Each pass rereads the whole copy from offset 0; a read returning zero bytes before
    // saved_.size() bytes arrive counts as a failure.
    while (true) {
        std::vector<std::uint8_t> stream(saved_.size());
        bool ok = copy_.is_open() && copy_.seek(0);
        std::size_t got = 0;
        while (ok && got < stream.size()) {
            const auto r = copy_.read(std::span(stream).subspan(got));
            ok = r && r.value > 0;
            if (ok) got += r.value;
        }
        if (ok) {
            replace_text(stream);
            return true;
        }
        // The final restore has no retry: the copy goes to ~~SAV.TMP and the text stays as the
        // merge left it. Otherwise any key except Esc tries the read again.
        if (final) {
            keep_copy_on_disk();
            wait_after_message(ed_, merge_message::original_lost);
            return false;
        }
        if (wait_after_message(ed_, merge_message::cannot_read_copy) == key::esc) {
            keep_copy_on_disk();
            wait_after_message(ed_, merge_message::copy_kept);
            return false;
        }
    }
}

void MergeRun::keep_copy_on_disk() {
    // The file goes on the temporary drive; a failed create or write is not reported here, since
    // the caller's message follows either way.
    const std::string name = std::string(1, temp_drive_) + ":~~SAV.TMP";
    if (auto file = ed_.sys.files.create(name)) (void)file.value.write(saved_);
}

// A stop from the key hook, or Ctrl \, ends the merge at once. Esc asks whether to halt: a second
// Esc aborts, S returns false without setting aborted_, and any other key goes on.
bool MergeRun::keep_going() {
    if (session_.stop) {
        aborted_ = true;
        return false;
    }
    const auto k = key_available(ed_);
    if (!k) return true;
    if (*k == key::ctrl_backslash) {
        aborted_ = true;
        return false;
    }
    if (*k != key::esc) return true;
    ed_.sys.console.beep();
    const KeyCode answer = wait_after_message(ed_, print_message::merge_halt_question);
    if (answer == key::esc) {
        aborted_ = true;
        wait_after_message(ed_, print_message::aborted);
        return false;
    }
    return platform::scan_of(answer) != platform::scan::s;
}

// The entry row is blanked, then edit_field edits an initially empty value; the window row is
// redrawn whatever the outcome, and only Esc yields no value.
std::optional<std::string> MergeRun::typed_value(std::string_view message) {
    show_message(ed_, message);
    put_chars(ed_, entry_row, entry_col, ' ', entry_width, ed_.screen.text_attr);
    std::string value;
    FieldLayout layout;
    layout.row = entry_row;
    layout.col = entry_col;
    layout.width = entry_width;
    const FieldOutcome out = edit_field(ed_, layout, value);
    redraw_window(ed_, entry_row);
    if (out.result == FieldResult::escape) return std::nullopt;
    return value;
}

std::optional<MergeRecord> MergeRun::keyboard_record() {
    while (true) {
        MergeRecord record;
        // Esc in any field ends this loop early and leaves the record short. A short record lets
        // the user stop with Esc or type the whole record again from its first field.
        for (const std::string& field : def_.fields) {
            auto value = typed_value(std::string(merge_message::enter_data) + upper_case(field));
            if (!value) break;
            record.push_back(std::move(*value));
        }
        if (record.size() == def_.fields.size()) return record;
        if (wait_after_message(ed_, merge_message::stop_or_restart) == key::esc)
            return std::nullopt;
    }
}

std::optional<MergeRecord> MergeRun::next_record() {
    // For file sources, records failing the match entries are skipped without asking; the end of
    // the source ends the merge.
    if (def_.type == SourceType::keyboard) return keyboard_record();
    while (auto record = source_->next())
        if (record_matches(def_, *record)) return record;
    return std::nullopt;
}

MergeRun::Answer MergeRun::ask_about(const MergeRecord& record) {
    // two fields a row over the text window, each as its name, a bar and its value
    const std::size_t shown = std::min(record.size(), fields_shown);
    for (std::size_t i = 0; i < shown; i += 2) {
        std::string row;
        for (std::size_t k = i; k < std::min(i + 2, shown); ++k) {
            const std::string& name = def_.fields[k];
            std::string value = record[k].substr(0, 20);
            value.resize(20, ' ');
            row += "    " + std::string(12 - std::min<std::size_t>(12, name.size()), ' ') + name +
                   value_bar + value;
        }
        put_chars(ed_, 1 + static_cast<int>(i / 2), 1, ' ', window_columns, ed_.screen.text_attr);
        put_text(ed_, 1 + static_cast<int>(i / 2), 1, row, ed_.screen.text_attr);
    }
    show_message(ed_, merge_message::process_record);
    present_screen(ed_);
    // Keys other than Esc, Y, N and X are ignored; the scan code decides, so case and Ctrl or Alt
    // do not matter.
    while (true) {
        const KeyCode k = wait_key(ed_);
        if (k == key::esc) return Answer::stop;
        const auto scan = platform::scan_of(k);
        if (scan == platform::scan::y) return Answer::use;
        if (scan == platform::scan::n) return Answer::pass;
        if (scan == platform::scan::x) return Answer::use_all;
    }
}

void MergeRun::run() {
    if (!prepare()) return;
    ed_.keyboard.merge_printing = true;
    const FileState kept = ed_.cur();
    const MarkedArea kept_mark = ed_.mark;
    ed_.mark.clear();
    // Keyboard records are never confirmed; an X answer turns asking off for the rest of the run.
    bool ask = def_.type != SourceType::keyboard;
    bool changed = false;
    bool restored = true;
    int printed = 0;
    while (!aborted_ && !session_.stop) {
        // Every record after the first merged one starts from the saved text. A failed restore
        // ends the loop and leaves restored false, so the cursor and mark are not reset over text
        // that was not put back.
        if (changed) {
            if (!(restored = restore(false))) break;
            changed = false;
        }
        const auto record = next_record();
        if (!record) break;
        if (ask) {
            const Answer a = ask_about(*record);
            redraw_window(ed_);
            if (a == Answer::stop) break;
            // A passed record leaves changed as it was, so the next record needs no restore on its
            // account.
            if (a == Answer::pass) continue;
            if (a == Answer::use_all) ask = false;
        }
        changed = true;
        // changed is set before merging, so the text is restored next time even when merge_record
        // returns false and the record is not printed.
        if (!merge_record(ed_, def_, *record, *this, &labels_)) continue;
        // Tells the print code whether this is the first record printed in the run.
        if (print_merge_record(ed_, printed == 0) == PrintOutcome::aborted) {
            aborted_ = true;
            break;
        }
        ++printed;
    }
    // end_merge_print runs only when something was printed; the completion message is skipped
    // after an abort.
    if (printed > 0) {
        end_merge_print(ed_);
        if (!aborted_) wait_after_message(ed_, print_message::completed);
    }
    // The final restore runs only when the text holds a merged record and every earlier restore
    // succeeded.
    if (changed && restored) restored = restore(true);
    if (restored) {
        ed_.cur() = kept;
        ed_.mark = kept_mark;
    }
    ed_.keyboard.merge_printing = false;
    // Clears the shared session so a stop left from this run cannot end the next merge.
    session_.stop = false;
    redraw_screen(ed_);
    show_function_key_line(ed_);
}

}  // namespace

void insert_mail_merge_definition(Editor& ed) {
    FileState& f = ed.cur();
    // The definition goes after the cursor line but never past f.end, so at most just before End.
    const RecordIndex at = std::min(f.cursor_record() + 1, f.end);
    const LoadResult r =
        insert_stream(ed, bytes_of(definition_template), at, ed.lines.free_records());
    // The inserted records are counted before the status check, so a partial insert is still
    // accounted for when the error then leaves through abort_to_loop.
    account_inserted(ed, at, r.records);
    redraw_window(ed);
    if (r.status != LoadStatus::ok) abort_to_loop(load_status_message(r));
}

void register_merge_commands(CommandTable& table) {
    // Both hook lambdas share this session through the shared_ptr, which keeps it alive as long as
    // the table holds them.
    auto session = std::make_shared<MergeSession>();
    table.add("insert_mail_merge_definition", insert_mail_merge_definition);
    table.hooks.mail_merge_print = [session](Editor& ed) { MergeRun(ed, *session).run(); };
    // A key that reaches the key loop while a merge runs ends the merge.
    table.hooks.check_merge_print_key = [session](Editor&) { session->stop = true; };
}

}  // namespace kalmir
