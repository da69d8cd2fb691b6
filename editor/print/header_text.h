#pragma once
// Header and footer texts as the printer uses them: CR LF lines in which 0xFE c n stands for
// n copies of character c and "%" for the page number, at most 297 bytes, stored followed
// by the end mark. HeaderCursor walks such a text item by item; pack_definition turns the
// lines of a header or footer definition into that form, unpack_definition back into lines.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalmir {

inline constexpr std::size_t header_text_limit = 297;
inline constexpr std::uint8_t run_prefix = 0xFE;
inline constexpr std::uint8_t page_number_sign = '%';

class HeaderText {
  public:
    HeaderText() = default;
    // A text in the stored form, without its end mark.
    explicit HeaderText(std::vector<std::uint8_t> bytes);
    // A stored text: the bytes up to its end mark (or the whole field when it has none).
    static HeaderText from_stored(std::span<const std::uint8_t> field);
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    // The lines of the text: the height of the header or footer area.
    int line_count() const { return lines_; }

  private:
    std::vector<std::uint8_t> bytes_;
    int lines_ = 0;
};

enum class HeaderItem {
    character,    // `value` is the character (each character of a run on its own)
    page_number,  // "%"
    marker,       // `value` is the printer code
    line_end,     // CR (LF)
    end,          // the end of the text
};

class HeaderCursor {
  public:
    explicit HeaderCursor(std::span<const std::uint8_t> text) : text_(text) {}
    struct Item {
        HeaderItem kind = HeaderItem::end;
        std::uint8_t value = 0;
    };
    // The next item, without taking it.
    Item peek() const;
    Item next();

  private:
    struct Decoded {
        Item item;
        int count = 1;  // characters of a run (maybe none)
        std::size_t after = 0;
    };
    Decoded decode(std::size_t at) const;

    std::span<const std::uint8_t> text_;
    std::size_t at_ = 0;
    int run_left_ = 0;  // characters still to come from the run being expanded
    std::uint8_t run_char_ = 0;
};

// The stored form of definition lines (text bytes, printer markers as 0xFF code, each line
// ending CR LF): runs of five or more equal characters become 0xFE c n; so do the bytes
// 0xFE and 0x00 themselves, which would otherwise read as a run or the end mark. Nothing
// when the result does not fit in 297 bytes.
std::optional<HeaderText> pack_definition(std::span<const std::uint8_t> lines);

// The definition lines of a stored text: every 0xFE c n written out as n characters c
// (a run cut off by the end of the text is dropped); markers and line ends as they are.
std::vector<std::uint8_t> unpack_definition(std::span<const std::uint8_t> text);

}  // namespace kalmir
