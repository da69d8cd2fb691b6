#pragma once
// Words in the editor's bytes (the PC character set) turned into the character set a
// dictionary is written in: UTF-8 or one of the 8-bit sets its affix file names.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kalmir::spell {

class DictionaryEncoding {
  public:
    // `name` as the affix file gives it ("UTF-8", "ISO8859-1", "KOI8-R", ...). A set the
    // machine cannot convert to takes plain ASCII words only.
    explicit DictionaryEncoding(std::string_view name);
    ~DictionaryEncoding();
    DictionaryEncoding(DictionaryEncoding&&) noexcept;
    DictionaryEncoding& operator=(DictionaryEncoding&&) noexcept;

    // The word in the dictionary's characters; none when one of its characters has no
    // place there.
    std::optional<std::string> from_pc(std::string_view word) const;

  private:
    struct Converter;
    bool utf8_ = false;
    std::unique_ptr<Converter> converter_;
};

}  // namespace kalmir::spell
