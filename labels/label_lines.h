#pragma once
// The lines of one label, and how the text sources give them: a record of an editor labels
// file (a comma list of lines), a block of a pure ASCII file, the fields of a
// comma-delimited record.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "labels/label_setup.h"

namespace marquet {

inline constexpr std::size_t label_line_limit = 80;       // characters of a label line
inline constexpr std::size_t text_label_line_count = 10;  // lines of a label from a text file
inline constexpr std::size_t comma_field_limit = 43;      // fields of a comma-delimited record

struct LabelLines {
    std::vector<std::string> lines;
    std::size_t longest = 0;  // the length of the longest line

    // Measures the longest line again.
    void measure();
    // Removes the empty lines.
    void compress();
};

// The label lines of a record of an editor labels file (kind 1) or of a pure ASCII file
// (kind 3), at most 10 lines of at most 80 characters, measured, not yet compressed.
LabelLines label_lines_from_record(SourceKind kind, std::string_view record);

// The fields of a comma-delimited record, at most 43.
std::vector<std::string> split_comma_record(std::string_view record);

}  // namespace marquet
