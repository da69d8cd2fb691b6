// Compiling a selection formula: tokens read left to right, turned into postfix order
// through an operator stack.
#include "labels/formula.h"

#include <optional>

namespace marquet {
namespace {

// Characters that end a name or a constant; "+" and "-" end one only where an operator
// may follow (not as the sign at its start).
constexpr std::string_view ending_chars = "!%&()*/<=>^{|}";

// A sign at the start of a run belongs to it, so -3 and +5 read as constants, while a later + or -
// ends the run as an operator.
bool ends_run(char c, bool at_start) {
    if (ending_chars.find(c) != std::string_view::npos) return true;
    return !at_start && (c == '+' || c == '-');
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Higher binds tighter. push_operator pops while the stacked operator's precedence is equal or
// higher, so every level, power included, groups left to right: 2^3^2 is (2^3)^2.
int precedence(FormulaOp op) {
    switch (op) {
        case FormulaOp::power:
            return 80;
        case FormulaOp::multiply:
        case FormulaOp::divide:
        case FormulaOp::remainder:
            return 70;
        case FormulaOp::add:
        case FormulaOp::subtract:
            return 60;
        case FormulaOp::less:
        case FormulaOp::greater:
        case FormulaOp::less_equal:
        case FormulaOp::greater_equal:
            return 50;
        case FormulaOp::equal:
        case FormulaOp::not_equal:
            return 40;
        case FormulaOp::and_op:
            return 30;
        case FormulaOp::or_op:
            return 20;
    }
    return 0;
}

std::string_view trimmed_right(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Both compared over 12 characters in upper case, the shorter padded with spaces.
bool same_name(std::string_view typed, std::string_view name) {
    // Characters past the twelfth are never looked at, so two names that agree in their first 12
    // characters match.
    for (std::size_t i = 0; i < formula_limits::name; ++i) {
        char a = i < typed.size() ? upper(typed[i]) : ' ';
        char b = i < name.size() ? upper(name[i]) : ' ';
        if (a != b) return false;
    }
    return true;
}

class Compiler {
  public:
    Compiler(std::string_view text, std::span<const std::string> names)
        : text_(text), names_(names) {}

    CompiledFormula run() {
        // want_value says whether a value comes next (at the start, after an operator or "(") or
        // an operator (after a value or ")"). With LASTNAME and CITY as field names, LASTNAME =
        // "SMITH" & CITY = "~TON" gives LASTNAME SMITH = CITY ~TON = &, because & ranks below =
        // and pops it.
        bool want_value = true;
        while (ok() && skip_spaces()) {
            char c = text_[pos_];
            if (c == '(') {
                ++pos_;
                open();
                want_value = true;
            } else if (c == ')') {
                ++pos_;
                close();
                want_value = false;
            } else if (want_value) {
                value();
                want_value = false;
            } else if (c == '?' || c == '~') {
                // NAME?"SMITH" is short for NAME="?SMITH"
                push_operator(FormulaOp::equal);
                // value() starts at the ? or ~, so the constant keeps it, and want_value stays
                // false for the operator that follows.
                value();
            } else if (auto op = read_operator()) {
                push_operator(*op);
                want_value = true;
            } else if (ending_chars.find(c) != std::string_view::npos) {
                fail(FormulaError::incomplete);  // a lone "!"
            } else {
                value();  // a second value in a row: the count below refuses it
            }
        }
        // Operators left on the stack are emitted top first; a "(" that was never closed is
        // dropped without output.
        while (ok() && !stack_.empty()) {
            if (stack_.back().is_operator) emit_operator(stack_.back().op);
            stack_.pop_back();
        }
        // Balance can only be judged on the finished postfix, so it is checked once here.
        if (ok()) check_values();
        return std::move(out_);
    }

  private:
    struct Stacked {
        bool is_operator = false;  // else an open parenthesis
        FormulaOp op = FormulaOp::equal;
    };

    bool ok() const { return out_.error == FormulaError::none; }
    // Only the first error is recorded; later ones leave it unchanged, and each loop stops at its
    // next ok() test.
    void fail(FormulaError e) {
        if (ok()) out_.error = e;
    }

    bool skip_spaces() {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        return pos_ < text_.size();
    }

    std::optional<FormulaOp> read_operator() {
        char c = text_[pos_];
        // next is '\0' at the end of the text, which matches none of the two-character forms.
        char next = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
        auto one = [this](FormulaOp op) {
            ++pos_;
            return op;
        };
        auto two = [this](FormulaOp op) {
            pos_ += 2;
            return op;
        };
        switch (c) {
            case '&':
                return one(FormulaOp::and_op);
            case '|':
                out_.has_or = true;
                return one(FormulaOp::or_op);
            case '=':
                return one(FormulaOp::equal);
            case '!':
                if (next == '=') return two(FormulaOp::not_equal);
                return std::nullopt;
            case '<':
                return next == '=' ? two(FormulaOp::less_equal) : one(FormulaOp::less);
            case '>':
                return next == '=' ? two(FormulaOp::greater_equal) : one(FormulaOp::greater);
            case '{':
                return one(FormulaOp::less_equal);
            case '}':
                return one(FormulaOp::greater_equal);
            case '+':
                return one(FormulaOp::add);
            case '-':
                return one(FormulaOp::subtract);
            case '*':
                return one(FormulaOp::multiply);
            case '/':
                return one(FormulaOp::divide);
            case '%':
                return one(FormulaOp::remainder);
            case '^':
                return one(FormulaOp::power);
            default:
                return std::nullopt;
        }
    }

    // One value at pos_: a constant, a field reference or a function call.
    void value() {
        char c = text_[pos_];
        if (c == '"') {
            ++pos_;
            constant(quoted('"', '"'));
        } else if (c == '?' || c == '~') {
            ++pos_;
            // ?"SMITH" keeps its quotes out of the constant, as "?SMITH" does
            std::string text(1, c);
            if (pos_ < text_.size() && text_[pos_] == '"') {
                ++pos_;
                text += quoted('"', '"');
            } else {
                // Without quotes, the constant runs to the next double quote or to the next copy
                // of the leading character.
                text += quoted('"', c);
            }
            constant(std::move(text));
        } else if (c == '\'') {
            ++pos_;
            // After an apostrophe the text is a constant even when it spells a field name, and it
            // is never cut short before ?, ~ or a quote.
            constant(std::string(trimmed_right(run_to_operator(true))));
        } else if (c == '@') {
            function_call();
        } else if (c == '[') {
            ++pos_;
            // A bracketed name may hold operator characters or spaces; a missing ] takes the rest
            // of the formula.
            auto end = text_.find(']', pos_);
            auto stop = end == std::string_view::npos ? text_.size() : end;
            std::string_view name = trimmed_right(text_.substr(pos_, stop - pos_));
            pos_ = end == std::string_view::npos ? stop : end + 1;
            name_or_constant(name);
        } else if (ending_chars.find(c) != std::string_view::npos) {
            fail(FormulaError::incomplete);  // an operator where a value belongs
        } else {
            // The run is never empty: pos_ sits on a non-space that no branch above took, and
            // run_to_operator always takes the first character, so the trim keeps at least that
            // one.
            std::string_view run = trimmed_right(run_to_operator(false));
            if (is_digit(run.front()))
                constant(std::string(run));
            else
                name_or_constant(run);
        }
    }

    // The text up to the closing character (or to the other one), which is passed over.
    std::string quoted(char closing, char other) {
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != closing && text_[pos_] != other)
            ++pos_;
        std::string text(text_.substr(start, pos_ - start));
        if (pos_ < text_.size()) ++pos_;
        return text;
    }

    // Characters up to the next operator character. A name stops early before "?", "~" or a
    // double quote, so that NAME?"SMITH" reads as the name and its sound-alike test.
    std::string_view run_to_operator(bool after_apostrophe) {
        std::size_t start = pos_;
        while (pos_ < text_.size() && !ends_run(text_[pos_], pos_ == start)) {
            char c = text_[pos_];
            // The name test is repeated at each ?, ~ or quote, so a run that is not yet a field
            // name goes on through them; NAME?"SMITH" stops after NAME only when NAME is a field.
            if (!after_apostrophe && (c == '?' || c == '~' || c == '"') && pos_ > start &&
                field_named(trimmed_right(text_.substr(start, pos_ - start)))) {
                break;
            }
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

    void function_call() {
        // The name after @ runs to a space or an ending character. A following argument list is
        // skipped by counting parenthesis depth, nested lists included, and the whole call becomes
        // the constant function_call_value.
        ++pos_;
        while (pos_ < text_.size() && !ends_run(text_[pos_], false) && text_[pos_] != ' ')
            ++pos_;
        skip_spaces();
        if (pos_ < text_.size() && text_[pos_] == '(') {
            int depth = 0;
            do {
                if (text_[pos_] == '(') ++depth;
                if (text_[pos_] == ')') --depth;
                ++pos_;
            } while (pos_ < text_.size() && depth > 0);
        }
        constant(std::string(function_call_value));
    }

    std::optional<int> field_named(std::string_view name) const {
        if (name.empty()) return std::nullopt;
        // Fields are searched in order, so when two names match, the first one's number is used.
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (same_name(name, names_[i])) return static_cast<int>(i);
        }
        return std::nullopt;
    }

    void name_or_constant(std::string_view name) {
        if (auto field = field_named(name)) {
            FormulaToken t;
            t.kind = FormulaToken::Kind::field;
            t.field = *field;
            t.numeric = is_numeric_field_name(names_[static_cast<std::size_t>(*field)]);
            emit(std::move(t), 3);
        } else {
            constant(std::string(name));
        }
    }

    void constant(std::string text) {
        // An over-long constant is cut to 64 characters rather than refused.
        if (text.size() > formula_limits::constant) text.resize(formula_limits::constant);
        FormulaToken t;
        t.kind = FormulaToken::Kind::constant;
        // A field reference takes 3 bytes of the store, an operator 2, and a constant its length
        // plus 2, so the constant SMITH takes 7.
        std::size_t bytes = text.size() + 2;
        t.text = std::move(text);
        emit(std::move(t), bytes);
    }

    void emit_operator(FormulaOp op) {
        FormulaToken t;
        t.kind = FormulaToken::Kind::op;
        t.op = op;
        emit(std::move(t), 2);
    }

    // Each token text takes its type character, its text and a closing zero in the store.
    void emit(FormulaToken token, std::size_t store_bytes) {
        store_used_ += store_bytes;
        // store_used_ only grows, so once it passes 800, every later token is refused as well.
        if (store_used_ > formula_limits::token_store) {
            fail(FormulaError::too_long);
            return;
        }
        out_.postfix.push_back(std::move(token));
    }

    void open() {
        stack_.push_back(Stacked{});
        // Each "(" takes a slot of the 40-entry operator stack, just as an operator does.
        if (stack_.size() > formula_limits::operator_stack) fail(FormulaError::too_deep);
    }

    void close() {
        // Looks below the operators for the nearest "(". When there is none, nothing is emitted,
        // and the stacked operators wait for a later ")" or the end.
        std::size_t n = stack_.size();
        while (n > 0 && stack_[n - 1].is_operator)
            --n;
        if (n == 0) return;  // no "(" to close: passed over
        while (stack_.size() > n) {
            emit_operator(stack_.back().op);
            stack_.pop_back();
        }
        stack_.pop_back();
    }

    void push_operator(FormulaOp op) {
        // For A + B * C the * goes on top of +, and the end emits C then * then +; for A * B + C,
        // pushing + first emits *.
        while (!stack_.empty() && stack_.back().is_operator &&
               precedence(stack_.back().op) >= precedence(op)) {
            emit_operator(stack_.back().op);
            stack_.pop_back();
        }
        stack_.push_back(Stacked{true, op});
        if (stack_.size() > formula_limits::operator_stack) fail(FormulaError::too_deep);
    }

    // Every operator finds its two values, the stack never holds more than it can, and
    // one value is left at the end.
    void check_values() {
        // depth counts the values left after each token: a value adds one, and an operator takes
        // two and leaves one. A B = ends at 1; A B alone ends at 2, and in A = the operator finds
        // only one value, so both are incomplete.
        std::size_t depth = 0;
        for (const auto& t : out_.postfix) {
            if (t.kind != FormulaToken::Kind::op) {
                if (++depth > formula_limits::value_stack) return fail(FormulaError::too_deep);
            } else {
                if (depth < 2) return fail(FormulaError::incomplete);
                --depth;
            }
        }
        if (depth != 1) fail(FormulaError::incomplete);
    }

    std::string_view text_;
    std::span<const std::string> names_;
    std::size_t pos_ = 0;
    std::size_t store_used_ = 0;
    std::vector<Stacked> stack_;
    CompiledFormula out_;
};

}  // namespace

bool is_numeric_field_name(std::string_view name) {
    // AMOUNT# and AMOUNT# followed by spaces are numeric; a # after the twelfth character is cut
    // off and does not count.
    name = trimmed_right(name.substr(0, formula_limits::name));
    return !name.empty() && name.back() == '#';
}

CompiledFormula compile_formula(std::string_view text, std::span<const std::string> field_names) {
    return Compiler(text, field_names).run();
}

std::string_view formula_error_message(FormulaError error) {
    switch (error) {
        case FormulaError::none:
            return "";
        case FormulaError::too_long:
        case FormulaError::too_deep:
            return "Formula too long or too deeply nested.  Press a key and shorten it.";
        case FormulaError::incomplete:
            return "Formula incomplete: a value or an operator is missing.  Press a key.";
    }
    return "";
}

}  // namespace marquet
