/*
 * Builds the case pairs once and turns them into two 256-entry lookup tables, one per direction.
 * change_case works out each record's column range from the area's shape and hands it to
 * change_columns, which applies the table cell by cell and then recomputes the line's text length.
 * Any code with no pair maps to itself, so only letters change.
 */
#include "editor/blocks/case_change.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "editor/blocks/pc_chars.h"

namespace kalmir {
namespace {

// Pairs are appended in the order of the add calls. Each capital string is indexed at every
// position of its small string, so it must be at least as long.
std::vector<CasePair> make_pairs() {
    std::vector<CasePair> pairs;
    const auto add = [&pairs](std::string_view small, std::string_view capital) {
        const std::string s = pc_chars(small), c = pc_chars(capital);
        for (std::size_t i = 0; i < s.size(); ++i)
            pairs.push_back({static_cast<std::uint8_t>(s[i]), static_cast<std::uint8_t>(c[i])});
    };
    add("abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    add("üäåæöñ", "ÜÄÅÆÖÑ");
    add("éâàçêëèïîìôáíóú", "EAACEEEIIIOAIOU");  // no capitals of their own
    add("é", "É");
    return pairs;
}

using CaseTable = std::array<std::uint8_t, 256>;

// The first match of each character in the pairs' source list decides.
CaseTable make_table(CaseChange change) {
    CaseTable table{};
    std::array<bool, 256> decided{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint8_t>(i);
    for (const CasePair& p : case_pairs()) {
        const std::uint8_t from = change == CaseChange::upper ? p.small : p.capital;
        const std::uint8_t to = change == CaseChange::upper ? p.capital : p.small;
        // Skipping a code that is already decided makes the earlier pair win. Without this check
        // the later é–É pair would overwrite the earlier é–E one when upper-casing.
        if (decided[from]) continue;
        decided[from] = true;
        table[from] = to;
    }
    return table;
}

// Each table is built on its first use and then shared by every later call.
const CaseTable& case_table(CaseChange change) {
    static const CaseTable upper = make_table(CaseChange::upper);
    static const CaseTable lower = make_table(CaseChange::lower);
    return change == CaseChange::upper ? upper : lower;
}

void change_columns(RecordView line, int from, int to, const CaseTable& table) {
    // Special lines are left exactly as they are.
    if (line.is_special()) return;
    // A block or string range may run past the line, so only columns 1 to the text capacity are
    // ever touched.
    from = std::max(from, 1);
    to = std::min(to, line.geometry().text_capacity);
    for (int c = from; c <= to; ++c)
        char_at(line, c) = table[char_at(line, c)];
    recompute_text_length(line);
}

}  // namespace

std::span<const CasePair> case_pairs() {
    static const std::vector<CasePair> pairs = make_pairs();
    return pairs;
}

std::uint8_t changed_case(std::uint8_t c, CaseChange change) {
    return case_table(change)[c];
}

void change_case(LineArea& lines, const CaseArea& area, CaseChange change) {
    const CaseTable& table = case_table(change);
    const int cap = lines.geometry().text_capacity;
    // Whole-line areas keep 1..cap on every record. String areas narrow only their first and last
    // records, so a one-record string runs from its start column to its end column.
    for (RecordIndex r = area.start.record; r <= area.end.record; ++r) {
        int from = 1, to = cap;
        if (area.shape == AreaShape::block) {
            from = column_number(area.start.column);
            to = column_number(area.end.column);
        } else if (area.shape == AreaShape::string) {
            if (r == area.start.record) from = column_number(area.start.column);
            if (r == area.end.record) to = column_number(area.end.column);
        }
        change_columns(lines[r], from, to, table);
    }
}

}  // namespace kalmir
