// Replace as a key sequence: the keys and remembered question positions for shorter, longer
// and equal replacements in both directions, soft period and hard space, the mail merge's
// form, the answers by keyboard position, and whole replaces played by a small stand-in for
// the edit loop (overtype, insert, Del, Ins, Left and the pseudo-keys) over real records:
// where each search starts, "x", N, Esc, and the messages that end the replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/command_messages.h"
#include "editor/commands/find_scan.h"
#include "editor/commands/instruction.h"
#include "editor/commands/replace_sequence.h"
#include "tests/support/editor_harness.h"

namespace kalmir {
namespace {

using testing::EditorHarness;
namespace rk = replace_key;

// Every sequence is the three head keys, then the keys that turn the match into the replacement,
// then ask_find_next and loop_back. So the Replace question is always at index 2 and the Find NEXT
// question is always second to last.
TEST(ReplaceSequence, KeysForEachLengthAndDirection) {
    const KeyCode head[] = {rk::replace_start, rk::find_next, rk::ask_replace};
    // Builds the full expected key list around one case's middle keys.
    auto expect = [&](std::vector<KeyCode> middle) {
        std::vector<KeyCode> keys(std::begin(head), std::end(head));
        keys.insert(keys.end(), middle.begin(), middle.end());
        keys.push_back(rk::ask_find_next);
        keys.push_back(rk::loop_back);
        return keys;
    };
    struct Case {
        const char *pattern, *replacement;
        SearchDirection dir;
        std::vector<KeyCode> middle;
    };
    // Shorter replacements overtype and then Del once per extra pattern character, so "cats" to
    // "do" ends with two Dels. Longer ones overtype as many characters as the pattern has and
    // insert the rest between two Ins keys. Toward the top, one Left follows per replacement
    // character. Bytes 0xFA and 0x16 become the soft_period and hard_space keys, and other bytes
    // become keys of their own value.
    const Case cases[] = {
        {"cat", "dog", SearchDirection::toward_end, {'d', 'o', 'g'}},
        {"cats", "do", SearchDirection::toward_end, {'d', 'o', rk::del, rk::del}},
        {"a", "", SearchDirection::toward_end, {rk::del}},
        {"a", "xyz", SearchDirection::toward_end, {'x', rk::ins, 'y', 'z', rk::ins}},
        {"ab",
         "xyz",
         SearchDirection::toward_top,
         {'x', 'y', rk::ins, 'z', rk::ins, rk::left, rk::left, rk::left}},
        {"abc", "x", SearchDirection::toward_top, {'x', rk::del, rk::del, rk::left}},
        {"a", "", SearchDirection::toward_top, {rk::del}},
        {"a.", "\xFA\x16", SearchDirection::toward_end, {rk::soft_period, rk::hard_space}},
        {"\x82", "\x90", SearchDirection::toward_end, {0x0090}},
    };
    for (const auto& c : cases) {
        auto s = replace_sequence(c.pattern, c.replacement, c.dir);
        ASSERT_TRUE(s) << c.pattern;
        EXPECT_EQ(s->keys, expect(c.middle)) << c.pattern << " -> " << c.replacement;
        EXPECT_EQ(s->ask_replace_at, 2u);
        EXPECT_EQ(s->ask_find_next_at, s->keys.size() - 2);
    }
    // Pins these pseudo-key codes by value, so any change to them fails here.
    EXPECT_EQ(rk::soft_period, 0xFFFA);
    EXPECT_EQ(rk::hard_space, 0xFF19);
    EXPECT_EQ(rk::find_next, 0xFF42);
    EXPECT_EQ(rk::no_op, 0xFFFF);
}

// The worst case has 115 keys: 3 head keys, 1 overtyped 'b', Ins, 53 inserted 'b', Ins, 54 Lefts
// and the 2 tail keys. A 70-character replacement is refused.
TEST(ReplaceSequence, TheLongestInstructionFitsTheZBuffer) {
    // 59 characters: "-/" + pattern + "/" + replacement + "/" with 55 characters between
    auto worst = replace_sequence("a", std::string(54, 'b'), SearchDirection::toward_top);
    ASSERT_TRUE(worst);
    EXPECT_LE(worst->keys.size(), z_buffer_keys);
    EXPECT_FALSE(replace_sequence("a", std::string(70, 'b'), SearchDirection::toward_top));
}

// "<NAME>" is six characters, so "Jo" overtypes two and four Dels remove the rest. The caller's
// tail follows, and only its first three keys appear. There is no find, no question and no
// loop_back.
TEST(ReplaceSequence, MailMergeFormHasNoSearchNoQuestionsAndItsOwnEnd) {
    const KeyCode tail[] = {0x1600, 0x2600, 0x1300, 0x2400};  // Alt U, Alt L, Alt R (+ one)
    auto s = merge_replace_sequence("<NAME>", "Jo", SearchDirection::toward_end, tail);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->keys, (std::vector<KeyCode>{rk::replace_start, 'J', 'o', rk::del, rk::del, rk::del,
                                             rk::del, 0x1600, 0x2600, 0x1300}));
    EXPECT_EQ(s->ask_replace_at, ReplaceSequence::npos);
}

// Each key answering yes has high byte 0x15, whatever its low byte, as the four cases show.
// Likewise every no key has 0x31 and every all key has 0x2D. Any other key answers none.
TEST(ReplaceSequence, AnswersByKeyboardPosition) {
    struct Case {
        KeyCode key;
        ReplaceAnswer answer;
    };
    const Case cases[] = {
        {0x1579, ReplaceAnswer::yes},    {0x1559, ReplaceAnswer::yes},  // y Y
        {0x1519, ReplaceAnswer::yes},    {0x1500, ReplaceAnswer::yes},  // Ctrl Y, Alt Y
        {0x316E, ReplaceAnswer::no},     {0x314E, ReplaceAnswer::no},
        {0x2D78, ReplaceAnswer::all},    {0x2D58, ReplaceAnswer::all},
        {0x011B, ReplaceAnswer::escape}, {0x1E61, ReplaceAnswer::none},
        {0x1C0D, ReplaceAnswer::none},   {0xFF15, ReplaceAnswer::none},  // a made key
    };
    for (const auto& c : cases)
        EXPECT_EQ(replace_answer(c.key), c.answer) << std::hex << c.key;
}

// A stand-in for the edit loop that plays a replace's Z buffer over the records of one
// file: typed keys overtype (or insert, between Ins and Ins) at the cursor, Del deletes
// under it, Left moves back; the pseudo-keys run the find and the two questions, whose
// answers come from a script ('y', 'n', 'x', 'e' for Esc, '?' for a key that answers
// nothing).
class Replay {
  public:
    // Each Replay holds one file named "a" with the given lines as its records.
    explicit Replay(std::vector<std::string> lines) { h_.add_file("a", lines); }

