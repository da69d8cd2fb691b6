#pragma once
// The dictionary in use, a Hunspell dictionary (affix file and word file), spoken to in
// the editor's bytes.
#include <memory>
#include <string>
#include <string_view>

#include "editor/spell/dictionary_encoding.h"

class Hunspell;

namespace kalmir::spell {

class Dictionary {
  public:
    // Loads the dictionary of those host paths (both checked for reading beforehand).
    Dictionary(const std::string& affix_path, const std::string& words_path);
    ~Dictionary();
    Dictionary(Dictionary&&) noexcept;
    Dictionary& operator=(Dictionary&&) noexcept;

    // Whether the dictionary knows the word, in its forms (capitals, endings) as well.
    bool knows(std::string_view word);
    // Takes the word in for as long as the dictionary is loaded, when its character set has
    // a place for it.
    void learn(std::string_view word);

  private:
    std::unique_ptr<Hunspell> hunspell_;
    DictionaryEncoding encoding_;
};

}  // namespace kalmir::spell
