#pragma once
// Loading files: checking a file specification, reading a file through the stream reader
// into a new file slot (mode 0) or into the current file (mode 1), creating the empty file,
// and the messages for every load status.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "editor/state/file_state.h"
#include "editor/text/record_index.h"
#include "editor/text/stream_reader.h"
#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace kalmir {

struct Editor;

enum class SpecCheck {
    exists = 0,         // the file is there
    illegal_drive = 1,  // "Illegal drive specified"
    new_file = 2,       // not there, but its directory is
    no_path = 3,        // "Specified path not found"
    cannot_access = 4,  // the drive's directory is missing: "Cannot access disk X ...."
    directory = 5,      // the name is a directory, not a file
};

// Checks a name before loading or saving it.
SpecCheck check_file_spec(const platform::DosFileSystem& files, std::string_view name);
// "Cannot access disk X ...." with the name's drive letter, or the current drive's.
std::string cannot_access_message(const platform::DosFileSystem& files, std::string_view name);

enum class LoadStatus {
    ok,
    too_large,       // the text read so far is kept
    start_past_end,  // "Start line past end of file"
    dos_error,       // see `error`
    no_room,         // memory for the work areas is missing
};

// Where loaded lines go: a new file slot at the end of the LineArea, or into the current
// file.
enum class LoadMode : std::uint8_t { new_file = 0, insert = 1 };

// A file of at least this size read into a new file slot is long enough to load for a
// moment: its first screenful can be shown as soon as it is read (LoadRequest::first_screen).
inline constexpr std::uint64_t long_load_bytes = std::uint64_t{1} << 20;

struct LoadRequest {
    std::string name;
    LoadMode mode = LoadMode::new_file;
    RecordIndex insert_at;         // insert: the lines go before this record
    std::size_t room_records = 0;  // insert: at most this many records
    CountUnit unit = CountUnit::lines;
    std::uint16_t from = 0;
    std::uint16_t for_count = read_to_end;
    // A long load into a new file slot calls this once, as soon as the lines of a whole
    // window are in and the rest is still to be read, with the file as read so far (no End
    // line yet: `end` is the place after the last line read). The file is not in the file
    // table then.
    std::function<void(const FileState& so_far)> first_screen;
};

struct LoadResult {
    LoadStatus status = LoadStatus::ok;
    platform::DosError error = platform::DosError::none;
    std::uint64_t paragraphs_read = 0;
    std::uint64_t bytes_read = 0;
    bool markers_lost = false;
    std::size_t records = 0;  // lines read (Start and End not counted)
};

// Reads a file. A new file slot appends a file (Start, lines, End) at the end of the
// LineArea and adds it to the file table, current; insert puts the lines into the current
// file.
LoadResult load_file(Editor& ed, const LoadRequest& request);
// Reads text in the stream form from memory into the current file before `at`, as a file
// is read (tabs expanded through the tab stops), at most `room_records` lines. Only the
// LineArea changes: the caller updates the file table and the marked area.
LoadResult insert_stream(Editor& ed, std::span<const std::uint8_t> stream, RecordIndex at,
                         std::size_t room_records);
// Appends an empty file (Start, one blank line, End) to the file table, current.
void create_empty_file(Editor& ed, std::string name, FileOrigin origin);

// The message for a load (or save) status; empty for ok.
std::string load_status_message(const LoadResult& result);
// The message for a DOS error code of a file operation.
std::string_view dos_error_message(platform::DosError error);

inline constexpr std::string_view markers_lost_message =
    "Some Print Markers have been lost.  Press a key to continue.";

}  // namespace kalmir
