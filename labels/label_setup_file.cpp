/*
 * Turns a LabelSetup into the .LBL byte image and back. label_setup_bytes drives ByteWriter
 * through the layout, the sheet, six strings, the outside text, two letters and, for a FOLIARK
 * source only, the record selection. parse reads the same fields in the same order with
 * ByteReader, so the two sequences must change together. Every read checks its count, length or
 * range and throws Damaged at the first bad byte. read_label_setup parses into a copy and catches
 * that throw, so the caller's setup is replaced only after a complete, valid read.
 */
#include "labels/label_setup_file.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace marquet {
namespace {

namespace lim = setup_limits;

class ByteWriter {
  public:
    void byte(char b) { out_.push_back(static_cast<std::uint8_t>(b)); }
    void word(int value) {
        auto v = static_cast<std::uint16_t>(value);
        out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out_.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void string(std::string_view text, std::size_t max) {
        // The text stops at its first NUL or after max characters, whichever comes first; with no
        // NUL, find gives npos and max wins. For example, "ABC" is written as 04 00 41 42 43 00.
        text = text.substr(0, std::min(max, text.find('\0')));
        word(static_cast<int>(text.size()) + 1);
        out_.insert(out_.end(), text.begin(), text.end());
        out_.push_back(0);
    }
    std::vector<std::uint8_t> take() { return std::move(out_); }

  private:
    std::vector<std::uint8_t> out_;
};

struct Damaged {};

// Reads the image front to back; anything past its end or out of range is damage.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byte() {
        if (pos_ >= bytes_.size()) throw Damaged{};
        return bytes_[pos_++];
    }
    std::int16_t word() {
        std::uint8_t lo = byte();
        std::uint8_t hi = byte();
        // The int16 cast makes 0xFFFF read as -1, which is the row and slot value of a field that
        // is not placed.
        return static_cast<std::int16_t>(lo | (hi << 8));
    }
    int word_in(int low, int high) {
        int v = word();
        if (v < low || v > high) throw Damaged{};
        return v;
    }
    char letter(std::string_view allowed) {
        char c = static_cast<char>(byte());
        // A zero byte passes whatever the allowed letters are, because it is the value of a flag
        // that was never chosen.
        if (c != '\0' && allowed.find(c) == std::string_view::npos) throw Damaged{};
        return c;
    }
    std::string string(std::size_t max) {
        int n = word();
        // The stored length counts the closing NUL, so 0, or a text longer than max, is damage.
        // After that the bytes must all be present, the last one must be NUL, and no NUL may come
        // before it.
        if (n < 1 || static_cast<std::size_t>(n - 1) > max) throw Damaged{};
        auto size = static_cast<std::size_t>(n);
        if (bytes_.size() - pos_ < size) throw Damaged{};
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), size - 1);
        pos_ += size;
        if (bytes_[pos_ - 1] != 0 || text.find('\0') != std::string::npos) throw Damaged{};
        return text;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

constexpr int last_layout_row = static_cast<int>(lim::layout_rows) - 1;
constexpr int last_slot = static_cast<int>(lim::layout_slots) - 1;
constexpr int max_line_shift = 79;
constexpr int max_left_offset = 249;

template <class T>
std::size_t capped(const std::vector<T>& list, std::size_t max) {
    return std::min(list.size(), max);
}

void write_layout(ByteWriter& w, const LabelSetup& s) {
    std::size_t u = capped(s.used_fields, lim::used_fields);
    w.word(static_cast<int>(u));
    for (std::size_t i = 0; i < u; ++i) {
        const auto& f = s.used_fields[i];
        w.word(f.number);
        w.word(f.row);
        w.word(f.slot);
        w.string(f.name, lim::field_name);
    }
    std::size_t t = capped(s.text_entries, lim::layout_entries);
    w.word(static_cast<int>(t));
    for (std::size_t i = 0; i < t; ++i) {
        w.word(s.text_entries[i].row);
        w.word(s.text_entries[i].slot);
        w.string(s.text_entries[i].text, lim::entry_text);
    }
    // Each punctuation entry is followed by the whole array of punctuation characters.
    std::size_t p = capped(s.punct_entries, lim::layout_entries);
    w.word(static_cast<int>(p));
    for (std::size_t i = 0; i < p; ++i) {
        w.word(s.punct_entries[i].row);
        w.word(s.punct_entries[i].slot);
        // With p entries this writes p*p character bytes; read_layout reads exactly the same
        // number.
        for (std::size_t k = 0; k < p; ++k)
            w.byte(s.punct_entries[k].ch);
    }
}

