// The key test and the index test: the formula evaluated on what the index knows of each
// field, with "maybe" wherever the rest of a field could change the answer.
#include "labels/formula_pretest.h"

#include <algorithm>
#include <array>
#include <vector>

#include "labels/formula_eval.h"

namespace marquet {
namespace {

// Folds only ASCII a to z, so bytes 128 and up are compared as they are.
int upper(unsigned char c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// A three-valued answer, where maybe means the characters the index holds cannot decide it.
enum class Truth : std::uint8_t { no, yes, maybe };

// A value as far as the index tells it.
struct PreValue {
    enum class Kind : std::uint8_t {
        known,           // the whole value
        prefix,          // a field known by its first characters
        maybe_truth,     // the result of a test the index cannot decide
        unknown_number,  // arithmetic on a field known only in part
    };
    Kind kind = Kind::known;
    FormulaValue value;
    FieldPrefix prefix;
    bool numeric = false;

    // A known value carries its own number flag; the other kinds rely on numeric, which only
    // unknown_number and numeric fields set.
    bool is_number() const { return kind == Kind::known ? value.is_number() : numeric; }
};

PreValue known(FormulaValue v) {
    PreValue p;
    p.value = v;
    return p;
}

// The value part stays default; every reader of this kind treats it as undecided.
PreValue maybe_truth() {
    PreValue p;
    p.kind = PreValue::Kind::maybe_truth;
    return p;
}

Truth truth_of(bool yes) {
    return yes ? Truth::yes : Truth::no;
}

// Whether a value counts as true for "&" and "|".
Truth logic_truth(const PreValue& v, bool numeric) {
    switch (v.kind) {
        case PreValue::Kind::known:
            // For a numeric operand a known value is true when it reads as nonzero: "0.0" is false
            // and "12" is true.
            if (numeric) return truth_of(lenient_number(v.value.view()) != 0.0);
            return truth_of(!v.value.view().empty() && v.value.view().front() == '1');
        case PreValue::Kind::prefix:
            // A partly known numeric field could still read as zero or not, and an empty prefix
            // shows no first character.
            if (numeric || v.prefix.chars.empty()) return Truth::maybe;
            return truth_of(v.prefix.chars.front() == '1');
        default:
            return Truth::maybe;
    }
}

// The order of s against p by the prefix rule, as far as the known characters of the
// field tell it; nullopt when they do not.
std::optional<int> order_of(std::string_view s, std::size_t s_known, bool s_complete,
                            std::string_view p, std::size_t p_known, bool p_complete) {
    for (std::size_t i = 0;; ++i) {
        // Once the pattern is used up, only a complete pattern proves "begins with"; unknown
        // pattern characters could still differ.
        if (i >= p_known) {
            if (p_complete) return 0;  // the pattern ran out: equal
            return std::nullopt;
        }
        if (i >= s_known && !s_complete) return std::nullopt;
        int pc = upper(static_cast<unsigned char>(p[i]));
        // A complete s that is shorter than p reads as 0 past its end, so it orders first: s "SM"
        // against p "SMITH" gives 0 minus 'I', which is negative.
        int sc = i < s.size() ? upper(static_cast<unsigned char>(s[i])) : 0;
        // An "_" on either side matches anything. So prefix "SM" against "SMITH" reaches i 2 with
        // no more known characters and gives nullopt, while "SA" gives 'A' minus 'M' and is
        // decided.
        if (pc == '_' || sc == '_') continue;
        if (pc != sc) return sc - pc;
    }
}

bool is_comparison(FormulaOp op) {
    switch (op) {
        case FormulaOp::equal:
        case FormulaOp::not_equal:
        case FormulaOp::less:
        case FormulaOp::greater:
        case FormulaOp::less_equal:
        case FormulaOp::greater_equal:
            return true;
        default:
            return false;
    }
}

PreValue compare(FormulaOp op, const PreValue& left, const PreValue& right) {
    // Two known values never get here, because combine evaluates them exactly; a partly known
    // number cannot be ordered.
    if (left.is_number() || right.is_number()) return maybe_truth();
    std::optional<int> order;
    if (left.kind == PreValue::Kind::prefix && right.kind == PreValue::Kind::known) {
        std::string_view p = right.value.view();
        // A "~" or "?" match depends on the whole field, never just its start.
        if (!p.empty() && (p.front() == '~' || p.front() == '?')) return maybe_truth();
        std::string_view s = left.prefix.chars;
        order = order_of(s, s.size(), false, p, p.size(), true);
    } else if (left.kind == PreValue::Kind::known && right.kind == PreValue::Kind::prefix) {
        std::string_view p = right.prefix.chars;
        if (p.empty() || p.front() == '~' || p.front() == '?') return maybe_truth();
        std::string_view s = left.value.view();
        order = order_of(s, s.size(), true, p, p.size(), false);
    }
    // Two prefixes, or any maybe_truth operand, leave the order empty and so count as possibly
    // true.
    if (!order) return maybe_truth();
    return known(FormulaValue::truth(comparison_holds(op, *order)));
}

PreValue combine(FormulaOp op, const PreValue& left, const PreValue& right) {
    if (left.kind == PreValue::Kind::known && right.kind == PreValue::Kind::known)
        return known(apply_operator(op, left.value, right.value));
    const bool numeric = left.is_number() || right.is_number();
    if (op == FormulaOp::and_op || op == FormulaOp::or_op) {
        Truth a = logic_truth(left, numeric);
        Truth b = logic_truth(right, numeric);
        // sure is the operand truth that settles the result alone: no for "&", yes for "|". When
        // neither operand is sure but both are decided, both hold the other truth, and the result
        // is that truth, so "&" of yes and yes gives yes.
        Truth sure = op == FormulaOp::and_op ? Truth::no : Truth::yes;
        if (a == sure || b == sure) return known(FormulaValue::truth(sure == Truth::yes));
        if (a != Truth::maybe && b != Truth::maybe)
            return known(FormulaValue::truth(sure != Truth::yes));
        return maybe_truth();
    }
    if (is_comparison(op)) return compare(op, left, right);
    // Arithmetic on a partly known operand gives a number whose value cannot be known.
    PreValue v;
    v.kind = PreValue::Kind::unknown_number;
    v.numeric = true;
    return v;
}

// The operands of each operator, by position in the postfix list.
struct Node {
    int left = -1;
    int right = -1;
};

// Replays the postfix stack with token positions in place of values: each operator pops its right
// and then its left operand and pushes itself. For A "X" = B "Y" = &, node 2 gets (0,1), node 5
// gets (3,4) and node 6 gets (2,5).
std::vector<Node> tree_of(const CompiledFormula& formula) {
    std::vector<Node> nodes(formula.postfix.size());
    std::vector<int> stack;
    for (std::size_t i = 0; i < formula.postfix.size(); ++i) {
        if (formula.postfix[i].kind == FormulaToken::Kind::op && stack.size() >= 2) {
            nodes[i].right = stack.back();
            stack.pop_back();
            nodes[i].left = stack.back();
            stack.pop_back();
        }
        stack.push_back(static_cast<int>(i));
    }
    return nodes;
}

}  // namespace

bool KeyTest::passes(const FieldPrefix& prefix) const {
    // Compares at most the first two characters, fewer when the constant or the prefix is shorter;
    // an empty constant passes everything.
    std::size_t k = std::min({std::size_t{2}, constant.size(), prefix.chars.size()});
    for (std::size_t i = 0; i < k; ++i) {
        int pc = upper(static_cast<unsigned char>(constant[i]));
        int sc = upper(static_cast<unsigned char>(prefix.chars[i]));
        if (pc != '_' && sc != '_' && pc != sc) return false;
    }
    return true;
}

std::optional<KeyTest> key_test_of(const CompiledFormula& formula) {
    // With an "|" no single comparison is needed by the whole formula, so there is no key test.
    if (!formula.ok() || formula.has_or || formula.postfix.empty()) return std::nullopt;
    const auto& t = formula.postfix;
    std::vector<Node> nodes = tree_of(formula);
    std::optional<KeyTest> found;
    int found_at = -1;
    // Down from the result through the "&" nodes: each of their operands must be true.
    std::vector<int> todo{static_cast<int>(t.size()) - 1};
    while (!todo.empty()) {
        int i = todo.back();
        todo.pop_back();
        if (i < 0) continue;
        const auto& token = t[static_cast<std::size_t>(i)];
        if (token.kind != FormulaToken::Kind::op) continue;
        const Node& n = nodes[static_cast<std::size_t>(i)];
        if (token.op == FormulaOp::and_op) {
            todo.push_back(n.left);
            todo.push_back(n.right);
            continue;
        }
        if (token.op != FormulaOp::equal || n.left < 0 || n.right < 0 || i < found_at) continue;
        const auto& field = t[static_cast<std::size_t>(n.left)];
        const auto& constant = t[static_cast<std::size_t>(n.right)];
        // Only field = constant with the field on the left qualifies, and not a numeric field, an
        // empty constant, or "~" or "?" patterns, none of which match by the constant's start.
        if (field.kind != FormulaToken::Kind::field || field.numeric ||
            constant.kind != FormulaToken::Kind::constant || constant.text.empty() ||
            constant.text.front() == '~' || constant.text.front() == '?') {
            continue;
        }
        found = KeyTest{field.field, constant.text};
        found_at = i;
    }
    return found;
}

bool index_test_passes(const CompiledFormula& formula, const FieldPrefixes& fields) {
    // Runs the postfix list as evaluate does, but on PreValues; any stack that underflows,
    // overflows or ends with other than one value answers true, so it never rejects.
    std::array<PreValue, formula_limits::value_stack> stack;
    std::size_t depth = 0;
    for (const auto& t : formula.postfix) {
        if (t.kind == FormulaToken::Kind::op) {
            if (depth < 2) return true;
            stack[depth - 2] = combine(t.op, stack[depth - 2], stack[depth - 1]);
            --depth;
            continue;
        }
        if (depth >= stack.size()) return true;
        PreValue& v = stack[depth++];
        if (t.kind == FormulaToken::Kind::constant) {
            v = known(FormulaValue::text(t.text));
            continue;
        }
        FieldPrefix prefix = fields.prefix_of(t.field);
        // A length no greater than the characters held means they are the whole field, so the
        // value is exact; a negative length falls to the prefix case.
        if (prefix.length >= 0 && static_cast<std::size_t>(prefix.length) <= prefix.chars.size()) {
            v = known(FormulaValue::text(prefix.chars, t.numeric));  // the whole field
        } else {
            v = PreValue{};
            v.kind = PreValue::Kind::prefix;
            v.prefix = prefix;
            v.numeric = t.numeric;
        }
    }
    if (depth != 1) return true;
    const PreValue& result = stack[0];
    if (result.kind == PreValue::Kind::known)
        return !result.value.view().empty() && result.value.view().front() == '1';
    // A formula that is a bare field is judged by its first character, as formula_matches does.
    if (result.kind == PreValue::Kind::prefix && !result.prefix.chars.empty())
        return result.prefix.chars.front() == '1';
    // maybe_truth, unknown_number and an empty prefix cannot reject the record.
    return true;
}

}  // namespace marquet
