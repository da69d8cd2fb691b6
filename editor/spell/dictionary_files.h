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

// Where the machine's dictionaries are looked for, and in which language.
struct SystemDictionaries {
    std::vector<std::string> directories;  // host directories holding "<language>.dic"
    std::string language;                  // "en_US"

    // The directories named by DICPATH and the usual ones; the language of LC_ALL,
    // LC_MESSAGES or LANG (the first one set), en_US when none names one.
    static SystemDictionaries from_environment();
};

// The language part of a locale name ("de_DE.UTF-8" gives "de_DE"); empty when it names
// none ("C", "POSIX", or anything that is not a language tag).
std::string language_of_locale(std::string_view locale);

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
