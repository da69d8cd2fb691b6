#include "editor/files/loader.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <new>
#include <utility>

#include "editor/files/file_names.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"
#include "editor/text/stream_reader.h"

namespace kalmir {
namespace {

// Hands finished records to the LineArea, before a moving insertion point, up to a limit
// or until the system gives no more memory. Memory for one record more than those stored is
// always taken first, so that the End line of a file read in part still fits.
class LineAreaSink : public RecordSink {
  public:
    LineAreaSink(LineArea& lines, RecordIndex at, std::size_t limit)
        : lines_(lines), at_(at), limit_(limit) {}
    // Runs `call` once, when `count` records are stored.
    void when_stored(std::size_t count, std::function<void()> call) {
        call_at_ = count;
        call_ = std::move(call);
    }
    void store(ConstRecordView record) override {
        try {
            lines_.reserve_more(std::min<std::size_t>(2, lines_.free_records()));
        } catch (const std::bad_alloc&) {
            out_of_memory_ = true;
            return;
        }
        lines_.insert_records(at_, record.bytes());
        ++at_;
        ++count_;
        if (count_ == call_at_ && call_) std::exchange(call_, nullptr)();
    }
    bool full() const override { return out_of_memory_ || count_ >= limit_; }
    std::size_t count() const { return count_; }
    bool out_of_memory() const { return out_of_memory_; }

