#pragma once
// Lines for the reformat and wrap tests, written as readable strings: `{n}` is printer marker
// n before the next character (at the end of a line: after the last one), `~` a hard space,
// '`' a soft period, `%` an indent placeholder; "<Begin NO Reformat>" and the like are
// special lines. A Doc is one file (Start, the lines, End) in a LineArea.
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/format/format_host.h"
#include "editor/format/paragraph.h"
#include "editor/text/line_area.h"

namespace kalmir::testing {

// Margins given by column numbers.
inline MarginSettings margins_at(int left, int right, int indent = 0, int capacity = 111) {
    return MarginSettings::make(TextColumn{left}, TextColumn{right}, TextColumn{indent}, capacity);
}

inline std::uint8_t byte_of(char c) {
    switch (c) {
        case '~':
            return 0x16;
        case '`':
            return 0xFA;
        case '%':
            return 0xB1;
        default:
            return static_cast<std::uint8_t>(c);
    }
}

inline char char_of(std::uint8_t b) {
    switch (b) {
        case 0x16:
            return '~';
        case 0xFA:
            return '`';
        case 0xB1:
            return '%';
        default:
            return static_cast<char>(b);
    }
}

// Writes a described line into a record.
inline void put_line(RecordView r, const std::string& described) {
    make_blank(r);
    if (described.size() > 2 && described.front() == '<' && described.back() == '>') {
        std::string name = described.substr(1, described.size() - 2);
        for (int t = 1; t < special_line_type_count; ++t) {
            if (special_line_name(static_cast<SpecialLineType>(t)) == name) {
                make_special(r, static_cast<SpecialLineType>(t));
                return;
            }
        }
    }
    int column = 1;
    for (std::size_t i = 0; i < described.size(); ++i) {
        if (described[i] == '{') {
            std::size_t close = described.find('}', i);
            int code = std::stoi(described.substr(i + 1, close - i - 1));
            add_marker(r, {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(code)});
            i = close;
            continue;
        }
        r.at(TextColumn{column++}) = byte_of(described[i]);
    }
    recompute_text_length(r);
}

// The described form of a record (trailing blanks left out, markers in place).
inline std::string describe_line(ConstRecordView r) {
    if (r.is_special()) return "<" + std::string(special_line_name(r.type())) + ">";
    int end = r.text_length();
    for (int k = 0; k < r.marker_count(); ++k)
        end = std::max(end, r.marker(k).column - 1);
    std::string out;
    for (int c = 1; c <= end + 1; ++c) {
        for (int k = 0; k < r.marker_count(); ++k)
            if (r.marker(k).column == c) out += "{" + std::to_string(r.marker(k).code) + "}";
        if (c <= end) out += char_of(r.at(TextColumn{c}));
    }
    return out;
}

class Doc {
  public:
    explicit Doc(const std::vector<std::string>& lines, Geometry g = Geometry::make(100, 6))
        : area(g, lines.size() + 1000) {
        area.insert_blank(RecordIndex{0}, lines.size() + 2);
        make_special(area[RecordIndex{0}], SpecialLineType::start);
        for (std::size_t i = 0; i < lines.size(); ++i)
            put_line(area[RecordIndex{i + 1}], lines[i]);
        make_special(area[RecordIndex{lines.size() + 1}], SpecialLineType::end);
        file = {RecordIndex{0}, RecordIndex{lines.size() + 1}};
    }
    // Line n of the text, from 1.
    static RecordIndex line(int n) { return RecordIndex{static_cast<std::size_t>(n)}; }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (RecordIndex i = file.start + 1; i < file.end; ++i)
            out.push_back(describe_line(area[i]));
        return out;
    }

    LineArea area;
    FileSpan file;
};

// The test name of a table case: its `name` with every other character than a letter or
// digit made an underscore.
inline constexpr auto case_name = [](const auto& case_info) {
    std::string n = case_info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
};

// A FormatHost over a Doc: inserts lines, keeps the file's end, records what was asked.
class DocHost : public FormatHost {
  public:
    explicit DocHost(Doc& doc) : doc_(doc) {}
    void save_line(RecordIndex line) override { saved.push_back(describe_line(doc_.area[line])); }
    RecordIndex insert_line_below(RecordIndex line) override {
        doc_.area.insert_blank(line + 1);
        doc_.file.end += 1;
        return line + 1;
    }
    void claim_room(std::size_t records) override {
        claimed = records;
        if (records > room) throw std::length_error("no room");
    }
    void lines_replaced(RecordIndex, std::ptrdiff_t delta) override { doc_.file.end += delta; }

    std::vector<std::string> saved;
    std::size_t claimed = 0;
    std::size_t room = 1000;

  private:
    Doc& doc_;
};

}  // namespace kalmir::testing
