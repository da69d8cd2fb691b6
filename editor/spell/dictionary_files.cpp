/*
 * Locates the dictionary and the directory the checker works in. find_dictionary first looks in
 * the spelling directory for "kalmir.dic" and "kalmir.aff" under either case, checking both for
 * reading and the word file for its leading count. Failing that, it tries "<language>.aff" and
 * ".dic" in each directory of a SystemDictionaries, first for its language and then for en_US.
 * SystemDictionaries::from_environment builds that search from DICPATH, the usual host directories
 * and the locale variables. Found dictionaries are returned as host paths, while
 * spelling-directory names stay DOS names.
 */
#include "editor/spell/dictionary_files.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/user_data.h"

namespace kalmir::spell {
namespace {

// The machine's dictionary directories when DICPATH names none.
constexpr std::array<std::string_view, 4> usual_directories = {
    "/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts",
    "/usr/local/share/hunspell"};
constexpr std::string_view fallback_language = "en_US";

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Each byte goes to the <cctype> test as unsigned char, so bytes above 0x7F are never negative; an
// empty string passes.
bool all_of_class(std::string_view s, int (*test)(int)) {
    for (char c : s)
        if (!test(static_cast<unsigned char>(c))) return false;
    return true;
}

// A dictionary's word file starts with its word count (after a byte-order mark, if any).
bool starts_with_count(std::string_view head) {
    if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
    while (!head.empty() && (head.front() == ' ' || head.front() == '\t'))
        head.remove_prefix(1);
    // "120\n..." passes, while "", "abc" and "12x" fail: the digits must end at white space or at
    // the end of the 64 bytes read.
    std::size_t digits = 0;
    while (digits < head.size() && std::isdigit(static_cast<unsigned char>(head[digits])))
        ++digits;
    if (digits == 0) return false;
    return digits == head.size() || std::isspace(static_cast<unsigned char>(head[digits]));
}

bool readable(const platform::DosFileSystem& files, const std::string& name) {
    return files.open(name, platform::OpenMode::read).ok();
}

// The first 64 bytes are enough to hold the count line; a failed open or read counts as
// unreadable.
bool readable_word_file(const platform::DosFileSystem& files, const std::string& name) {
    auto file = files.open(name, platform::OpenMode::read);
    if (!file) return false;
    std::array<std::uint8_t, 64> head{};
    auto got = file.value.read(head);
    if (!got) return false;
    return starts_with_count(
        std::string_view(reinterpret_cast<const char*>(head.data()), got.value));
}

// Both files of a dictionary, checked for reading.
DictionaryFiles checked(const platform::DosFileSystem& files, const std::string& affix,
                        const std::string& words) {
    // In the spelling directory this answer is final, while system_dictionary moves on to its next
    // directory.
    if (!readable(files, affix) || !readable_word_file(files, words))
        return {DictionaryState::unreadable, {}, {}};
    return {DictionaryState::found, files.host_path(affix), files.host_path(words)};
}

// The DOS name of a spelling-directory file as it is on the disk, letters in either case.
std::optional<std::string> on_disk(const platform::DosFileSystem& files,
                                   std::string_view spell_path, std::string_view name) {
    // The first name find_all reports gives the letters as they are on the disk; the directory
    // part stays as given.
    auto found = files.find_all(spelling_file(spell_path, name));
    if (found && !found.value.empty()) return spelling_file(spell_path, found.value.front().name);
    // Not a plain file, yet something of that name is there (a directory, say).
    if (files.find(spelling_file(spell_path, name))) return spelling_file(spell_path, name);
    return std::nullopt;
}

DictionaryFiles system_dictionary(const platform::DosFileSystem& files,
                                  const SystemDictionaries& system) {
    // For "de_DE" every directory is tried for de_DE, then every directory for en_US; when the
    // language is en_US already, it is tried twice.
    for (std::string_view language : {std::string_view(system.language), fallback_language}) {
        if (language.empty()) continue;
        for (const auto& dir : system.directories) {
            std::string base = dir + "/" + std::string(language);
            auto found = checked(files, base + ".aff", base + ".dic");
            if (found.state == DictionaryState::found) return found;
        }
    }
    // A default DictionaryFiles, state missing: no directory had a readable pair.
    return {};
}

}  // namespace

SystemDictionaries SystemDictionaries::from_environment() {
    SystemDictionaries s;
    const std::string dicpath_setting = environment("DICPATH");
    std::string_view dicpath = dicpath_setting;
    // DICPATH is split at colons and empty entries are dropped: "/a::/b:" gives /a and /b, which
    // come before the usual directories.
    while (!dicpath.empty()) {
        auto colon = dicpath.find(':');
        auto dir = dicpath.substr(0, colon);
        if (!dir.empty()) s.directories.emplace_back(dir);
        dicpath = colon == std::string_view::npos ? std::string_view{} : dicpath.substr(colon + 1);
    }
    for (auto dir : usual_directories)
        s.directories.emplace_back(dir);
    // The first variable that is set decides even when it names no language: LC_ALL="C" gives an
    // empty language (hence en_US), and LANG is never read.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string locale = environment(name);
        if (locale.empty()) continue;
        s.language = language_of_locale(locale);
        break;
    }
    if (s.language.empty()) s.language = fallback_language;
    s.user_directory = platform::user_data_directory("kalmir");
    return s;
}

