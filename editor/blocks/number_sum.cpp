/*
 * Reads one number per line from a rectangle's columns, sums them in a decimal accumulator, and
 * formats and places the sum. read_line_number trims blanks and accepts a money sign before or
 * after a sign character. It then classifies the rest as a number, improper or too long.
 * add_numbers skips empty and improper lines and stops when a number is too long or the sum
 * overflows. It gathers the style of the numbers it adds and aligns the sum under the last of
 * them. write_sum writes the text from the chosen column.
 */
#include "editor/blocks/number_sum.h"

#include <algorithm>
#include <optional>

#include "editor/blocks/decimal_accumulator.h"

namespace kalmir {

LineNumber read_line_number(ConstRecordView line, const BlockRect& rect, SumCharacters chars) {
    LineNumber n;
    const ColumnRange cols = columns_of(rect, line.geometry());
    // Empty columns or a special line give kind nothing.
    if (cols.empty() || line.is_special()) return n;
    int last = cols.to;
    // `last` ends on the last non-blank column, so trailing blanks never count.
    while (last >= cols.from && char_at(line, last) == ' ')
        --last;
    int c = cols.from;
    const auto skip_blanks = [&] {
        while (c <= last && char_at(line, c) == ' ')
            ++c;
    };
    skip_blanks();
    if (c > last) return n;
    n.last_column = text_column(last);
    const auto take_money = [&] {
        // At most one money sign is taken: "$-$5" reaches the second `$` in the digit loop and is
        // improper.
        if (!n.money && c <= last && char_at(line, c) == chars.money) {
            n.money = true;
            ++c;
            skip_blanks();
        }
    };
    take_money();
    if (c <= last) {
        const std::uint8_t sign = char_at(line, c);
        if (sign == '+' || sign == '-' || sign == '<') {
            n.negative = sign != '+';
            n.brackets = sign == '<';
            ++c;
            take_money();  // the form the sum itself is written in: -$12, <$12>
        }
    }
    if (c > last) return n;
    // The length counts every remaining character, separators and a closing bracket included.
    if (last - c + 1 > max_number_characters) {
        n.kind = LineNumber::Kind::too_long;
        return n;
    }
    n.kind = LineNumber::Kind::number;
    for (; c <= last; ++c) {
        const std::uint8_t ch = char_at(line, c);
        // `>` closes a bracketed number only as its last character; anywhere else it makes the
        // number improper. A `<` without one is still accepted.
        if (n.brackets && ch == '>' && c == last) break;
        // Only the first decimal separator counts; a later one is taken as a thousands separator
        // if it matches that character, and is improper otherwise.
        if (ch == chars.decimal && !n.has_decimal) {
            n.has_decimal = true;
            n.decimal_column = text_column(c);
        } else if (ch == chars.thousands) {
            // Thousands separators are skipped wherever they stand and only set the style.
            n.thousands = true;
        } else if (ch >= '0' && ch <= '9') {
            n.digits += static_cast<char>(ch);
            if (n.has_decimal) ++n.decimals;
        } else {
            n.kind = LineNumber::Kind::improper;
            return n;
        }
    }
    return n;
}

namespace {

// How the sum is written: the style collected from the numbers added.
struct SumStyle {
    bool brackets = false;
    bool money = false;
    bool thousands = false;
    bool decimal = false;
};

// The sum as written, and the offset of the last digit of its whole part.
struct FormattedSum {
    std::string text;
    int whole_end = 0;
};

FormattedSum format_sum(const DecimalAccumulator& acc, SumStyle style, SumCharacters chars) {
    const std::string digits = acc.magnitude();
    // magnitude gives at least scale + 1 digits, so whole_count is at least 1.
    const std::size_t whole_count = digits.size() - static_cast<std::size_t>(acc.scale());
    FormattedSum sum;
    std::string& text = sum.text;
    const bool negative = acc.negative();
    if (negative) text += style.brackets ? '<' : '-';
    if (style.money) text += static_cast<char>(chars.money);
    for (std::size_t i = 0; i < whole_count; ++i) {
        // A separator goes before each group of three counted from the right: 1234567 gives
        // 1,234,567.
        if (style.thousands && i > 0 && (whole_count - i) % 3 == 0)
            text += static_cast<char>(chars.thousands);
        text += digits[i];
    }
    // The index counts the sign and the money character, so alignment works on the text as
    // written.
    sum.whole_end = static_cast<int>(text.size()) - 1;
    // With scale 0, as when only "5." was added, this writes a bare separator.
    if (style.decimal) {
        text += static_cast<char>(chars.decimal);
        text += digits.substr(whole_count);
    }
    if (negative && style.brackets) text += '>';
    return sum;
}

}  // namespace

SumResult add_numbers(const LineArea& lines, const BlockRect& rect, SumCharacters chars) {
    SumResult result;
    DecimalAccumulator acc;
    SumStyle style;
    std::optional<LineNumber> anchor;  // the last line that held a number
    for (std::size_t i = 0; i < rect.lines; ++i) {
        LineNumber n = read_line_number(lines[rect.line(i)], rect, chars);
        switch (n.kind) {
            case LineNumber::Kind::nothing:
                continue;
            // Improper lines are reported but do not stop the sum.
            case LineNumber::Kind::improper:
                result.improper_character = true;
                continue;
            case LineNumber::Kind::too_long:
                result.status = SumStatus::too_many_characters;
                return result;
            case LineNumber::Kind::number:
                break;
        }
        // An overflowing sum gives up with the same status as a number that is too long.
        if (!acc.add(n.digits, n.decimals, n.negative)) {
            result.status = SumStatus::too_many_characters;
            return result;
        }
        style.brackets = style.brackets || n.brackets;
        style.money = style.money || n.money;
        style.thousands = style.thousands || n.thousands;
        style.decimal = style.decimal || n.has_decimal;
        anchor = std::move(n);
    }
    const FormattedSum sum = format_sum(acc, style, chars);
    result.text = sum.text;

    // The sum's decimal separator goes under the anchor's; without one there, the sum's whole
    // part ends under the anchor's last character.
    int start = column_number(rect.left);
    if (anchor && anchor->has_decimal)
        start = column_number(anchor->decimal_column) - (sum.whole_end + 1);
    else if (anchor)
        start = column_number(anchor->last_column) - sum.whole_end;
    const auto len = static_cast<int>(result.text.size());
    // The start is pulled left so the whole text fits, but never before column 1; a text longer
    // than the line starts at 1 and write_sum cuts it.
    start = std::min(start, lines.geometry().text_capacity - len + 1);
    result.column = text_column(std::max(start, 1));
    return result;
}

void write_sum(RecordView line, const SumResult& sum) {
    const int cap = line.geometry().text_capacity;
    int c = column_number(sum.column);
    for (char ch : sum.text) {
        // Characters past the text capacity are dropped.
        if (c > cap) break;
        char_at(line, c++) = static_cast<std::uint8_t>(ch);
    }
    recompute_text_length(line);
}

}  // namespace kalmir
