#pragma once
// A few lines of text for the block algorithms' tests, written and read as they look on the
// screen (UTF-8 in the test, PC characters in the records), with the rectangle helpers.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "editor/blocks/block_rect.h"
#include "platform/cp437.h"

namespace kalmir::testing {

struct TextLines {
    Geometry g = Geometry::make(100, 6);
    LineArea area{g, 4096};

    TextLines(std::initializer_list<std::string_view> rows) {
        for (std::string_view row : rows)
            append(row);
    }
    void append(std::string_view shown) {
        const RecordIndex at = area.end();
        area.insert_blank(at);
        set(area.size() - 1, shown);
    }
    void set(std::size_t i, std::string_view shown) {
        RecordView r = area[RecordIndex{i}];
        make_blank(r);
        const std::string bytes = platform::utf8_to_cp437(shown);
        for (std::size_t k = 0; k < bytes.size(); ++k)
            char_at(r, static_cast<int>(k) + 1) = static_cast<std::uint8_t>(bytes[k]);
        recompute_text_length(r);
    }
    RecordView line(std::size_t i) { return area[RecordIndex{i}]; }
    // Line i as it looks, up to its text length.
    std::string shown(std::size_t i) const {
        return platform::cp437_to_utf8(area[RecordIndex{i}].text_view());
    }
    std::vector<std::string> picture() const {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < area.size(); ++i)
            rows.push_back(shown(i));
        return rows;
    }
    // Lines first..first+count-1, columns left..left+width-1.
    BlockRect block(std::size_t first, std::size_t count, int left, int width) const {
        return {RecordIndex{first}, count, text_column(left), width};
    }
    BlockRect whole_lines(std::size_t first, std::size_t count) const {
        return BlockRect::whole_lines(RecordIndex{first}, count, g);
    }
};

using Picture = std::vector<std::string>;

}  // namespace kalmir::testing
