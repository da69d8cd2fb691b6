#pragma once
// Finding the dictionary: "kalmir.dic" with its affix file "kalmir.aff" in the spelling
// directory when it is there, otherwise the machine's own dictionary for the user's
// language. A dictionary that is there but cannot be read is told apart from one that is
// missing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_files.h"

namespace kalmir::spell {

inline constexpr std::string_view dictionary_name = "kalmir.dic";
inline constexpr std::string_view affix_name = "kalmir.aff";
inline constexpr std::string_view add_list_name = "kalmir.add";

// Where the machine's dictionaries are looked for, and in which language; and the user's
// own directory for the checker's files when the spelling directory is not there.
struct SystemDictionaries {
    std::vector<std::string> directories;  // host directories holding "<language>.dic"
    std::string language;                  // "en_US"
    std::string user_directory;            // host directory; empty: none

    // The directories named by DICPATH and the usual ones; the language of LC_ALL,
    // LC_MESSAGES or LANG (the first one set), en_US when none names one; the user's data
    // directory for "kalmir" (XDG_DATA_HOME, else ~/.local/share).
    static SystemDictionaries from_environment();
};

// The language part of a locale name ("de_DE.UTF-8" gives "de_DE"); empty when it names
// none ("C", "POSIX", or anything that is not a language tag).
std::string language_of_locale(std::string_view locale);

// The directory the checker keeps its files in: the spelling path when it names a
// directory that is there, or one on a mapped drive (whose missing directory is the
// user's to mend); otherwise (the shipped "a:\klm_dic" standing for a "klm_dic" under the
// current directory that nobody made) the user's own directory, when there is one, so that
// nothing is written where the editor happens to be started.
std::string spelling_directory(const platform::DosFileSystem& files, std::string_view spell_path,
                               std::string_view user_directory);

// A file of the spelling directory as DOS names it: the directory, a backslash unless it
// ends with one (or with "/"), and the name.
std::string spelling_file(std::string_view spell_path, std::string_view name);

// The DOS name of a file of the spelling directory as it is on the disk, its letters in
// either case; the name as given when there is no such file.
std::string find_spelling_file(const platform::DosFileSystem& files, std::string_view spell_path,
                               std::string_view name);

enum class DictionaryState { found, missing, unreadable };

struct DictionaryFiles {
    DictionaryState state = DictionaryState::missing;
    std::string affix;  // host paths, when found
    std::string words;
};

// The dictionary to load: "kalmir.dic" and "kalmir.aff" of the spelling directory (either
// case); when the directory has no "kalmir.dic", the system dictionary for the language,
// else for en_US. "unreadable" when the spelling directory's dictionary is there but its
// files cannot be read as a dictionary.
DictionaryFiles find_dictionary(const platform::DosFileSystem& files, std::string_view spell_path,
                                const SystemDictionaries& system);

}  // namespace kalmir::spell
