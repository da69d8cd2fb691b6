#pragma once
// Replace as a key sequence: the keys a replace instruction puts in the Z buffer, and what
// a running replace keeps between the keys of its replay (the two questions, "x" for
// replacing without asking, and where the next search starts).
//
// The sequence, replayed through the edit loop as if typed:
//   ReplaceStart  FindNext  AskReplace  <replacement keys>  [Left x len]  AskFindNext  Ctrl Z
// The replacement keys overtype the match with the first characters of the replacement
// (0xFA and 0x16 as the soft-period and hard-space keys), then delete what is left of a
// longer pattern with Del, or insert the rest of a longer replacement between Ins and Ins.
// Toward the top, Left keys bring the cursor back to the start of the replaced text. Ctrl Z
// at the end starts the replay again at its first key.
//
// Where FindNext starts: one character after the cursor, like every find, except right
// after the replacement keys have run; the cursor then stands on the first character after
// the replaced text, and the search starts on it, so that a match directly after a
// replaced one is found ("catcat" with /cat/dog/ gives "dogdog"). After N the match stays
// and the cursor on its first character, so the search starts one after it and never
// stops twice on one match; and a replacement holding its own pattern is passed over, so
// a replace never loops.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "editor/commands/find_request.h"
#include "editor/keys/keyboard.h"
#include "editor/keys/keyboard_hook.h"
#include "platform/key_codes.h"
#include "platform/key_event.h"

namespace kalmir {

using KeyCode = platform::KeyCode;

// The keys of a replace sequence besides the typed characters.
namespace replace_key {
inline constexpr KeyCode replace_start = special_key(special::replace_start);  // insert off
inline constexpr KeyCode find_next = special_key(special::find_next);          // one search
inline constexpr KeyCode ask_replace = special_key(special::ask_replace);
inline constexpr KeyCode ask_find_next = special_key(special::ask_find_next);
inline constexpr KeyCode no_op = special_key(special::quit_all);           // a question after "x"
inline constexpr KeyCode soft_period = special_key(special::soft_period);  // types 0xFA
inline constexpr KeyCode hard_space = special_key(special::hard_space);    // types 0x16
inline constexpr KeyCode del = platform::key::del;
inline constexpr KeyCode ins = platform::key::ins;
inline constexpr KeyCode left = platform::key::left;
inline constexpr KeyCode loop_back = platform::key::ctrl_z;  // the Z buffer starts again
}  // namespace replace_key

// The key that types a character of the replacement: the soft-period and hard-space keys
// for 0xFA and 0x16, otherwise the character with scan code 0.
KeyCode typed_key(std::uint8_t c);

struct ReplaceSequence {
    std::vector<KeyCode> keys;
    // Where the two questions stand (for the mail merge's sequence, which has none: npos).
    std::size_t ask_replace_at = npos;
    std::size_t ask_find_next_at = npos;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

// The Z buffer holds this many keys.
inline constexpr std::size_t z_buffer_keys = 128;

// The sequence of a replace instruction; nothing when it would not fit the Z buffer (it
// always fits for an instruction of the 59-character command line).
std::optional<ReplaceSequence> replace_sequence(std::string_view pattern,
                                                std::string_view replacement,
                                                SearchDirection direction);

// The mail merge's replace: the cursor already stands on the text to replace, so the
// sequence has no FindNext, no questions and no Ctrl Z; it ends with the merge's own keys
// (at most three).
std::optional<ReplaceSequence> merge_replace_sequence(std::string_view pattern,
                                                      std::string_view replacement,
                                                      SearchDirection direction,
                                                      std::span<const KeyCode> tail);

// The answer a key gives to either question, read by keyboard position (scan code): y, Y,
// Ctrl Y and Alt Y are all yes. Any other key is no answer, and the question waits.
enum class ReplaceAnswer : std::uint8_t { none, yes, no, all, escape };
ReplaceAnswer replace_answer(KeyCode key);

// What the replay does after an answer.
struct AnswerOutcome {
    enum class Next : std::uint8_t {
        wait,           // no answer: the question waits for another key
        go_on,          // the next key of the sequence
        skip_question,  // the key after: the replay goes on at AskFindNext
        end,            // the replay ends with `message`
    };
    Next next = Next::wait;
    // "x": both question entries become NoOp (in the Z buffer and in the running replay).
    bool silence_questions = false;
    // Esc: the function-key line comes back before the answer acts like N.
    bool restore_function_keys = false;
    std::string_view message;
};

// A replace while its sequence is replayed.
class ReplaceRun {
  public:
    ReplaceRun(FindRequest request, ReplaceSequence sequence)
        : request_(std::move(request)), sequence_(std::move(sequence)) {}

    const FindRequest& request() const { return request_; }
    const ReplaceSequence& sequence() const { return sequence_; }
    bool asking() const { return asking_; }

    // FindNext: where the search starts for this cursor.
    TextPosition search_from(TextPosition cursor) const;
    // FindNext found a match (the cursor now stands on its first character).
    void found();
    AnswerOutcome answer_replace(ReplaceAnswer answer);
    AnswerOutcome answer_find_next(ReplaceAnswer answer);

    // Overwrites the question entries of a copy of the sequence (the Z buffer, the running
    // replay) with NoOp.
    void silence(std::span<KeyCode> keys) const;

  private:
    FindRequest request_;
    ReplaceSequence sequence_;
    bool asking_ = true;     // until "x"
    bool replaced_ = false;  // the replacement keys of the last match ran (or will run)
};

}  // namespace kalmir