void read_layout(ByteReader& r, LabelSetup& s) {
    // Each count is range-checked before assign, so a damaged count cannot ask for a list larger
    // than the dialogs allow.
    int u = r.word_in(0, static_cast<int>(lim::used_fields));
    s.used_fields.assign(static_cast<std::size_t>(u), {});
    for (auto& f : s.used_fields) {
        f.number = static_cast<std::int16_t>(r.word_in(0, 98));
        f.row = static_cast<std::int16_t>(r.word_in(-1, last_layout_row));
        f.slot = static_cast<std::int16_t>(r.word_in(-1, last_slot));
        f.name = r.string(lim::field_name);
    }
    int t = r.word_in(0, static_cast<int>(lim::layout_entries));
    s.text_entries.assign(static_cast<std::size_t>(t), {});
    for (auto& e : s.text_entries) {
        e.row = static_cast<std::int16_t>(r.word_in(0, last_layout_row));
        e.slot = static_cast<std::int16_t>(r.word_in(0, last_slot));
        e.text = r.string(lim::entry_text);
    }
    int p = r.word_in(0, static_cast<int>(lim::layout_entries));
    s.punct_entries.assign(static_cast<std::size_t>(p), {});
    for (auto& e : s.punct_entries) {
        e.row = static_cast<std::int16_t>(r.word_in(0, last_layout_row));
        e.slot = static_cast<std::int16_t>(r.word_in(0, last_slot));
        // every copy of the character array is the same; the last one read stays
        for (auto& each : s.punct_entries)
            each.ch = static_cast<char>(r.byte());
    }
}

void write_sheet(ByteWriter& w, const LabelSetup& s) {
    for (int v : {s.labels_across, s.labels_down, s.label_pitch_lines, s.label_pitch_cols,
                  s.label_width, s.left_offset, s.source_kind, s.first_row, s.last_row, s.first_col,
                  s.last_col, s.copies}) {
        w.word(v);
    }
    w.byte(s.outside_text_flag);
    w.byte(s.copy_mode);
    w.byte(s.temp_drive);
    w.byte(s.compress_blank_lines);
    // The count word is last_row - first_row, and r + 1 shifts follow it: first_row 2 and last_row
    // 5 write 3 and then four shifts. read_sheet rejects a count that does not match its own rows.
    int r = s.last_row - s.first_row;
    w.word(r);
    for (int i = 0; i <= r; ++i) {
        w.word(i < static_cast<int>(lim::layout_rows) ? s.line_shift[static_cast<std::size_t>(i)]
                                                      : 0);
    }
}

// A value that is 0 (never set) or within its range.
int unset_or(ByteReader& r, int low, int high) {
    // A value may be 0 or lie in low..high. For 6-22, the values 0, 6 and 22 pass, while 3 or 23
    // is damage.
    int v = r.word_in(0, high);
    if (v != 0 && v < low) throw Damaged{};
    return v;
}