    // Runs the instruction with the cursor at (line, column); the message that ended it.
    std::string run(std::string_view instruction, std::string answers, int line = 1,
                    int column = 0) {
        // Column 0 puts the cursor before the first column, where a search toward the end starts.
        cursor_ = position_at(h_.line(line), TextCol{column});
        answers_ = std::move(answers);
        Instruction ins = parse_instruction(instruction);
        auto* r = std::get_if<instruction::Replace>(&ins);
        if (!r) return "not a replace";
        auto seq = replace_sequence(r->request.pattern, r->replacement, r->request.direction);
        // The sequence is not checked before this dereference, so the instruction must yield one.
        ReplaceRun run(r->request, *seq);
        std::vector<KeyCode> keys = seq->keys;
        // The step cap ends a replay that would otherwise never stop; it then returns "looped".
        for (std::size_t pos = 0, steps = 0; steps < 100000; ++steps) {
            KeyCode k = keys[pos++];
            // Each pass starts over from the head, and replace_start turns insert mode off again.
            // So a pass always begins in overtype, whatever the last pass or the caller left.
            if (k == rk::loop_back) {
                pos = 0;
            } else if (k == rk::replace_start) {
                insert_ = false;
            } else if (k == rk::find_next) {
                // The run picks the search start from the cursor, e.g. right after a replacement
                // or past a match answered N. A miss ends the replay with the not-found message.
                auto at = find_text(h_.ed->lines, file(), run.request(), run.search_from(cursor_));
                if (!at) return std::string(command_message::string_not_found);
                cursor_ = *at;
                run.found();
            } else if (k == rk::ask_replace || k == rk::ask_find_next) {
                // A question counts once however many answers it takes. A wait outcome, as from
                // '?', draws the next answer for the same question.
                ++questions;
                AnswerOutcome o;
                do {
                    ReplaceAnswer a = next_answer();
                    o = k == rk::ask_replace ? run.answer_replace(a) : run.answer_find_next(a);
                } while (o.next == AnswerOutcome::Next::wait);
                restored += o.restore_function_keys;
                // After silence no question key is reached again: with "yx" only two questions are
                // counted.
                if (o.silence_questions) run.silence(keys);
                // Skipping jumps straight to the Find NEXT question, so the replacement keys are
                // not played for this match.
                if (o.next == AnswerOutcome::Next::skip_question) pos = seq->ask_find_next_at;
                if (o.next == AnswerOutcome::Next::end) return std::string(o.message);
            } else if (k == rk::del) {
                del();
            } else if (k == rk::ins) {
                insert_ = !insert_;
            } else if (k == rk::left) {
                --cursor_.column;
            } else if (k == rk::soft_period) {
                type(0xFA);
            } else if (k == rk::hard_space) {
                type(0x16);
            } else if (k != rk::no_op) {
                // Other keys type their low byte, so key 0x0090 types byte 0x90.
                type(static_cast<std::uint8_t>(k & 0xFF));
            }
        }
        return "looped";
    }

