// Building the replace sequence, and the answers to its two questions.
#include "editor/commands/replace_sequence.h"

#include <algorithm>

#include "editor/commands/command_messages.h"
#include "editor/commands/find_scan.h"
#include "editor/keys/questions.h"

namespace kalmir {
namespace {

// Replacement bytes that typed_key sends as their own special keys rather than as plain
// characters.
constexpr std::uint8_t soft_period_char = 0xFA;
constexpr std::uint8_t hard_space_char = 0x16;

// The keys that turn the match at the cursor into the replacement, the cursor ending after
// it (toward the top: back on its first character).
void append_replacement(std::vector<KeyCode>& keys, std::string_view pattern,
                        std::string_view replacement, SearchDirection direction) {
    // Example: pattern "cat", replacement "horse" types "hor", then Ins "se" Ins; pattern
    // "kitten", replacement "dog" types "dog" and three Del; an empty replacement gives only Dels.
    const std::size_t common = std::min(pattern.size(), replacement.size());
    auto type = [&](std::string_view chars) {
        for (char c : chars)
            keys.push_back(typed_key(static_cast<std::uint8_t>(c)));
    };
    type(replacement.substr(0, common));
    if (pattern.size() > common) keys.insert(keys.end(), pattern.size() - common, replace_key::del);
    if (replacement.size() > common) {
        // Ins turns insert on for the extra characters, since the sequence starts with insert off,
        // and the second Ins turns it off again.
        keys.push_back(replace_key::ins);
        type(replacement.substr(common));
        keys.push_back(replace_key::ins);
    }
    // The cursor stands after the typed replacement, so as many Lefts as its length bring it back
    // to its first character.
    if (direction == SearchDirection::toward_top)
        keys.insert(keys.end(), replacement.size(), replace_key::left);
}

// Fills the outcome fields in order; any field left out keeps its default.
AnswerOutcome outcome(AnswerOutcome::Next next, bool silence = false, bool restore = false,
                      std::string_view message = {}) {
    AnswerOutcome o;
    o.next = next;
    o.silence_questions = silence;
    o.restore_function_keys = restore;
    o.message = message;
    return o;
}

std::optional<ReplaceSequence> fitting(ReplaceSequence s) {
    // Over 128 keys the sequence would not fit the Z buffer.
    if (s.keys.size() > z_buffer_keys) return std::nullopt;
    return s;
}

}  // namespace

KeyCode typed_key(std::uint8_t c) {
    // Any other byte becomes the key code of the same value.
    if (c == soft_period_char) return replace_key::soft_period;
    if (c == hard_space_char) return replace_key::hard_space;
    return c;
}

std::optional<ReplaceSequence> replace_sequence(std::string_view pattern,
                                                std::string_view replacement,
                                                SearchDirection direction) {
    ReplaceSequence s;
    s.keys = {replace_key::replace_start, replace_key::find_next};
    // The question indices are kept for silence; for "cat" to "horse" toward the end, the keys are
    // 12, with AskReplace at 2 and AskFindNext at 10.
    s.ask_replace_at = s.keys.size();
    s.keys.push_back(replace_key::ask_replace);
    append_replacement(s.keys, pattern, replacement, direction);
    s.ask_find_next_at = s.keys.size();
    s.keys.push_back(replace_key::ask_find_next);
    s.keys.push_back(replace_key::loop_back);
    return fitting(std::move(s));
}

// Leaves both question indices at npos, so silence changes nothing in this sequence.
std::optional<ReplaceSequence> merge_replace_sequence(std::string_view pattern,
                                                      std::string_view replacement,
                                                      SearchDirection direction,
                                                      std::span<const KeyCode> tail) {
    ReplaceSequence s;
    s.keys = {replace_key::replace_start};
    append_replacement(s.keys, pattern, replacement, direction);
    s.keys.insert(s.keys.end(), tail.begin(),
                  tail.begin() + std::min<std::ptrdiff_t>(std::ssize(tail), 3));
    return fitting(std::move(s));
}

ReplaceAnswer replace_answer(KeyCode key) {
    // Special keys are never answers; others are read by scan code, so case and Ctrl or Alt do not
    // matter, and any key on the X position answers all.
    if (is_special_key(key)) return ReplaceAnswer::none;
    const std::uint8_t at = platform::scan_of(key);
    if (at == platform::scan::y) return ReplaceAnswer::yes;
    if (at == platform::scan::n) return ReplaceAnswer::no;
    if (at == platform::scan_of(platform::key::alt_x)) return ReplaceAnswer::all;
    if (at == platform::scan::esc) return ReplaceAnswer::escape;
    return ReplaceAnswer::none;
}

TextPosition ReplaceRun::search_from(TextPosition cursor) const {
    // replaced_ tells search_start whether the replacement keys just ran, which decides if the
    // search starts on the cursor or one after it.
    return search_start(cursor, request_.direction, replaced_);
}

void ReplaceRun::found() {
    // without questions the replacement follows every match
    replaced_ = !asking_;
}

AnswerOutcome ReplaceRun::answer_replace(ReplaceAnswer answer) {
    using Next = AnswerOutcome::Next;
    switch (answer) {
        case ReplaceAnswer::none:
            return {};
        case ReplaceAnswer::yes:
            // Marks the replacement as run, so the next FindNext starts on the cursor after the
            // replaced text.
            replaced_ = true;
            return outcome(Next::go_on);
        case ReplaceAnswer::all:
            asking_ = false;
            replaced_ = true;
            return outcome(Next::go_on, true);
        case ReplaceAnswer::no:
        case ReplaceAnswer::escape:
            // skip_question jumps over the replacement keys to AskFindNext; Esc also asks for the
            // function-key line to come back.
            replaced_ = false;
            return outcome(Next::skip_question, false, answer == ReplaceAnswer::escape);
    }
    return {};
}

AnswerOutcome ReplaceRun::answer_find_next(ReplaceAnswer answer) {
    using Next = AnswerOutcome::Next;
    switch (answer) {
        case ReplaceAnswer::none:
            return {};
        case ReplaceAnswer::yes:
            // Both go on to Ctrl Z, which starts the replay again; replaced_ is left as the first
            // question set it.
            return outcome(Next::go_on);
        case ReplaceAnswer::all:
            asking_ = false;
            return outcome(Next::go_on, true);
        case ReplaceAnswer::no:
        case ReplaceAnswer::escape:
            return outcome(Next::end, false, answer == ReplaceAnswer::escape,
                           command_message::change_request_ended);
    }
    return {};
}

void ReplaceRun::silence(std::span<KeyCode> keys) const {
    // npos and indices past the copy's end are skipped, so this works on the merge sequence and on
    // shorter copies.
    for (std::size_t at : {sequence_.ask_replace_at, sequence_.ask_find_next_at})
        if (at < keys.size()) keys[at] = replace_key::no_op;
}

}  // namespace kalmir
