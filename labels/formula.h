#pragma once
// The selection formula language of the label program: a formula such as
// LASTNAME = "SMITH" & CITY = "~TON" compiled into postfix tokens. Evaluating them is
// formula_eval.h's; the cheap test on index prefixes is formula_pretest.h's.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marquet {

// Operators, by the character that stands for them inside a compiled formula ("<=" and
// ">=" are kept as "{" and "}", "!=" as "!").
enum class FormulaOp : char {
    and_op = '&',
    or_op = '|',
    equal = '=',
    not_equal = '!',
    less = '<',
    greater = '>',
    less_equal = '{',
    greater_equal = '}',
    add = '+',
    subtract = '-',
    multiply = '*',
    divide = '/',
    remainder = '%',
    power = '^',
};

struct FormulaToken {
    enum class Kind : std::uint8_t { field, constant, op };
    Kind kind = Kind::constant;
    int field = -1;        // field reference: the field's number from 0
    bool numeric = false;  // field reference: the field's values are numbers
    std::string text;      // constant: its text, a leading "~" or "?" kept
    FormulaOp op = FormulaOp::equal;
};

enum class FormulaError : std::uint8_t {
    none,
    too_long,    // the token store is full
    too_deep,    // more open operators or waiting values than the stacks hold
    incomplete,  // an operator lacks a value, or values lack an operator
};

struct CompiledFormula {
    std::vector<FormulaToken> postfix;
    FormulaError error = FormulaError::none;
    bool has_or = false;  // the formula uses "|"

    bool ok() const { return error == FormulaError::none; }
};

namespace formula_limits {
inline constexpr std::size_t token_store = 800;  // bytes of token texts
inline constexpr std::size_t operator_stack = 40;
inline constexpr std::size_t value_stack = 40;
inline constexpr std::size_t constant = 64;  // characters of a quoted constant
inline constexpr std::size_t name = 12;      // characters a field name is compared over
}  // namespace formula_limits

// The text "@" calls evaluate to.
inline constexpr std::string_view function_call_value = "not implemented";

// A field holds numbers when the last non-blank character of its name's first 12 is "#".
bool is_numeric_field_name(std::string_view name);

// Compiles a formula against the field names of a database. Names that are not field
// names are constants and a ")" without "(" is passed over; what cannot be evaluated
// (see FormulaError) is refused.
CompiledFormula compile_formula(std::string_view text, std::span<const std::string> field_names);

// The message shown for a refused formula.
std::string_view formula_error_message(FormulaError error);

}  // namespace marquet