  private:
    LineArea& lines_;
    RecordIndex at_;
    std::size_t limit_;
    std::size_t count_ = 0;
    bool out_of_memory_ = false;
    std::size_t call_at_ = 0;
    std::function<void()> call_;
};

void append_special(LineArea& lines, SpecialLineType type) {
    lines.insert_blank(lines.end());
    make_special(lines[lines.end() - 1], type);
}

// The reader's settings for a load: the read buffer, from and for, the page length and
// the tab stops.
ReaderSettings reader_settings(const Editor& ed, const LoadRequest& req) {
    ReaderSettings settings;
    settings.buffer_bytes = ed.plan.read_buffer;
    settings.unit = req.unit;
    settings.from = req.from;
    settings.for_count = req.for_count;
    settings.page_text_lines = ed.defaults.page_text_lines();
    settings.tab_stops = ed.tab_stops;
    return settings;
}

// The file read into a new slot from `first` up to `end`, its window at its start.
FileState read_file_state(RecordIndex first, RecordIndex end, const LoadRequest& req) {
    FileState f;
    f.first = first;
    f.end = end;
    f.window_top = first;
    f.name = req.name;
    return f;
}

// A file read into a new slot from `first` on: at least one line, the End line, and its
// place in the file table, current.
void add_read_file(Editor& ed, RecordIndex first, const LoadRequest& req, const ReadOutcome& out,
                   bool out_of_memory) {
    if (out.records == 0) ed.lines.insert_blank(ed.lines.end());  // every file has a line
    append_special(ed.lines, SpecialLineType::end);
    FileState f = read_file_state(first, ed.lines.end() - 1, req);
    f.bytes_read = out.bytes_read;
    f.partial = out.too_large || out_of_memory || req.from > 0 || req.for_count != read_to_end;
    ed.files.files.push_back(std::move(f));
    ed.files.current = static_cast<int>(ed.files.files.size()) - 1;
}

std::size_t last_separator(std::string_view name) {
    return name.find_last_of("/\\:");
}

}  // namespace

SpecCheck check_file_spec(const platform::DosFileSystem& files, std::string_view name) {
    if (name.size() >= 2 && name[1] == ':' && !std::isalpha(static_cast<unsigned char>(name[0]))) {
        return SpecCheck::illegal_drive;
    }
    if (!files.free_space(name)) return SpecCheck::cannot_access;
    // in any letter case, as DOS names are
    const std::string on_disk = files.match_case(name);
    name = on_disk;
    if (auto found = files.find(name)) {
        return (found.value.attributes & platform::dos_attr::directory) ? SpecCheck::directory
                                                                        : SpecCheck::exists;
    }
    std::size_t sep = last_separator(name);
    if (sep == std::string_view::npos || name[sep] == ':' || (sep > 0 && name[sep - 1] == ':')) {
        return SpecCheck::new_file;
    }
    std::string dir = sep == 0 ? std::string(name.substr(0, 1)) : std::string(name.substr(0, sep));
    auto attrs = files.attributes(dir);
    if (attrs && (attrs.value & platform::dos_attr::directory)) return SpecCheck::new_file;
    return SpecCheck::no_path;
}

std::string cannot_access_message(const platform::DosFileSystem& files, std::string_view name) {
    char letter = platform::drive_letter_of(name).value_or(files.drives().current_drive());
    return std::string("Cannot access disk ") + letter + " ....";
}

void create_empty_file(Editor& ed, std::string name, FileOrigin origin) {
    FileState f;
    f.first = ed.lines.end();
    append_special(ed.lines, SpecialLineType::start);
    ed.lines.insert_blank(ed.lines.end());
    append_special(ed.lines, SpecialLineType::end);
    f.end = ed.lines.end() - 1;
    f.window_top = f.first;
    f.origin = origin;
    f.name = std::move(name);
    ed.files.files.push_back(std::move(f));
    ed.files.current = static_cast<int>(ed.files.files.size()) - 1;
}

LoadResult load_file(Editor& ed, const LoadRequest& request) {
    // the file as the disk spells it, when the name was typed in another case
    LoadRequest req = request;
    if (is_valid_file_name(req.name)) req.name = ed.sys.files.match_case(req.name);
    const bool new_slot = req.mode == LoadMode::new_file;
    auto failed = [](LoadStatus status, platform::DosError error = platform::DosError::none) {
        LoadResult r;
        r.status = status;
        r.error = error;
        return r;
    };
    if (!is_valid_file_name(req.name))
        return failed(LoadStatus::dos_error, platform::DosError::access_denied);
    const auto found = ed.sys.files.find(req.name);
    if (!found) return failed(LoadStatus::dos_error, found.error);
    if (found.value.attributes & platform::dos_attr::directory)
        return failed(LoadStatus::dos_error, platform::DosError::access_denied);
    if (new_slot && found.value.size == 0) {
        create_empty_file(ed, req.name, FileOrigin::new_file);
        return {};
    }
    // a new file slot needs room for Start, one line and End
    if (new_slot && ed.lines.free_records() < 3) return failed(LoadStatus::no_room);
    auto opened = ed.sys.files.open(req.name, platform::OpenMode::read);
    if (!opened) return failed(LoadStatus::dos_error, opened.error);
    platform::DosFile file = std::move(opened.value);
    // read ahead in large blocks; the read buffer's chunks are served from them
    FileSource source(file, std::size_t{256} << 10);

    const RecordIndex first = ed.lines.end();
    const RecordIndex at = new_slot ? first + 1 : req.insert_at;
    const std::size_t start_size = ed.lines.size();
    // Nothing of a failed read stays in memory.
    auto roll_back = [&](std::size_t stored) {
        ed.lines.erase(at, stored);
        if (new_slot) ed.lines.erase(first, ed.lines.size() - start_size);
    };
    try {
        if (new_slot) {
            ed.lines.reserve(start_size + 3);
            append_special(ed.lines, SpecialLineType::start);
        }
    } catch (const std::bad_alloc&) {
        return failed(LoadStatus::no_room);
    }
    // A new file slot keeps one record for the End line.
    const std::size_t limit = new_slot ? ed.lines.free_records() - 1
                                       : std::min(req.room_records, ed.lines.free_records());
    LineAreaSink sink(ed.lines, at, limit);
    if (new_slot && req.first_screen && found.value.size >= long_load_bytes) {
        // the lines of a whole window (whose first row is the Start line's): the End line
        // cannot show among them
        sink.when_stored(static_cast<std::size_t>(text_rows),
                         [&] { req.first_screen(read_file_state(first, ed.lines.end(), req)); });
    }
    ReadOutcome out;
    try {
        out = read_stream(source, found.value.size, ed.geometry, reader_settings(ed, req), sink);
    } catch (const std::bad_alloc&) {
        roll_back(sink.count());
        return failed(LoadStatus::no_room);
    }

    LoadResult result;
    result.paragraphs_read = out.paragraphs_read;
    result.bytes_read = out.bytes_read;
    result.markers_lost = out.markers_lost;
    result.records = sink.count();
    if (out.error != platform::DosError::none || out.start_past_end) {
        roll_back(sink.count());
        result.status = out.start_past_end ? LoadStatus::start_past_end : LoadStatus::dos_error;
        result.error = out.error;
        return result;
    }
    // When the system gave no memory for even one line, nothing is loaded.
    if (sink.out_of_memory() && sink.count() == 0) {
        roll_back(0);
        return failed(LoadStatus::no_room);
    }
    if (new_slot) add_read_file(ed, first, req, out, sink.out_of_memory());
    if (out.too_large || sink.out_of_memory()) result.status = LoadStatus::too_large;
    return result;
}

LoadResult insert_stream(Editor& ed, std::span<const std::uint8_t> stream, RecordIndex at,
                         std::size_t room_records) {
    MemorySource source(stream);
    LineAreaSink sink(ed.lines, at, std::min(room_records, ed.lines.free_records()));
    LoadResult result;
    try {
        const ReadOutcome out =
            read_stream(source, stream.size(), ed.geometry, reader_settings(ed, {}), sink);
        result.markers_lost = out.markers_lost;
        if (out.too_large || sink.out_of_memory()) result.status = LoadStatus::too_large;
    } catch (const std::bad_alloc&) {
        ed.lines.erase(at, sink.count());
        result.status = LoadStatus::no_room;
        return result;
    }
    result.records = sink.count();
    return result;
}

std::string_view dos_error_message(platform::DosError error) {
    using E = platform::DosError;
    switch (error) {
        case E::none:
            return {};
        case E::file_not_found:
            return "Enter different name and/or path";
        case E::too_many_open_files:
            return "Too many open files";
        case E::memory_blocks_damaged:
        case E::insufficient_memory:
            return "Insufficient buffer space to process file";
        case E::disk_full:
            return "Not enough room on this disk for file";
        case E::write_protect:
            return "Disk is Write-Protected!!!";
        default:
            return "Access denied. Check specification.";
    }
}

std::string load_status_message(const LoadResult& result) {
    switch (result.status) {
        case LoadStatus::ok:
            return {};
        case LoadStatus::too_large:
            return "File too large for buffer .....\r\nOnly reading part of file .....\r\n"
                   "Press a letter key to continue.";
        case LoadStatus::start_past_end:
            return "Start line past end of file";
        case LoadStatus::no_room:
            return "Insufficient buffer space to process file";
        case LoadStatus::dos_error:
            return std::string(dos_error_message(result.error));
    }
    return {};
}

}  // namespace kalmir
