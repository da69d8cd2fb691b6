// Evaluating a selection formula: the postfix tokens run over a value stack.
#include "labels/formula_eval.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace marquet {
namespace {

constexpr std::size_t number_chars = 26;

int upper(unsigned char c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// The prefix rule: p against s from their first characters.
int compare_prefix(std::string_view s, std::string_view p) {
    // Only p's length is compared, so SMITHSON matches SMITH, and _ on either side matches any
    // character. Past the end of s the 0 sorts below every character of p, so SMI comes before
    // SMITH.
    for (std::size_t i = 0; i < p.size(); ++i) {
        int pc = upper(static_cast<unsigned char>(p[i]));
        int sc = i < s.size() ? upper(static_cast<unsigned char>(s[i])) : 0;
        if (pc == '_' || sc == '_') continue;
        if (pc != sc) return sc - pc;
    }
    return 0;
}

// The digit of a letter in the sound-alike code; 0 for anything else.
char sound_digit(char upper_letter) {
    // Looked up by the letter's offset from A, so it takes only A to Z.
    static constexpr std::string_view digits = "01230120022455012623010202";
    return digits[static_cast<std::size_t>(upper_letter - 'A')];
}

bool is_letter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool logic_value(const FormulaValue& v, bool numeric) {
    // A text value is true only when it begins with 1, the same test formula_matches makes on the
    // result; a numeric value is true when it is not zero.
    if (numeric) return lenient_number(v.view()) != 0.0;
    return !v.view().empty() && v.view().front() == '1';
}

}  // namespace

bool comparison_holds(FormulaOp op, int order) {
    switch (op) {
        case FormulaOp::equal:
            return order == 0;
        case FormulaOp::not_equal:
            return order != 0;
        case FormulaOp::less:
            return order < 0;
        case FormulaOp::greater:
            return order > 0;
        case FormulaOp::less_equal:
            return order <= 0;
        case FormulaOp::greater_equal:
            return order >= 0;
        default:
            return false;
    }
}

namespace {

double arithmetic(FormulaOp op, double a, double b) {
    switch (op) {
        case FormulaOp::add:
            return a + b;
        case FormulaOp::subtract:
            return a - b;
        case FormulaOp::multiply:
            return a * b;
        case FormulaOp::divide:
            // Division and remainder by zero give 0.
            return b == 0.0 ? 0.0 : a / b;
        case FormulaOp::remainder:
            return b == 0.0 ? 0.0 : std::fmod(a, b);
        case FormulaOp::power:
            return std::pow(a, b);
        default:
            return 0.0;
    }
}

}  // namespace

FormulaValue FormulaValue::number(double value) {
    FormulaValue v;
    v.owned_ = true;
    v.number_ = true;
    // snprintf returns the length it would have written, so the size is capped at 31, and a
    // negative return gives an empty text.
    int n = std::snprintf(v.own_.data(), v.own_.size(), "%.7g", value);
    v.own_size_ = static_cast<std::uint8_t>(n < 0 ? 0 : std::min<int>(n, 31));
    return v;
}

double lenient_number(std::string_view text) {
    std::array<char, number_chars> buffer{};
    std::size_t n = 0;
    auto last = text.find_last_not_of(' ');
    bool negative = false;
    // Up to 26 digits, points and exponent letters are kept; /, : and _ become points, and every
    // other character is dropped. 12/31 gives 12.31, and 1,234 gives 1234.
    for (std::size_t i = 0; i < text.size() && n < number_chars; ++i) {
        char c = text[i];
        if ((c >= '0' && c <= '9') || c == '.' || c == 'E' || c == 'e') {
            buffer[n++] = c;
        } else if (c == '/' || c == ':' || c == '_') {
            buffer[n++] = '.';
        } else if (c == '-') {
            // A - before anything kept is the sign. A - that is the last non-blank character makes
            // the value negative (5- gives -5). One in the middle becomes a point.
            if (n == 0)
                buffer[n++] = '-';
            else if (i == last)
                negative = true;
            else
                buffer[n++] = '.';
        }
    }
    double value = 0.0;
    // from_chars reads the longest number at the front and leaves value at 0.0 when there is none,
    // so 1/2/3 (kept as 1.2.3) gives 1.2, and an empty text gives 0.
    std::from_chars(buffer.data(), buffer.data() + n, value);
    return negative && value > 0.0 ? -value : value;
}

std::array<char, 4> sound_code(std::string_view text) {
    std::array<char, 4> code = {'X', '0', '0', '0'};
    if (text.empty()) return code;
    char first = static_cast<char>(upper(static_cast<unsigned char>(text[0])));
    // The first position takes the first letter's digit, or the character itself when it is not a
    // letter.
    code[0] = is_letter(first) ? sound_digit(first) : first;
    char previous = '0';
    std::size_t at = 1;
    for (std::size_t i = 1; i < text.size() && at < code.size(); ++i) {
        char c = static_cast<char>(upper(static_cast<unsigned char>(text[i])));
        // Spaces, apostrophes and hyphens are passed over; any other non-letter ends the code, and
        // positions not filled stay 0.
        if (c == ' ' || c == '\'' || c == '-') continue;
        if (!is_letter(c)) break;
        char digit = sound_digit(c);
        // A digit is added only when it differs from the one before it, which starts as 0, so
        // neighbouring letters with the same digit add it once.
        if (digit != previous) {
            code[at++] = digit;
            previous = digit;
        }
    }
    return code;
}

int compare_formula_texts(std::string_view s, std::string_view p) {
    // With ~, the rest is sought at every position of s, the end included, under the prefix rule:
    // ~TON matches HOUSTON at its fifth character. The result is only 0 (found) or 1.
    if (!p.empty() && p.front() == '~') {
        std::string_view rest = p.substr(1);
        for (std::size_t at = 0; at <= s.size(); ++at) {
            if (compare_prefix(s.substr(at), rest) == 0) return 0;
        }
        return 1;
    }
    // With ?, the four-character sound codes are compared as texts.
    if (!p.empty() && p.front() == '?') {
        auto a = sound_code(s);
        auto b = sound_code(p.substr(1));
        return std::string_view(a.data(), a.size()).compare(std::string_view(b.data(), b.size()));
    }
    return compare_prefix(s, p);
}

FormulaValue apply_operator(FormulaOp op, const FormulaValue& left, const FormulaValue& right) {
    // A number on either side makes the whole operation numeric, including the truth tests of &
    // and |.
    const bool numeric = left.is_number() || right.is_number();
    switch (op) {
        case FormulaOp::and_op:
            return FormulaValue::truth(logic_value(left, numeric) && logic_value(right, numeric));
        case FormulaOp::or_op:
            return FormulaValue::truth(logic_value(left, numeric) || logic_value(right, numeric));
        case FormulaOp::equal:
        case FormulaOp::not_equal:
        case FormulaOp::less:
        case FormulaOp::greater:
        case FormulaOp::less_equal:
        case FormulaOp::greater_equal: {
            int order;
            if (numeric) {
                double a = lenient_number(left.view());
                double b = lenient_number(right.view());
                order = a < b ? -1 : a > b ? 1 : 0;
            } else {
                order = compare_formula_texts(left.view(), right.view());
            }
            return FormulaValue::truth(comparison_holds(op, order));
        }
        default:
            return FormulaValue::number(
                arithmetic(op, lenient_number(left.view()), lenient_number(right.view())));
    }
}

FormulaValue evaluate(const CompiledFormula& formula, const FieldValues& fields) {
    std::array<FormulaValue, formula_limits::value_stack> stack;
    std::size_t depth = 0;
    for (const auto& t : formula.postfix) {
        switch (t.kind) {
            case FormulaToken::Kind::field:
                if (depth < stack.size())
                    stack[depth++] = FormulaValue::text(fields.value_of(t.field), t.numeric);
                break;
            case FormulaToken::Kind::constant:
                if (depth < stack.size()) stack[depth++] = FormulaValue::text(t.text);
                break;
            case FormulaToken::Kind::op:
                if (depth < 2) return FormulaValue::truth(false);
                stack[depth - 2] = apply_operator(t.op, stack[depth - 2], stack[depth - 1]);
                --depth;
                break;
        }
    }
    // Anything other than exactly one value left counts as false.
    return depth == 1 ? stack[0] : FormulaValue::truth(false);
}

bool formula_matches(const CompiledFormula& formula, const FieldValues& fields) {
    FormulaValue result = evaluate(formula, fields);
    return !result.view().empty() && result.view().front() == '1';
}

}  // namespace marquet
