#pragma once
// Evaluating a compiled selection formula on one record: values, the text comparison with
// its "~" embedded match and "?" sound-alike match, numbers read leniently from texts, and
// the operators.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "labels/formula.h"

namespace marquet {

// A value on the evaluation stack: a text, or a number (the value of a numeric field, or
// the result of arithmetic) held as its text.
class FormulaValue {
  public:
    // Texts seen, not copied: they must outlive the evaluation (the record, the formula).
    static FormulaValue text(std::string_view text, bool number = false) {
        FormulaValue v;
        v.external_ = text;
        v.number_ = number;
        return v;
    }
    static FormulaValue truth(bool yes) { return text(yes ? "1" : "0"); }
    // Written with seven significant digits.
    static FormulaValue number(double value);

    bool is_number() const { return number_; }
    std::string_view view() const {
        return owned_ ? std::string_view(own_.data(), own_size_) : external_;
    }

  private:
    std::string_view external_;
    std::array<char, 32> own_{};
    std::uint8_t own_size_ = 0;
    bool owned_ = false;
    bool number_ = false;
};

// The field values of the record being tested (each its full length, trailing spaces kept).
class FieldValues {
  public:
    virtual ~FieldValues() = default;
    virtual std::string_view value_of(int field) const = 0;
};

// A number read from a text: characters other than digits, ".", "E", "e", "-", "/", ":"
// and "_" are passed over; "/", ":" and "_" count as "."; "-" is a minus sign first, a
// "." elsewhere, and makes the number negative at the very end. At most 26 characters.
double lenient_number(std::string_view text);

// The four-character sound-alike code ("SMITH" and "SMYTH" give 2503).
std::array<char, 4> sound_code(std::string_view text);

// Compares a value s with a pattern p: the sign of the result orders s against p. A
// pattern "~rest" is equal when rest matches s at any position, else greater; "?rest"
// compares the sound-alike codes; otherwise p's characters are matched against s's in
// turn without regard to case, "_" in either matching any character, and s equals p
// when p runs out first (equal means "begins with").
int compare_formula_texts(std::string_view s, std::string_view p);

// Whether a comparison operator holds for an order (negative: left before right).
bool comparison_holds(FormulaOp op, int order);

// The result of an operator on two values.
FormulaValue apply_operator(FormulaOp op, const FormulaValue& left, const FormulaValue& right);

// Evaluates a formula that compiled without error.
FormulaValue evaluate(const CompiledFormula& formula, const FieldValues& fields);
// The record matches when the result's first character is "1".
bool formula_matches(const CompiledFormula& formula, const FieldValues& fields);

}  // namespace marquet
