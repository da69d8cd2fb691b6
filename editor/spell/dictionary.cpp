#include "editor/spell/dictionary.h"

#include <hunspell.hxx>

#include "platform/quiet_stderr.h"

namespace kalmir::spell {
namespace {

// Hunspell writes its complaints about a dictionary's lines to the standard error stream;
// the editing screen must not see them.
std::unique_ptr<Hunspell> load(const std::string& affix_path, const std::string& words_path) {
    platform::QuietStderr quiet;
    return std::make_unique<Hunspell>(affix_path.c_str(), words_path.c_str());
}

}  // namespace

Dictionary::Dictionary(const std::string& affix_path, const std::string& words_path)
    : hunspell_(load(affix_path, words_path)), encoding_(hunspell_->get_dict_encoding()) {}

Dictionary::~Dictionary() = default;
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;

bool Dictionary::knows(std::string_view word) {
    auto converted = encoding_.from_pc(word);
    return converted && hunspell_->spell(*converted);
}

void Dictionary::learn(std::string_view word) {
    if (auto converted = encoding_.from_pc(word)) hunspell_->add(*converted);
}

}  // namespace kalmir::spell
