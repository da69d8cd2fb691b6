#pragma once
// LineRecord: one line of text in a fixed-size record. Layout: text length (1 byte), line
// type (1), marker count (1), the printer-marker slots (2 bytes each: column, code), the text
// padded with blanks, CR LF. Special lines (Start, End, page lines, definition lines) carry
// their drawn picture as text. RecordView and ConstRecordView are non-owning views of one
// record's bytes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "editor/text/columns.h"
#include "editor/text/geometry.h"

namespace kalmir {

enum class SpecialLineType : std::uint8_t {
    text = 0,
    start = 1,
    end = 2,
    auto_page = 3,
    user_page = 4,
    begin_no_reformat = 5,
    end_no_reformat = 6,
    begin_header = 7,
    end_header = 8,
    begin_footer = 9,
    end_footer = 10,
    paragraph_marker = 11,
    begin_mail_merge = 12,
    end_mail_merge = 13,
    begin_no_print = 14,
    end_no_print = 15,
};
inline constexpr int special_line_type_count = 16;

// The name shown in the picture of a special line ("Start", "Auto-Page", ...).
std::string_view special_line_name(SpecialLineType type);

// Printer-marker codes 1..12: emphasize, underline, double strike, superscript, subscript,
// italics, each on (odd) and off (even).
struct PrinterMarker {
    std::uint8_t column = 0;  // text column of the character the marker precedes
    std::uint8_t code = 0;
    constexpr TextColumn text_column() const { return TextColumn{column}; }
    // A marker before text column c (at most one column past the widest text field).
    static constexpr PrinterMarker at(TextColumn c, std::uint8_t code) {
        return {static_cast<std::uint8_t>(c.value), code};
    }
    friend bool operator==(const PrinterMarker&, const PrinterMarker&) = default;
};

// Characters a text may not hold: they carry line ends, page lines and markers in the
// stream form.
constexpr bool is_reserved_character(std::uint8_t c) {
    return c == 0x0A || c == 0x0C || c == 0x0D || c == 0xFF;
}
inline constexpr std::string_view character_not_permitted =
    "Requested character not permitted inside KALMIRE file";

// The refusal of a text change on a special line (a User-Page line names the key that changes
// its reference).
inline constexpr std::string_view special_lines_only_deleted = "Special Lines may only be deleted.";
inline constexpr std::string_view user_page_only_deleted =
    "User Page lines may only be deleted. - Press Alt% to change ref.";
constexpr std::string_view special_line_refusal(SpecialLineType type) {
    return type == SpecialLineType::user_page ? user_page_only_deleted : special_lines_only_deleted;
}

// Kind byte of a User-Page line.
inline constexpr std::uint8_t page_relative = 0x07;
inline constexpr std::uint8_t page_absolute = 0x0A;

namespace record_offset {
inline constexpr int text_length = 0;
inline constexpr int line_type = 1;
inline constexpr int marker_count = 2;  // User-Page lines: the page kind
inline constexpr int markers = 3;       // User-Page lines: the page number, little-endian
}  // namespace record_offset

template <class Byte>
class BasicRecordView {
  public:
    BasicRecordView(std::span<Byte> bytes, const Geometry& g) : bytes_(bytes), g_(&g) {}
    // A view of a mutable record converts to a view of a constant one.
    template <class Other>
    requires(std::is_const_v<Byte> && !std::is_const_v<Other>)
        BasicRecordView(const BasicRecordView<Other>& other)
        : bytes_(other.bytes()), g_(&other.geometry()) {}

    std::span<Byte> bytes() const { return bytes_; }
    const Geometry& geometry() const { return *g_; }

    int text_length() const { return bytes_[record_offset::text_length]; }
    // The column of the last non-blank character (column 0 on a blank line).
    TextColumn text_end() const { return TextColumn{text_length()}; }
    SpecialLineType type() const {
        return static_cast<SpecialLineType>(bytes_[record_offset::line_type]);
    }
    bool is_special() const { return type() != SpecialLineType::text; }
    int marker_count() const { return bytes_[record_offset::marker_count]; }
    PrinterMarker marker(int slot) const {  // slot from 0
        return {bytes_[marker_offset(slot)], bytes_[marker_offset(slot) + 1]};
    }
    std::uint8_t page_kind() const { return bytes_[record_offset::marker_count]; }
    std::uint16_t page_number() const {
        return static_cast<std::uint16_t>(bytes_[record_offset::markers] |
                                          (bytes_[record_offset::markers + 1] << 8));
    }
    // The text field (text_capacity columns); column c is text()[c - 1].
    std::span<Byte> text() const {
        return bytes_.subspan(static_cast<std::size_t>(g_->header_size),
                              static_cast<std::size_t>(g_->text_capacity));
    }
    Byte& at(TextColumn column) const {
        return bytes_[static_cast<std::size_t>(g_->header_size + column.value - 1)];
    }
    std::string_view text_view() const {
        auto t = text();
        return {reinterpret_cast<const char*>(t.data()), static_cast<std::size_t>(text_length())};
    }

    // Mutators (only on views of mutable records).
    void set_text_length(int n) const requires(!std::is_const_v<Byte>) {
        bytes_[record_offset::text_length] = static_cast<std::uint8_t>(n);
    }
    void set_type(SpecialLineType t) const requires(!std::is_const_v<Byte>) {
        bytes_[record_offset::line_type] = static_cast<std::uint8_t>(t);
    }
    void set_marker_count(int n) const requires(!std::is_const_v<Byte>) {
        bytes_[record_offset::marker_count] = static_cast<std::uint8_t>(n);
    }
    void set_marker(int slot, PrinterMarker m) const requires(!std::is_const_v<Byte>) {
        bytes_[marker_offset(slot)] = m.column;
        bytes_[marker_offset(slot) + 1] = m.code;
    }
    void set_page(std::uint8_t kind, std::uint16_t number) const requires(!std::is_const_v<Byte>) {
        bytes_[record_offset::marker_count] = kind;
        bytes_[record_offset::markers] = static_cast<std::uint8_t>(number & 0xFF);
        bytes_[record_offset::markers + 1] = static_cast<std::uint8_t>(number >> 8);
    }

  private:
    // Where marker slot `slot` (0 .. markers_per_line - 1) begins.
    static constexpr std::size_t marker_offset(int slot) {
        return static_cast<std::size_t>(record_offset::markers) +
               2 * static_cast<std::size_t>(slot);
    }

    std::span<Byte> bytes_;
    const Geometry* g_;
};

using RecordView = BasicRecordView<std::uint8_t>;
using ConstRecordView = BasicRecordView<const std::uint8_t>;

// Record operations.
void make_blank(RecordView r);
// Header zero except the type (and a new User-Page's kind and reference), picture drawn.
void make_special(RecordView r, SpecialLineType type);
// Redraws the picture of a special line from its type (and a User-Page's reference).
void draw_special_picture(RecordView r);
// Scans the text backwards for the last non-blank and stores its column (0 if none).
void recompute_text_length(RecordView r);
// Blanks columns from..to (inclusive), drops the markers in that range.
void erase_columns(RecordView r, TextColumn from, TextColumn to);
// Appends a marker in the next free slot; false when the slots are full.
bool add_marker(RecordView r, PrinterMarker m);
// The "User-Page " text of a User-Page line: "+3", "12", at most four characters.
std::string user_page_reference(ConstRecordView r);

}  // namespace kalmir