std::string language_of_locale(std::string_view locale) {
    // The codeset and modifier are cut: "sr_RS.UTF-8@latin" becomes "sr_RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string_view lang = locale.substr(0, locale.find('_'));
    // The language needs 2 or 3 letters and any region 2 or 3 letters or digits ("es_419" passes);
    // "C" and "POSIX" fail on length.
    if (lang.size() < 2 || lang.size() > 3 || !all_of_class(lang, std::isalpha)) return {};
    if (lang.size() < locale.size()) {
        std::string_view region = locale.substr(lang.size() + 1);
        if (region.size() < 2 || region.size() > 3 || !all_of_class(region, std::isalnum))
            return {};
    }
    return std::string(locale);
}

std::string spelling_directory(const platform::DosFileSystem& files, std::string_view spell_path,
                               std::string_view user_directory) {
    // With an empty spell path, or no user directory to fall back to, the path is kept as given.
    if (spell_path.empty() || user_directory.empty()) return std::string(spell_path);
    auto found = files.find(files.match_case(spell_path));
    if (found && (found.value.attributes & platform::dos_attr::directory) != 0)
        return std::string(spell_path);
    auto letter = platform::drive_letter_of(spell_path);
    // A path on a mapped drive is kept even when its directory is missing.
    if (letter && files.drives().is_mapped(*letter)) return std::string(spell_path);
    return std::string(user_directory);
}

std::string find_spelling_file(const platform::DosFileSystem& files, std::string_view spell_path,
                               std::string_view name) {
    return on_disk(files, spell_path, name).value_or(spelling_file(spell_path, name));
}

std::string spelling_file(std::string_view spell_path, std::string_view name) {
    std::string out(spell_path);
    // "c:\dic" gives "c:\dic\kalmir.add"; "c:\" and "dir/" get no second separator; an empty path
    // gives the bare name.
    if (!out.empty() && out.back() != '\\' && out.back() != '/') out += '\\';
    out += name;
    return out;
}

DictionaryFiles find_dictionary(const platform::DosFileSystem& files, std::string_view spell_path,
                                const SystemDictionaries& system) {
    // A "kalmir.dic" without "kalmir.aff" beside it is unreadable, not missing, so the system
    // dictionary never stands in for it.
    if (auto words = on_disk(files, spell_path, dictionary_name)) {
        auto affix = on_disk(files, spell_path, affix_name);
        if (!affix) return {DictionaryState::unreadable, {}, {}};
        return checked(files, *affix, *words);
    }
    return system_dictionary(files, system);
}

}  // namespace kalmir::spell
