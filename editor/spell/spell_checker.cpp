/*
 * Answers the editor's spelling questions over one loaded Dictionary and the words of the user's
 * add list. open() loads a spelling directory's dictionary and then its add list, whose words are
 * taught to the dictionary and kept in listed_ as written; give_up() drops all of it. check() and
 * add() turn soft periods into plain ones and split the word at hard spaces, judging each piece
 * with verdict(), which also splits hyphenated words. add() appends a new piece to the add list
 * before teaching it to the dictionary.
 */
#include "editor/spell/spell_checker.h"

#include <algorithm>

#include "editor/spell/spell_words.h"
#include "platform/cp437.h"
#include "platform/user_data.h"

namespace kalmir::spell {
namespace {

bool has_letter(std::string_view word) {
    return std::any_of(word.begin(), word.end(),
                       [](char c) { return is_letter(static_cast<std::uint8_t>(c)); });
}

std::string_view without_final_periods(std::string_view word) {
    while (!word.empty() && word.back() == '.')
        word.remove_suffix(1);
    return word;
}

// A letter in small form, so that words compare in either case.
char32_t folded(char c) {
    char32_t u = platform::cp437_to_unicode(static_cast<std::uint8_t>(c));
    // Capitals are A to Z and U+00C0 to U+00DE without U+00D7, each 0x20 below its small form:
    // U+00C9 folds to U+00E9. Other characters compare as they are.
    bool capital = (u >= U'A' && u <= U'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
    return capital ? u + 0x20 : u;
}

// Final periods are ignored on both sides, so "The" and "the." are the same word.
bool same_word(std::string_view a, std::string_view b) {
    a = without_final_periods(a);
    b = without_final_periods(b);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return folded(x) == folded(y); });
}

// The form a word is kept in: a sentence's final period is not part of it, an
// abbreviation's periods are ("e.g.").
std::string_view kept_form(std::string_view word) {
    std::string_view bare = without_final_periods(word);
    // For "e.g." the bare "e.g" still holds a period, so the word is kept whole; "Kalmir." gives
    // "Kalmir".
    return bare.find('.') == std::string_view::npos ? bare : word;
}

std::string with_plain_periods(std::string_view word) {
    std::string out(word);
    std::replace(out.begin(), out.end(), soft_period, '.');
    return out;
}

// Hands each part of a word between the separators, without its punctuation, to `visit`
// until it returns false; whether none did.
template <class Visit>
bool every_piece(std::string_view word, char separator, Visit visit) {
    // The slice before each separator goes through word_at: "a-b" gives two visits, and a word
    // without the separator gives one.
    for (;;) {
        auto end = word.find(separator);
        if (!visit(word_at(word.substr(0, end), 1))) return false;
        if (end == std::string_view::npos) return true;
        word.remove_prefix(end + 1);
    }
}

// Bytes that would break the add list's lines.
bool fits_a_line(std::string_view word) {
    // CR or LF would split the word over two lines, and 0x1A marks the end of a DOS text file.
    return word.find_first_of("\r\n\x1A") == std::string_view::npos;
}

}  // namespace

SpellChecker::SpellChecker(const platform::DosFileSystem& files, SystemDictionaries system)
    : files_(files), system_(std::move(system)) {}

OpenStatus SpellChecker::open(std::string_view spell_path) {
    // For the same path the dictionary and listed_ stay, and a reopened add list teaches only the
    // words listed_ lacks.
    if (dictionary_ && spell_path == spell_path_) {
        if (!add_list_.is_open()) open_add_list();
        return OpenStatus::ready;
    }
    // Any other path starts afresh, so a failed lookup below leaves the checker not resident.
    give_up();
    const std::string directory = spelling_directory(files_, spell_path, system_.user_directory);
    auto found = find_dictionary(files_, directory, system_);
    if (found.state == DictionaryState::missing) return OpenStatus::not_found;
    if (found.state == DictionaryState::unreadable) return OpenStatus::unreadable;
    // spell_path_ keeps the request as given, for the comparison above; directory_ is where the
    // files actually are.
    dictionary_.emplace(found.affix, found.words);
    spell_path_ = spell_path;
    directory_ = directory;
    dictionary_path_ = found.words;
    listed_.clear();
    open_add_list();
    return OpenStatus::ready;
}