    std::string text(int line) const {
        return std::string(h_.ed->lines[h_.line(line)].text_view());
    }
    int questions = 0;
    int restored = 0;
    bool insert_mode() const { return insert_; }
    void set_insert(bool on) { insert_ = on; }

  private:
    FileExtent file() const { return FileExtent{h_.ed->cur().first, h_.ed->cur().end}; }
    // Script letters go through replace_answer with real key codes, so the replay also exercises
    // the key mapping. Once the script runs out, every answer is no.
    ReplaceAnswer next_answer() {
        if (next_ >= answers_.size()) return ReplaceAnswer::no;
        switch (answers_[next_++]) {
            case 'y':
                return replace_answer(0x1579);
            case 'n':
                return replace_answer(0x316E);
            case 'x':
                return replace_answer(0x2D78);
            case 'e':
                return replace_answer(0x011B);
            default:
                return replace_answer(0x1E61);
        }
    }
    // The span covers the record's whole text buffer, not just its used length.
    std::span<std::uint8_t> line_text() { return h_.ed->lines[cursor_.record].text(); }
    // Insert mode shifts the rest of the buffer right by one, dropping its last byte; then the
    // byte is written under the cursor. The text length is recomputed after each edit.
    void type(std::uint8_t c) {
        auto t = line_text();
        auto at = static_cast<std::size_t>(column_number(cursor_.column) - 1);
        if (insert_)
            std::copy_backward(t.begin() + static_cast<std::ptrdiff_t>(at), t.end() - 1, t.end());
        t[at] = c;
        recompute_text_length(h_.ed->lines[cursor_.record]);
        ++cursor_.column;
    }
    // Del shifts everything after the cursor left by one and pads the end with a space. The cursor
    // does not move.
    void del() {
        auto t = line_text();
        auto at = static_cast<std::ptrdiff_t>(column_number(cursor_.column) - 1);
        std::copy(t.begin() + at + 1, t.end(), t.begin() + at);
        t.back() = ' ';
        recompute_text_length(h_.ed->lines[cursor_.record]);
    }

