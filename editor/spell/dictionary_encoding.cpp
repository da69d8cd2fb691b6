/*
 * Converts words from the editor's PC bytes into a dictionary's character set. Pure ASCII words
 * pass through unchanged. Others are turned into UTF-8 first and, unless the dictionary is itself
 * UTF-8, run through one iconv conversion opened at construction. When that conversion could not
 * be opened, only ASCII words come through.
 */
#include "editor/spell/dictionary_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/cp437.h"

namespace kalmir::spell {
namespace {

// Case is ignored so that "utf-8" matches "UTF-8".
std::string upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// Names some dictionaries use that the converter knows by another.
std::string converter_name(std::string_view name) {
    std::string u = upper(name);
    if (u == "MICROSOFT-CP1251") return "CP1251";
    if (u == "TIS620-2533") return "TIS-620";
    return u;
}

bool is_ascii(std::string_view word) {
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// One open conversion from UTF-8 into the dictionary's set.
struct DictionaryEncoding::Converter {
    iconv_t handle;
    explicit Converter(iconv_t h) : handle(h) {}
    ~Converter() { iconv_close(handle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
};

DictionaryEncoding::DictionaryEncoding(std::string_view name) {
    std::string u = upper(name);
    if (u == "UTF-8" || u == "UTF8") {
        utf8_ = true;
        return;
    }
    // When iconv_open cannot convert to the set it returns (iconv_t)-1, converter_ stays null, and
    // from_pc gives none for every non-ASCII word.
    iconv_t h = iconv_open(converter_name(name).c_str(), "UTF-8");
    if (h != reinterpret_cast<iconv_t>(-1)) converter_ = std::make_unique<Converter>(h);
}

DictionaryEncoding::~DictionaryEncoding() = default;
DictionaryEncoding::DictionaryEncoding(DictionaryEncoding&&) noexcept = default;
DictionaryEncoding& DictionaryEncoding::operator=(DictionaryEncoding&&) noexcept = default;

std::optional<std::string> DictionaryEncoding::from_pc(std::string_view word) const {
    // ASCII words need no conversion, which is why a set without a converter still checks them.
    if (is_ascii(word)) return std::string(word);
    std::string utf8 = platform::cp437_to_utf8(word);
    if (utf8_) return utf8;
    if (!converter_) return std::nullopt;

    // Resets the shift state left by the last word, since the one handle is reused.
    iconv(converter_->handle, nullptr, nullptr, nullptr, nullptr);
    // Room for four output bytes per input byte plus eight: a 3-byte UTF-8 word gets 20.
    std::vector<char> out(utf8.size() * 4 + 8);
    char* in_ptr = utf8.data();
    std::size_t in_left = utf8.size();
    char* out_ptr = out.data();
    std::size_t out_left = out.size();
    // A character with no place in the set, or any other failure, gives none rather than part of
    // the word.
    if (iconv(converter_->handle, &in_ptr, &in_left, &out_ptr, &out_left) ==
        static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(out.data(), out.size() - out_left);
}

}  // namespace kalmir::spell
