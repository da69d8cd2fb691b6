#pragma once
// Adding up the numbers of a block (Ctrl A). Each line's block columns may hold one number:
// an optional monetary symbol, a sign (+, -, or the bracket style <12>), digits with
// thousands separators and at most one decimal separator. The sum is written in the style of
// its inputs (separators, money symbol, brackets) on a new line below the block, its decimal
// separator under that of the last line that held a number.
#include <cstdint>
#include <string>

#include "editor/blocks/block_rect.h"

namespace kalmir {

// The three characters of the defaults record that numbers are written with.
struct SumCharacters {
    std::uint8_t decimal = '.';
    std::uint8_t thousands = ',';
    std::uint8_t money = '$';
};

// The longest number a line may hold, counted from after its sign.
inline constexpr int max_number_characters = 33;

// What the block columns of one line hold.
struct LineNumber {
    enum class Kind {
        nothing,   // blank (or a symbol alone): skipped
        number,    // added
        improper,  // a foreign character or a second decimal separator: left out
        too_long,  // more than max_number_characters: the command ends
    };
    Kind kind = Kind::nothing;
    bool negative = false;
    bool brackets = false;   // written <12>
    bool money = false;      // had the monetary symbol
    bool thousands = false;  // had thousands separators
    bool has_decimal = false;
    std::string digits;                          // the digits alone
    int decimals = 0;                            // digits after the decimal separator
    TextColumn decimal_column = text_column(0);  // where the separator stands (0: none)
    TextColumn last_column = text_column(0);     // the last non-blank of the block columns
};

LineNumber read_line_number(ConstRecordView line, const BlockRect& rect, SumCharacters chars);

enum class SumStatus {
    done,
    too_many_characters,  // "Too many characters in entry." (beep); nothing is inserted
};

struct SumResult {
    SumStatus status = SumStatus::done;
    bool improper_character = false;     // "Improper character in string." (lines were left out)
    std::string text;                    // the sum as written, PC bytes
    TextColumn column = text_column(1);  // where the sum starts on the new line
};

// Adds up the numbers of the block (special lines hold none). A sum too large for the
// accumulator ends like a number too long.
SumResult add_numbers(const LineArea& lines, const BlockRect& rect, SumCharacters chars);

// Writes the sum into the (new, blank) line that goes directly below the block.
void write_sum(RecordView line, const SumResult& sum);

}  // namespace kalmir