    EditorHarness h_;
    TextPosition cursor_;
    bool insert_ = false;
    std::string answers_;
    std::size_t next_ = 0;
};

// Each case answers x at the first question, so every later match is replaced without asking. The
// replay ends when the next find fails. "aaa" to "aa" yields six a's because each search resumes
// after the replacement. The toward-top cases start one column past the text, e.g. column 7 for
// "catcat".
TEST(ReplaceReplay, AfterAReplacementTheSearchGoesOnRightAfterIt) {
    struct Case {
        const char* line;
        const char* instruction;
        const char* expected;
        int column = 0;  // the cursor; 0 stands before the first column
    };
    const Case cases[] = {
        {"catcat", "/cat/dog/", "dogdog"},
        {"----", "/--/-/", "--"},
        {"aaa", "/a//", ""},
        {"aaa", "/a/aa/", "aaaaaa"},  // holds its own pattern: no loop
        {"abab", "/ab/b/", "bb"},
        {"xcatcat", "/CAT/dog/", "xdogdog"},
        {"catcat", "-/cat/dog/", "dogdog", 7},
        {"----", "-/--/-/", "--", 5},
        {"aaa", "-/a/aa/", "aaaaaa", 4},
        {"cat Cat CAT", "\\Cat\\dog\\", "cat dog CAT"},
        {"a.b.", "/./\xFA/",
         "a\xFA"
         "b\xFA"},
        {"a b", "/ /\x16\x16/",
         "a\x16\x16"
         "b"},
    };
    for (const auto& c : cases) {
        Replay r({c.line});
        EXPECT_EQ(r.run(c.instruction, "x", 1, c.column), command_message::string_not_found)
            << c.line << " " << c.instruction;
        EXPECT_EQ(r.text(1), c.expected) << c.line << " " << c.instruction;
        EXPECT_EQ(r.questions, 1) << "x answers every later question";
    }
}

TEST(ReplaceReplay, AnAnsweredNLeavesTheMatchAndTheNextSearchPassesIt) {
    Replay r({"cat cat cat", "cat"});
    // n at the first, y at the second, y then n at Find NEXT
    EXPECT_EQ(r.run("/cat/dog/", "nyyyyn"), command_message::change_request_ended);
    EXPECT_EQ(r.text(1), "cat dog dog");
    EXPECT_EQ(r.text(2), "cat");
    EXPECT_EQ(r.questions, 6);
}

TEST(ReplaceReplay, NoReplacementHoldingItsPatternLoopsWhenEveryOneIsAsked) {
    // Each search starts after the "ab" just written, so the new 'a' is never found again.
    Replay r({"aa", "a"});
    EXPECT_EQ(r.run("/a/ab/", "yyyyyyyyyyyy"), command_message::string_not_found);
    EXPECT_EQ(r.text(1), "abab");
    EXPECT_EQ(r.text(2), "ab");
    EXPECT_EQ(r.questions, 6);  // three matches, two questions each
}

TEST(ReplaceReplay, EscapeActsLikeNAfterRestoringTheKeyLine) {
    // Escape increments restored once and leaves the first "one" as it is. '?' answers nothing, so
    // its question waits for the next answer. Then the second "one" is replaced and the next find
    // fails.
    Replay r({"one two one"});
    EXPECT_EQ(r.run("/one/1/", "ey?yy"), command_message::string_not_found);
    EXPECT_EQ(r.text(1), "one two 1");
    EXPECT_EQ(r.restored, 1);
    Replay s({"one two one"});
    // Escape at the Find NEXT question ends the run after the first replacement.
    EXPECT_EQ(s.run("/one/1/", "ye"), command_message::change_request_ended);
    EXPECT_EQ(s.text(1), "1 two one");
}

TEST(ReplaceReplay, XAtFindNextReplacesTheRestWithoutAsking) {
    // y replaces the first "a"; x at Find NEXT silences the questions for the other three.
    Replay r({"a a a a"});
    EXPECT_EQ(r.run("/a/b/", "yx"), command_message::string_not_found);
    EXPECT_EQ(r.text(1), "b b b b");
    EXPECT_EQ(r.questions, 2);
}

TEST(ReplaceReplay, LongerReplacementLeavesInsertModeOff) {
    Replay r({"ab ab"});
    // Insert mode is on before the run, yet it ends off: replace_start clears it and the
    // sequence's closing Ins turns it off.
    r.set_insert(true);
    EXPECT_EQ(r.run("/ab/xyz/", "x"), command_message::string_not_found);
    EXPECT_EQ(r.text(1), "xyz xyz");
    EXPECT_FALSE(r.insert_mode());
}

TEST(ReplaceReplay, MatchesAcrossLinesAreNotReplaced) {
    Replay r({"ab", "cd"});
    EXPECT_EQ(r.run("/b c/X/", "x"), command_message::string_not_found);
    EXPECT_EQ(r.text(1), "ab");
    EXPECT_EQ(r.questions, 0);
}

}  // namespace
}  // namespace kalmir