void SpellChecker::open_add_list() {
    // the user's own directory is made when the add list first needs it
    if (!directory_.empty() && directory_ == system_.user_directory)
        platform::make_private_directories(files_.host_path(directory_));
    // When the add list fails to open, it stays closed and its error is kept for add_error(), yet
    // the dictionary stays loaded and open() still reports ready.
    auto opened = AddList::open(files_, find_spelling_file(files_, directory_, add_list_name));
    add_list_created_ = opened.created;
    add_error_ = opened.error;
    if (opened.error != platform::DosError::none) return;
    add_list_ = std::move(opened.list);
    for (auto& word : opened.words) {
        if (listed_.count(word)) continue;
        dictionary_->learn(word);
        listed_.insert(std::move(word));
    }
}

void SpellChecker::give_up() {
    add_list_.close();
    dictionary_.reset();
    spell_path_.clear();
    directory_.clear();
    dictionary_path_.clear();
    listed_.clear();
}

bool SpellChecker::knows(std::string_view word) {
    // listed_ matches the exact bytes of listed words. Callers must have a dictionary loaded,
    // since dictionary_ is used here unchecked.
    return listed_.count(std::string(word)) != 0 || dictionary_->knows(word);
}

CheckResult SpellChecker::verdict(std::string_view word) {
    // Letterless words such as "1990" or "--" pass at once.
    if (!has_letter(word) || knows(word)) return CheckResult::accepted;
    if (word.find('-') == std::string_view::npos) return CheckResult::not_found;
    // Parts without letters, like the "2" of "A-2", pass; any unknown lettered part leaves the
    // whole word unresolved.
    bool resolved = every_piece(
        word, '-', [&](std::string_view part) { return !has_letter(part) || knows(part); });
    return resolved ? CheckResult::accepted : CheckResult::unresolved_hyphenated;
}

CheckResult SpellChecker::check(std::string_view word, std::string_view previous_word) {
    if (!dictionary_) return CheckResult::dictionary_unreadable;
    std::string plain = with_plain_periods(word);
    auto result = CheckResult::accepted;
    // The first piece not accepted stops the loop, and its verdict becomes the result.
    every_piece(plain, hard_space, [&](std::string_view piece) {
        result = verdict(piece);
        return result == CheckResult::accepted;
    });
    if (result != CheckResult::accepted) return result;
    // Numbers stand side by side in tables: only words are doubled words.
    if (has_letter(plain) && same_word(plain, with_plain_periods(previous_word)))
        return CheckResult::repeated_word;
    return CheckResult::accepted;
}

AddStatus SpellChecker::add(std::string_view word) {
    if (!dictionary_ || !add_list_.is_open()) return AddStatus::no_add_list;
    std::string plain = with_plain_periods(word);
    // A failed write stops at that piece; pieces already written stay in the list and stay
    // learned.
    bool written = every_piece(plain, hard_space, [&](std::string_view piece) {
        std::string kept(kept_form(piece));
        // A piece accepted already is skipped, so neither duplicates nor dictionary words reach
        // the file.
        if (verdict(kept) == CheckResult::accepted) return true;
        // A piece holding a line-breaking byte is not written but still learned, so it is accepted
        // only until the dictionary is dropped.
        if (fits_a_line(kept)) {
            add_error_ = add_list_.append(kept);
            if (add_error_ != platform::DosError::none) return false;
        }
        dictionary_->learn(kept);
        listed_.insert(std::move(kept));
        return true;
    });
    return written ? AddStatus::added : AddStatus::write_failed;
}

}  // namespace kalmir::spell
