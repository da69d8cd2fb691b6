// The spelling keys: making the checker resident (with the path dialog when no dictionary
// can be found), the walk over the words of the text, and the checker's answers as
// messages.
#include "editor/spell/spell_commands.h"

#include <algorithm>

#include "editor/keys/field_editor.h"
#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/spell/spell_walk.h"
#include "editor/spell/spell_words.h"
#include "editor/state/editor.h"

namespace kalmir::spell {
namespace {

// The path field of the dialog: as long as the spelling path of the defaults record.
constexpr int path_field_width = static_cast<int>(dflt::spell_path.size) - 1;
// The row a word found below or above the window is shown on.
constexpr int found_word_row = 10;

bool names_a_directory(const Editor& ed, const std::string& path) {
    if (path.empty()) return true;  // the current directory
    auto found = ed.sys.files.find(path);
    return found && (found.value.attributes & platform::dos_attr::directory) != 0;
}

}  // namespace

PathAnswer ask_spelling_path(Editor& ed) {
    show_message(ed, path_prompt);
    std::string path = ed.defaults.spell_path();
    FieldLayout field;
    field.row = screen_row::command;
    field.col = 1;
    field.width = path_field_width;
    const FieldOutcome outcome = edit_field(ed, field, path);
    draw_command_line(ed, ed.screen.command_text);
    set_message_counter(ed, 0);  // the prompt is done with: the next message is timed anew
    if (outcome.result == FieldResult::escape) {
        show_function_key_line(ed);
        return PathAnswer::left;
    }
    if (outcome.result != FieldResult::accepted || !names_a_directory(ed, path)) {
        show_message(ed, path_refused);
        return PathAnswer::refused;
    }
    ed.defaults.set_text(dflt::spell_path, path);
    return PathAnswer::accepted;
}

namespace {

// The checker, resident with its add list open when it can be; none when the user gave up
// or the dictionary cannot be read (the message has been shown).
SpellChecker* resident_checker(Editor& ed, SpellSession& session) {
    SpellChecker& checker = session.checker(ed.sys.files);
    for (;;) {
        switch (checker.open(ed.defaults.spell_path())) {
            case OpenStatus::ready:
                return &checker;
            case OpenStatus::unreadable:
                checker.give_up();
                show_message(ed, dictionary_unreadable);
                return nullptr;
            case OpenStatus::not_found:
                break;
        }
        if (ask_spelling_path(ed) != PathAnswer::accepted) return nullptr;
    }
}

// The cursor on a word (on the margin nearest to it, when it lies outside them): the window
// stays when the word's line is in it, otherwise it shows the line on row 10 (within the
// file). Returns the cursor's place.
WordPlace show_word(Editor& ed, WordPlace place) {
    FileState& f = ed.cur();
    const RecordIndex last_top = std::max(f.first, f.end - (text_rows - 1));
    if (place.record < f.window_top || place.record >= f.window_top + text_rows) {
        RecordIndex top =
            place.record - std::min<std::ptrdiff_t>(place.record - f.first, found_word_row - 1);
        f.window_top = std::min(top, std::max(last_top, f.first));
        ed.screen.full_redraw = true;
    }
    f.cursor_row = static_cast<int>(place.record - f.window_top) + 1;
    const TextColumn column = std::max(ed.margins.left, std::min(place.column, ed.margins.right));
    f.set_text_column(column);
    return WordPlace{place.record, column};
}

// The word the cursor stands for, when it stands on a line of the file: where the last walk
// stopped while the cursor is still where that walk left it, otherwise the cursor's place.
std::optional<WordPlace> cursor_place(const Editor& ed, const SpellSession& session) {
    const FileState& f = ed.cur();
    if (f.cursor_row < screen_row::first_text || f.cursor_row > screen_row::last_text)
        return std::nullopt;
    const RecordIndex record = f.cursor_record();
    if (record <= f.first || record >= f.end) return std::nullopt;
    const WordPlace here{record, f.text_column()};
    if (session.stop && session.stop->file == ed.files.current && session.stop->cursor == here)
        return session.stop->word;
    return here;
}

std::string_view word_there(const Editor& ed, WordPlace place) {
    return word_at(walk_text(ed.lines, place.record), place.column.value);
}

CheckResult verdict_there(const Editor& ed, SpellChecker& checker, WordPlace place) {
    const std::string_view text = walk_text(ed.lines, place.record);
    const std::string_view previous = walk_text(ed.lines, place.record - 1);
    return checker.check(word_at(text, place.column.value),
                         word_before(text, place.column.value, previous));
}

// Esc pressed since the last word ends the walk; other keys pressed meanwhile are dropped.
bool escape_pressed(Editor& ed) {
    while (auto k = key_available(ed))
        if (*k == key::esc) return true;
    return false;
}

void finish_walk(Editor& ed, SpellChecker& checker) {
    checker.close_add_list();
    show_message(ed, walk_finished);
}

// What the checker's verdict on a word says; a dictionary that could not be read gives the
// checker up.
void report_verdict(Editor& ed, SpellChecker& checker, CheckResult result) {
    std::string_view message = word_accepted;
    switch (result) {
        case CheckResult::accepted:
            break;
        case CheckResult::not_found:
            message = word_not_found;
            break;
        case CheckResult::repeated_word:
            message = word_repeated;
            break;
        case CheckResult::unresolved_hyphenated:
            message = hyphenated_unresolved;
            break;
        case CheckResult::dictionary_unreadable:
            checker.give_up();
            message = dictionary_unreadable;
            break;
    }
    show_message(ed, message);
}

// Word after word from the word after the cursor, until a word the checker does not accept
// or the end of the text.
void walk_words(Editor& ed, SpellSession& session, SpellChecker& checker) {
    const FileState& f = ed.cur();
    const TextColumn margin = ed.margins.right;
    auto at = cursor_place(ed, session);
    session.stop.reset();
    if (!at) {
        finish_walk(ed, checker);
        return;
    }
    auto leave_cursor = [&] {
        session.stop = SpellSession::Stop{ed.files.current, show_word(ed, *at), *at};
    };
    for (bool first = true;; first = false) {
        if (!first && escape_pressed(ed)) break;
        auto next = next_word_to_check(ed.lines, f.end, *at, margin);
        if (!next) break;
        at = next;
        const CheckResult result = verdict_there(ed, checker, *at);
        if (result != CheckResult::accepted) {
            leave_cursor();
            report_verdict(ed, checker, result);
            return;
        }
    }
    leave_cursor();
    finish_walk(ed, checker);
}

}  // namespace

void check_from_next_word(Editor& ed, SpellSession& session) {
    if (SpellChecker* checker = resident_checker(ed, session)) walk_words(ed, session, *checker);
}

void add_word_and_check_on(Editor& ed, SpellSession& session) {
    SpellChecker* checker = resident_checker(ed, session);
    if (!checker) return;
    // The add list has been opened again if a walk had closed it: when it is not open now,
    // it cannot be, and the word is not skipped as if it had been added.
    if (auto at = cursor_place(ed, session)) {
        const std::string_view word = word_there(ed, *at);
        if (!word.empty() && checker->add(word) != AddStatus::added) {
            show_message(ed, add_list_unwritable);
            return;
        }
    }
    walk_words(ed, session, *checker);
}

void check_word_at_cursor(Editor& ed, SpellSession& session) {
    SpellChecker* checker = resident_checker(ed, session);
    if (!checker) return;
    auto at = cursor_place(ed, session);
    CheckResult result = at ? verdict_there(ed, *checker, *at) : CheckResult::accepted;
    // one word alone is no doubled word
    if (result == CheckResult::repeated_word) result = CheckResult::accepted;
    report_verdict(ed, *checker, result);
}

std::shared_ptr<SpellSession> register_spell_commands(CommandTable& table,
                                                      SystemDictionaries system) {
    auto session = std::make_shared<SpellSession>(std::move(system));
    table.add("spell_check_from_word",
              [session](Editor& ed) { check_from_next_word(ed, *session); });
    table.add("spell_add_word", [session](Editor& ed) { add_word_and_check_on(ed, *session); });
    table.add("spell_check_word", [session](Editor& ed) { check_word_at_cursor(ed, *session); });
    table.hooks.give_up_spelling = [session](Editor&) { session->give_up(); };
    return session;
}

}  // namespace kalmir::spell
