// Window placement for find, go-to-line and moves by lines.
#include "editor/commands/line_moves.h"

#include <algorithm>

#include "editor/commands/find_scan.h"
#include "editor/screen/screen.h"

namespace kalmir {

WindowPlacement place_line(FileExtent file, RecordIndex line, int row) {
    const std::ptrdiff_t above = std::clamp(row, 1, text_rows) - 1;
    // as many rows above the line as asked for and as the file has
    RecordIndex top = line - std::min(line - file.start, above);
    // rows the window would show past the End line: it moves up by as many, down to Start
    const std::ptrdiff_t past_end = (top - file.end) + (text_rows - 1);
    if (past_end > 0) top -= std::min(past_end, top - file.start);
    return WindowPlacement{line, top, static_cast<int>(line - top) + 1};
}

std::optional<WindowPlacement> go_to_line(FileExtent file, std::uint32_t line) {
    const auto end_line = static_cast<std::uint64_t>(file.end - file.start);
    if (line > end_line) return std::nullopt;
    RecordIndex target = file.start + static_cast<std::ptrdiff_t>(line);
    target = std::clamp(target, file.first_line(), file.last_line());
    return place_line(file, target, moved_line_row);
}

WindowPlacement move_by_lines(FileExtent file, RecordIndex cursor, std::int64_t lines) {
    const std::int64_t up = file.first_line() - cursor;   // <= 0
    const std::int64_t down = file.last_line() - cursor;  // >= 0
    RecordIndex target = cursor + static_cast<std::ptrdiff_t>(std::clamp(lines, up, down));
    return place_line(file, target, moved_line_row);
}

std::optional<FoundPlacement> find_and_place(const LineArea& area, FileExtent file,
                                             const FindRequest& request, TextPosition from) {
    auto hit = find_text(area, file, request, from);
    if (!hit) return std::nullopt;
    return FoundPlacement{place_line(file, hit->record, found_line_row), hit->column};
}

}  // namespace kalmir
