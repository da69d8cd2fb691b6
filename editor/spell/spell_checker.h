#pragma once
// The spelling checker: the dictionary and the user's add list of the spelling directory,
// made resident on first use, asked about one word at a time. It answers with the verdicts
// the editor's spelling keys act on; the keys, the walk over the text and the messages are
// the editor's.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "editor/spell/add_list.h"
#include "editor/spell/dictionary.h"
#include "editor/spell/dictionary_files.h"
#include "platform/dos_files.h"

namespace kalmir::spell {

// What making the checker resident came to.
enum class OpenStatus {
    ready,       // dictionary loaded (the add list may still have failed: add_list_open())
    not_found,   // no dictionary in the spelling directory nor on the machine
    unreadable,  // the spelling directory's dictionary is there but cannot be read
};

// The checker's verdict on a word; the failures carry the checker's result codes.
enum class CheckResult : std::uint8_t {
    not_found = 0,
    dictionary_unreadable = 1,
    repeated_word = 2,          // the same word as the one just before it
    unresolved_hyphenated = 3,  // a hyphenated word with a part the dictionary lacks
    accepted = 0xFF,
};

enum class AddStatus {
    added,
    no_add_list,   // the add list could not be opened or made: nothing was added
    write_failed,  // the add list refused the word (add_error() says why)
};

class SpellChecker {
  public:
    explicit SpellChecker(const platform::DosFileSystem& files,
                          SystemDictionaries system = SystemDictionaries::from_environment());

    // Makes the checker resident from the spelling directory (a DOS path, `spell_path`, or
    // the user's own directory in its place: spelling_directory()): loads the dictionary,
    // then opens the add list (making it, and the user's directory, when missing) and takes
    // its words in. When already resident from that directory, only reopens a closed add list,
    // taking in words written to it meanwhile; from another directory, starts afresh.
    OpenStatus open(std::string_view spell_path);
    bool is_resident() const { return dictionary_.has_value(); }
    bool add_list_open() const { return add_list_.is_open(); }
    // The add list made by the last open() that had none to open.
    bool add_list_created() const { return add_list_created_; }
    // Why the add list failed to open or to take a word.
    platform::DosError add_error() const { return add_error_; }
    // The directory of the dictionary and the add list in use (spelling_directory()), when
    // resident.
    const std::string& directory() const { return directory_; }
    // The host path of the word file in use, when resident.
    const std::string& dictionary_path() const { return dictionary_path_; }

    // Ends a walk: the add list is closed, the dictionary stays.
    void close_add_list() { add_list_.close(); }
    // Closes the add list and drops the dictionary: not resident any more.
    void give_up();

    // The verdict on a word (the editor's bytes, as word_at() gives it), with the word just
    // before it in the text (word_before(), empty when none) for the doubled-word test.
    // Words without letters (numbers, dashes) are accepted; a hyphenated word the
    // dictionary does not know whole is accepted when each of its parts is; words joined by
    // a hard space are looked up one by one.
    CheckResult check(std::string_view word, std::string_view previous_word = {});

    // Appends the word to the add list, committed to the disk, and accepts it from now on.
    // A period ending a word that holds no other is left out ("Kalmir." adds "Kalmir"); a
    // word the checker accepts already is not added again.
    AddStatus add(std::string_view word);

  private:
    bool knows(std::string_view word);
    // The verdict on one word, hard spaces aside, without the doubled-word test.
    CheckResult verdict(std::string_view word);
    void open_add_list();

    const platform::DosFileSystem& files_;
    SystemDictionaries system_;
    std::optional<Dictionary> dictionary_;
    std::string spell_path_;  // as asked for
    std::string directory_;   // where its files are
    std::string dictionary_path_;
    AddList add_list_;
    bool add_list_created_ = false;
    platform::DosError add_error_ = platform::DosError::none;
    std::unordered_set<std::string> listed_;  // the words of the add list, as written
};

}  // namespace kalmir::spell
