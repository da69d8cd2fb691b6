// The command word table and the parser of command-line instructions.
#include "editor/commands/instruction.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

#include "editor/commands/case_partners.h"
#include "editor/commands/command_messages.h"

namespace kalmir {
namespace {

using namespace std::literals;
using namespace instruction;

// The kind of instruction a table entry stands for; several entries share a word, such as every
// digit entry for line_number and every print form for print.
enum class Word : std::uint8_t {
    find,
    line_number,
    move_lines,
    get,
    get_lines,
    get_pages,
    dos,
    edit,
    name,
    help,
    print,
    ornatix,
};

// An entry of the command word table. Its first character is looked for in either case;
// the characters after it are compared with the instruction, ignoring case. A NUL in an
// entry stands for the end of the instruction, so "help\0" is "help" standing alone.
struct CommandWord {
    std::string_view entry;
    Word word;
};

// clang-format off
constexpr std::array group_1{
    CommandWord{"/", Word::find}, CommandWord{"\\", Word::find},
    CommandWord{"1", Word::line_number}, CommandWord{"2", Word::line_number},
    CommandWord{"3", Word::line_number}, CommandWord{"4", Word::line_number},
    CommandWord{"5", Word::line_number}, CommandWord{"6", Word::line_number},
    CommandWord{"7", Word::line_number}, CommandWord{"8", Word::line_number},
    CommandWord{"9", Word::line_number}, CommandWord{"0", Word::line_number},
};
// A leading sign: "-/" and "-\" start a find toward the top, and a signed digit starts a move by
// lines.
constexpr std::array group_2{
    CommandWord{"-/", Word::find}, CommandWord{"-\\", Word::find},
    CommandWord{"-1", Word::move_lines}, CommandWord{"-2", Word::move_lines},
    CommandWord{"-3", Word::move_lines}, CommandWord{"-4", Word::move_lines},
    CommandWord{"-5", Word::move_lines}, CommandWord{"-6", Word::move_lines},
    CommandWord{"-7", Word::move_lines}, CommandWord{"-8", Word::move_lines},
    CommandWord{"-9", Word::move_lines}, CommandWord{"-0", Word::move_lines},
    CommandWord{"+1", Word::move_lines}, CommandWord{"+2", Word::move_lines},
    CommandWord{"+3", Word::move_lines}, CommandWord{"+4", Word::move_lines},
    CommandWord{"+5", Word::move_lines}, CommandWord{"+6", Word::move_lines},
    CommandWord{"+7", Word::move_lines}, CommandWord{"+8", Word::move_lines},
    CommandWord{"+9", Word::move_lines}, CommandWord{"+0", Word::move_lines},
};
// Four characters each; "get " needs its blank, so "getp foo" fails both "get " (its fourth
// character is p) and "getl" here, and is matched later by "getp " in the next group.
constexpr std::array group_3{
    CommandWord{"get ", Word::get}, CommandWord{"dos ", Word::dos},
    CommandWord{"getl", Word::get_lines},
};
// "help\0" matches only "help" with nothing after it; trailing blanks were already cut by
// parse_instruction, so "help   " still matches.
constexpr std::array group_4{
    CommandWord{"getp ", Word::get_pages}, CommandWord{"edit ", Word::edit},
    CommandWord{"name ", Word::name}, CommandWord{"help\0"sv, Word::help},
};
// "print " takes more text after the word, "print\0" takes the word alone, and "printl" takes
// anything after it.
constexpr std::array group_5{
    CommandWord{"print ", Word::print}, CommandWord{"print\0"sv, Word::print},
    CommandWord{"printl", Word::print},
};
constexpr std::array group_6{
    CommandWord{"printp ", Word::print}, CommandWord{"printp\0"sv, Word::print},
};
constexpr std::array group_7{
    CommandWord{"ornatix\0"sv, Word::ornatix},
};
// clang-format on

// The groups in the order they are searched; within a group every entry has the same
// length (its first character and the characters compared after it).
constexpr std::array<std::span<const CommandWord>, 7> word_groups{
    group_1, group_2, group_3, group_4, group_5, group_6, group_7,
};

// Runs at compile time through the static_assert below, so a table entry of the wrong length in a
// group stops the build.
constexpr bool groups_are_even() {
    for (auto group : word_groups)
        for (const auto& w : group)
            if (w.entry.size() != group.front().entry.size()) return false;
    return true;
}
static_assert(groups_are_even());

// Past the end of the text the byte is 0, so a NUL in an entry matches only the end of the
// instruction.
std::uint8_t byte_at(std::string_view s, std::size_t i) {
    return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0;
}

// Only the entry's own length is compared, so text after it is ignored: "get a.txt" matches "get
// ".
bool matches(const CommandWord& w, std::string_view text) {
    for (std::size_t i = 0; i < w.entry.size(); ++i) {
        auto e = static_cast<std::uint8_t>(w.entry[i]);
        if (!accepts_ignoring_case(e, byte_at(text, i))) return false;
    }
    return true;
}

// Returns the first match in group order, and groups rise in length; "-/abc" fails "/" and the
// digits of group 1, then matches "-/" in group 2.
const CommandWord* find_word(std::string_view text) {
    for (auto group : word_groups)
        for (const auto& w : group)
            if (matches(w, text)) return &w;
    return nullptr;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// "One to five digits" and nothing else.
std::optional<std::uint32_t> line_count(std::string_view digits) {
    // At most five digits, so the largest value is 99999, which fits the uint32 without overflow.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    std::uint32_t n = 0;
    for (char c : digits) {
        if (!is_digit(c)) return std::nullopt;
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return n;
}

// A word of digits, as large as it is (held at the largest value the type holds).
std::optional<std::uint32_t> number_word(std::string_view word) {
    // An empty or non-digit word gives nothing, so file_part leaves that field at its default.
    if (word.empty()) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : word) {
        if (!is_digit(c)) return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
        // Clamping after each digit keeps n at or below the uint32 maximum, so n * 10 + 9 always
        // fits in 64 bits; "99999999999" gives 4294967295.
        if (n > std::numeric_limits<std::uint32_t>::max())
            n = std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(n);
}

// The next blank-delimited word of `rest`, taken off its front.
std::string_view next_word(std::string_view& rest) {
    auto start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    // With no blank left, npos makes substr take the rest; the blanks after a word stay in `rest`
    // for the next call to skip.
    auto end = rest.find(' ');
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(word.size());
    return word;
}

// The file specification, then i (first unit) and n (count), each optional; nothing when
// no file is named.
std::optional<FilePart> file_part(std::string_view rest, PartUnit unit) {
    FilePart part;
    part.unit = unit;
    part.file_spec = std::string(next_word(rest));
    if (part.file_spec.empty()) return std::nullopt;
    // A first unit of 0 or 1 keeps the default 1; the second word is used up even when it is not a
    // number, so count is always read from the third word. "a.txt 5 10" gives first 5, count 10.
    if (auto first = number_word(next_word(rest)); first && *first > 1) part.first = *first;
    // No third word, or a non-digit one, leaves count empty, which means up to the end of the
    // file.
    part.count = number_word(next_word(rest));
    return part;
}

// T is Get or Edit; a missing file spec refuses with requires_file_spec instead.
template <class T>
Instruction with_file_part(std::string_view rest, PartUnit unit) {
    auto part = file_part(rest, unit);
    if (!part) return Refused{command_message::requires_file_spec};
    return T{std::move(*part)};
}

// From the opening delimiter on: "/str", "/str/", "/str/new/" (or with backslashes).
Instruction find_or_replace(std::string_view s, SearchDirection direction) {
    // s starts with '/' or '\', as the matched entry guarantees; a slash ignores case and a
    // backslash respects it.
    const char open = s.front();
    const CaseMode mode = open == '/' ? CaseMode::ignore : CaseMode::respect;
    std::string_view body = s.substr(1);
    // Either delimiter closes, whichever one opened.
    const bool closed = !body.empty() && (body.back() == '/' || body.back() == '\\');
    if (closed) body.remove_suffix(1);
    // "/" and "//" leave an empty pattern and are refused.
    if (body.empty()) return Refused{command_message::not_recognized};
    if (closed) {
        // The last opening delimiter splits pattern from replacement: "/cat/dog/" gives body
        // "cat/dog", middle 3, so "cat" becomes "dog"; "/cat//" replaces with an empty string;
        // "//x/" has middle 0 and is a find for "/x".
        auto middle = body.rfind(open);
        if (middle != std::string_view::npos && middle >= 1) {
            return Replace{FindRequest{std::string(body.substr(0, middle)), direction, mode},
                           std::string(body.substr(middle + 1))};
        }
    }
    return Find{FindRequest{std::string(body), direction, mode}};
}

}  // namespace

Instruction parse_instruction(std::string_view text) {
    auto start = text.find_first_not_of(' ');
    // An empty or all-blank line is refused before any table lookup.
    if (start == std::string_view::npos) return Refused{command_message::not_recognized};
    text.remove_prefix(start);
    // Cannot be npos here, since a non-blank character was found above.
    text = text.substr(0, text.find_last_not_of(' ') + 1);

    const CommandWord* w = find_word(text);
    if (!w) return Refused{command_message::not_recognized};
    switch (w->word) {
        case Word::find:
            if (text.front() == '-')
                return find_or_replace(text.substr(1), SearchDirection::toward_top);
            return find_or_replace(text, SearchDirection::toward_end);
        case Word::line_number:
            // The whole text must be digits, so "12x" and "123456" are refused.
            if (auto n = line_count(text)) return GoToLine{*n};
            return Refused{command_message::not_recognized};
        case Word::move_lines:
            // The sign is dropped before counting; at most 99999 fits the int32, so "-25" gives
            // MoveLines{-25}.
            if (auto n = line_count(text.substr(1))) {
                auto lines = static_cast<std::int32_t>(*n);
                return MoveLines{text.front() == '-' ? -lines : lines};
            }
            return Refused{command_message::not_recognized};
        case Word::get:
            // substr(3) keeps the blank after "get", and next_word skips it.
            return with_file_part<Get>(text.substr(3), PartUnit::lines);
        case Word::get_lines:
            return with_file_part<Get>(text.substr(4), PartUnit::lines);
        case Word::get_pages:
            return with_file_part<Get>(text.substr(4), PartUnit::pages);
        case Word::edit:
            return with_file_part<Edit>(text.substr(4), PartUnit::lines);
        case Word::dos:
            // Exactly "dos " is dropped; the command keeps its own leading blanks.
            return Dos{std::string(text.substr(4))};
        case Word::name: {
            std::string_view new_name = text.substr(4);
            // std::min keeps remove_prefix in range when nothing follows the word and
            // find_first_not_of gives npos.
            new_name.remove_prefix(std::min(new_name.find_first_not_of(' '), new_name.size()));
            return Name{std::string(new_name)};
        }
        case Word::help:
            return Help{};
        case Word::print:
            return Print{};
        case Word::ornatix:
            return Ornatix{};
    }
    // Every enumerator returns inside the switch; this covers any other value.
    return Refused{command_message::not_recognized};
}

}  // namespace kalmir
