#pragma once
// Everything the user decides about a run of labels: the sheet, the usable area of a
// label, the data source, the record selection, the layout, the printer codes and the
// printing choices. It is saved to and loaded from label setup files (.LBL).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace marquet {

// Sizes of the setup's texts and lists, as the dialogs make them and the file holds them.
namespace setup_limits {
inline constexpr std::size_t used_fields = 42;
inline constexpr std::size_t layout_rows = 22;  // usable rows of a label
inline constexpr std::size_t layout_slots = 6;  // column slots per row
inline constexpr std::size_t layout_entries = layout_rows * layout_slots;
inline constexpr std::size_t field_name = 12;
inline constexpr std::size_t entry_text = 12;
inline constexpr std::size_t source_name = 12;
inline constexpr std::size_t directory = 50;
inline constexpr std::size_t output_file = 60;
inline constexpr std::size_t setup_name = 8;
inline constexpr std::size_t printer_codes = 70;
inline constexpr std::size_t outside_rows = 25;
inline constexpr std::size_t outside_line = 75;
inline constexpr std::size_t complex_formula = 160;
inline constexpr std::size_t simple_fields = 42;
inline constexpr std::size_t simple_text = 20;
inline constexpr int database_fields = 59;
}  // namespace setup_limits

enum class SourceKind : std::int16_t {
    foliark = 0,
    kalmire_labels = 1,
    comma_delimited = 2,
    ascii = 3
};

// A field chosen for the label and its place in the layout (row and slot -1: not placed).
struct UsedField {
    std::int16_t number = 0;  // the field's number in the database, or of the comma field
    std::int16_t row = -1;
    std::int16_t slot = -1;
    std::string name;
    friend bool operator==(const UsedField&, const UsedField&) = default;
};

// A fixed text in a layout slot.
struct TextEntry {
    std::int16_t row = 0;
    std::int16_t slot = 0;
    std::string text;
    friend bool operator==(const TextEntry&, const TextEntry&) = default;
};

// A punctuation character placed just after a layout slot.
struct PunctEntry {
    std::int16_t row = 0;
    std::int16_t slot = 0;
    char ch = ' ';
    friend bool operator==(const PunctEntry&, const PunctEntry&) = default;
};

// A field filled in on the simple search form and its text.
struct SimpleField {
    std::int16_t number = 0;
    std::string text;
    friend bool operator==(const SimpleField&, const SimpleField&) = default;
};

struct LabelSetup {
    // The label layout (chosen fields, fixed texts, punctuation).
    std::vector<UsedField> used_fields;
    std::vector<TextEntry> text_entries;
    std::vector<PunctEntry> punct_entries;

    // The sheet and the usable area of one label (rows and columns from 0).
    std::int16_t labels_across = 0;      // 1-9
    std::int16_t labels_down = 0;        // 1-25, or 99 for continuous feed
    std::int16_t label_pitch_lines = 0;  // 6-22: top of one label to the top of the next
    std::int16_t label_pitch_cols = 0;   // 10-78: left edge to left edge
    std::int16_t label_width = 0;        // 10-75
    std::int16_t left_offset = 0;        // spaces before the first label of each line
    std::int16_t source_kind = 0;        // SourceKind
    std::int16_t first_row = 0;
    std::int16_t last_row = 0;
    std::int16_t first_col = 0;
    std::int16_t last_col = 0;
    std::int16_t copies = 0;

    // Flags are single letters; 0 while never chosen.
    char outside_text_flag = 0;     // 'Y' fixed text outside the usable area, 'N'
    char copy_mode = 0;             // 'S' entire sets, 'D' each label duplicated
    char temp_drive = 0;            // drive of the temporary copies file
    char compress_blank_lines = 0;  // 'Y' or 'N'

    // Spaces each usable row moves right in column-definition mode.
    std::array<std::int16_t, setup_limits::layout_rows> line_shift{};

    std::string source_name;  // database header name (with ".hdr") or text source name
    std::string data_dir;
    std::string output_file;
    std::string setup_dir;
    std::string setup_name;
    std::string printer_setup_codes;  // "(0)" stands for a zero byte
    std::array<std::string, setup_limits::outside_rows> outside_text;

    char placement_mode = 0;  // 'A' automatic centring, 'C' column definition
    char output_kind = 0;     // 'P' printer, 'F' file
    char selection_mode = 0;  // 'A' all records, 'S' simple search, 'C' complex search
    std::string complex_formula;
    std::vector<SimpleField> simple_fields;

    int usable_rows() const { return last_row - first_row + 1; }
    friend bool operator==(const LabelSetup&, const LabelSetup&) = default;
};

}  // namespace marquet
