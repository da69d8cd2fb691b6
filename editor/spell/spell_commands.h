#pragma once
// The editor's spelling keys: Alt Z checks word after word from the next word on, Ctrl Z
// adds the word at the cursor to the add list and goes on as Alt Z, Ctrl O checks the word
// at the cursor alone. The checker is made resident on first use from the spelling
// directory of the defaults (asking for the directory when no dictionary is found there or
// on the machine) and stays resident; a walk that finishes closes the add list, which is
// opened again before the next check.
#include <memory>
#include <optional>
#include <string_view>

#include "editor/spell/dictionary_files.h"
#include "editor/spell/spell_checker.h"
#include "editor/spell/spell_walk.h"
#include "editor/state/commands.h"

namespace kalmir::spell {

inline constexpr std::string_view path_prompt =
    "Enter Path to Spell Warden Dictionary and press F10  (Esc=exit)";
inline constexpr std::string_view path_refused = "File list not the same.  Check Disk.";
inline constexpr std::string_view word_not_found =
    "Word not found.  AltZ to continue.  CtrlZ to add word to list and continue.";
inline constexpr std::string_view word_repeated = "Word appears more than once in succession.";
inline constexpr std::string_view hyphenated_unresolved = "Cannot resolve hyphenated word.";
inline constexpr std::string_view dictionary_unreadable =
    "Cannot read from dictionary file.  Fix Problem.";
inline constexpr std::string_view walk_finished = "Spell Warden Finished.";
inline constexpr std::string_view word_accepted = "Spell Warden will accept this word.";
inline constexpr std::string_view add_list_unwritable =
    "Cannot write to add list file.  Word not added.";

// What the spelling keys keep between presses: the checker, made when first needed.
class SpellSession {
  public:
    explicit SpellSession(SystemDictionaries system) : system_(std::move(system)) {}

    // The checker working through `files`; made afresh for another editor's files (a
    // command table outliving one editor and serving the next).
    SpellChecker& checker(const platform::DosFileSystem& files) {
        if (!checker_ || files_ != &files) {
            checker_.emplace(files, system_);
            files_ = &files;
        }
        return *checker_;
    }
    // Closes the add list and the dictionary (a mail merge takes the place back).
    void give_up() {
        if (checker_) checker_->give_up();
    }
    bool add_list_open() const { return checker_ && checker_->add_list_open(); }

    // Where the last walk left the cursor, and the word it stands for there: a word that
    // begins left of the left margin is shown with the cursor on the margin.
    struct Stop {
        int file = 0;
        WordPlace cursor;
        WordPlace word;
    };
    std::optional<Stop> stop;

  private:
    SystemDictionaries system_;
    std::optional<SpellChecker> checker_;
    const platform::DosFileSystem* files_ = nullptr;
};

// The dictionary-location dialog (also an entry of the defaults panel): the spelling path
// edited under the prompt; a directory confirmed becomes the spelling path, anything else is
// refused with "File list not the same.  Check Disk." shown.
enum class PathAnswer { accepted, left, refused };
PathAnswer ask_spelling_path(Editor& ed);

// Alt Z: the walk from the next word on.
void check_from_next_word(Editor& ed, SpellSession& session);
// Ctrl Z: the word at the cursor into the add list, then the walk as Alt Z.
void add_word_and_check_on(Editor& ed, SpellSession& session);
// Ctrl O: the word at the cursor alone.
void check_word_at_cursor(Editor& ed, SpellSession& session);

// Registers spell_check_from_word, spell_add_word and spell_check_word, and fills the
// give_up_spelling hook, all sharing one session whose checker finds the machine's
// dictionaries in `system`.
std::shared_ptr<SpellSession> register_spell_commands(
    CommandTable& table, SystemDictionaries system = SystemDictionaries::from_environment());

}  // namespace kalmir::spell