void read_sheet(ByteReader& r, LabelSetup& s) {
    auto w16 = [](int v) { return static_cast<std::int16_t>(v); };
    s.labels_across = w16(r.word_in(0, 9));
    s.labels_down = w16(r.word_in(0, 99));
    // Together with the range above, only 0-25 and 99 are accepted.
    if (s.labels_down > 25 && s.labels_down != 99) throw Damaged{};
    s.label_pitch_lines = w16(unset_or(r, 6, 22));
    s.label_pitch_cols = w16(unset_or(r, 10, 78));
    s.label_width = w16(unset_or(r, 10, 75));
    s.left_offset = w16(r.word_in(0, max_left_offset));
    s.source_kind = w16(r.word_in(0, 3));
    s.first_row = w16(r.word_in(0, last_layout_row));
    // The first row is read before the last so the last can be checked against it, which keeps the
    // row count at zero or more.
    s.last_row = w16(r.word_in(s.first_row, last_layout_row));
    s.first_col = w16(r.word_in(0, 75));
    s.last_col = w16(r.word_in(s.first_col, 75));
    s.copies = w16(r.word_in(0, 99));
    s.outside_text_flag = r.letter("YN");
    s.copy_mode = r.letter("SD");
    s.temp_drive = r.letter("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    s.compress_blank_lines = r.letter("YN");
    int rows = s.last_row - s.first_row;
    // The count must match the rows just read, so i stays within 0..21 and inside line_shift.
    if (r.word() != rows) throw Damaged{};
    for (int i = 0; i <= rows; ++i) {
        s.line_shift[static_cast<std::size_t>(i)] = w16(r.word_in(0, max_line_shift));
    }
}

void write_selection(ByteWriter& w, const LabelSetup& s) {
    w.byte(s.selection_mode);
    // A complex formula replaces the simple field list in the image; the file holds only one of
    // the two.
    if (s.selection_mode == 'C') {
        w.string(s.complex_formula, lim::complex_formula);
        return;
    }
    std::size_t n = capped(s.simple_fields, lim::simple_fields);
    w.word(static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i)
        w.word(s.simple_fields[i].number);
    // All field numbers come first and then all texts, and read_selection reads them in that
    // order.
    for (std::size_t i = 0; i < n; ++i)
        w.string(s.simple_fields[i].text, lim::simple_text);
}

void read_selection(ByteReader& r, LabelSetup& s) {
    s.selection_mode = r.letter("ASC");
    if (s.selection_mode == 'C') {
        s.complex_formula = r.string(lim::complex_formula);
        return;
    }
    int n = r.word_in(0, static_cast<int>(lim::simple_fields));
    s.simple_fields.assign(static_cast<std::size_t>(n), {});
    for (auto& f : s.simple_fields) {
        f.number = static_cast<std::int16_t>(r.word_in(0, lim::database_fields - 1));
    }
    for (auto& f : s.simple_fields)
        f.text = r.string(lim::simple_text);
}

void parse(ByteReader& r, LabelSetup& s) {
    // The mark is checked before anything else, so a file of another kind fails at its first byte.
    if (r.byte() != label_setup_mark) throw Damaged{};
    read_layout(r, s);
    read_sheet(r, s);
    s.source_name = r.string(lim::source_name);
    s.data_dir = r.string(lim::directory);
    s.output_file = r.string(lim::output_file);
    s.setup_dir = r.string(lim::directory);
    s.setup_name = r.string(lim::setup_name);
    s.printer_setup_codes = r.string(lim::printer_codes);
    // The 25 outside lines are stored only when the flag is 'Y'; otherwise outside_text keeps
    // whatever values it already had.
    if (s.outside_text_flag == 'Y') {
        for (auto& line : s.outside_text)
            line = r.string(lim::outside_line);
    }
    s.placement_mode = r.letter("AC");
    s.output_kind = r.letter("PF");
    // For other source kinds nothing more is read, and the selection fields keep the values the
    // setup had before the read.
    if (s.source_kind == static_cast<int>(SourceKind::foliark)) read_selection(r, s);
}

}  // namespace

std::vector<std::uint8_t> label_setup_bytes(const LabelSetup& s) {
    ByteWriter w;
    w.byte(static_cast<char>(label_setup_mark));
    write_layout(w, s);
    write_sheet(w, s);
    w.string(s.source_name, lim::source_name);
    w.string(s.data_dir, lim::directory);
    w.string(s.output_file, lim::output_file);
    w.string(s.setup_dir, lim::directory);
    w.string(s.setup_name, lim::setup_name);
    w.string(s.printer_setup_codes, lim::printer_codes);
    if (s.outside_text_flag == 'Y') {
        for (const auto& line : s.outside_text)
            w.string(line, lim::outside_line);
    }
    w.byte(s.placement_mode);
    w.byte(s.output_kind);
    if (s.source_kind == static_cast<int>(SourceKind::foliark)) write_selection(w, s);
    return w.take();
}

int read_label_setup(std::span<const std::uint8_t> bytes, LabelSetup& setup) {
    // Parsing works on a copy, so a Damaged throw part way through leaves the caller's setup
    // unchanged.
    LabelSetup loaded = setup;
    try {
        ByteReader reader(bytes);
        parse(reader, loaded);
    } catch (const Damaged&) {
        return -1;
    }
    setup = std::move(loaded);
    return 0;
}

int read_label_setup_file(platform::DosFile& file, LabelSetup& setup) {
    // One byte more than the limit is requested, so a file past the limit fills
    // label_setup_file_max + 1 bytes and is rejected.
    std::vector<std::uint8_t> bytes(label_setup_file_max + 1);
    auto got = file.read(bytes);
    if (!got || got.value > label_setup_file_max) return -1;
    bytes.resize(got.value);
    return read_label_setup(bytes, setup);
}

platform::DosError write_label_setup_file(platform::DosFile& file, const LabelSetup& setup) {
    auto bytes = label_setup_bytes(setup);
    auto written = file.write(bytes);
    if (!written) return written.error;
    // The file is closed only after a full write, and the close result becomes the result of the
    // save.
    return file.close();
}

}  // namespace marquet
