#pragma once
// PrintEmitter: turns what the page cycle prints (characters, printer markers, line ends)
// into printer bytes, gathered in a queue that the print job hands to its output. It owns
// the rules of the printed characters: the translation table, the printer codes with "(0)"
// as a zero byte, off-codes kept back until after the next printed character, underlining
// suspended over line ends; and, in the foreground, the echo of the printed text.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "editor/config/defaults_record.h"

namespace kalmir {

class PrintInteraction;

inline constexpr int printer_code_count = 12;
inline constexpr int underline_on_code = 3;
inline constexpr int underline_off_code = 4;

// The bytes a stored printer code sends: "(0)" becomes one zero byte, all else as it is.
std::vector<std::uint8_t> expand_printer_code(std::string_view stored);

class PrintEmitter {
  public:
    // Takes the translation table and the printer codes of `defaults`.
    explicit PrintEmitter(const DefaultsRecord& defaults);

    // Echo every printed character to `ui` (nullptr: no echo).
    void set_echo(PrintInteraction* ui) { echo_ = ui; }

    // A text character of the document or of a header or footer: a space first sends the
    // off-codes kept back, any other character is printed and then sends them.
    void character(std::uint8_t c);
    // Nothing kept back and no underlining suspended: plain characters can go as a run.
    bool plain() const { return held_.empty() && underline_ != Underline::suspended; }
    // A run of text characters while plain().
    void characters(std::span<const std::uint8_t> run);
    // The page number for "%": its digits, each translated, then the kept-back off-codes.
    void page_number(std::uint16_t number);
    // Bytes sent as they are, echoed (the extra spaces at the left).
    void untranslated(std::uint8_t c, int count);
    // A printer marker: an on-code is sent at once, an off-code kept back.
    void marker(int code);
    // Sends the off-codes kept back, the last one first (before a space, a line end, the
    // end of the text or anything else that is not a printed character).
    void release_held();
    // `count` newlines (CR LF); underlining is switched off before them and suspended.
    void newlines(int count);
    // A header or footer area begins or ends. Underlining of the text is not carried into
    // the areas: it is suspended over them and goes on after them.
    void begin_area();
    void end_area();
    // A byte sent as it is, not echoed (the form feed at the end).
    void control(std::uint8_t c) { queue_.push_back(c); }
    // Bytes sent as they are, not echoed (a chunk of a copy).
    void raw(std::span<const std::uint8_t> bytes) {
        queue_.insert(queue_.end(), bytes.begin(), bytes.end());
    }

    // The bytes waiting for the output.
    std::span<const std::uint8_t> queued() const {
        return std::span<const std::uint8_t>(queue_).subspan(sent_);
    }
    bool has_queued() const { return sent_ < queue_.size(); }
    // `n` queued bytes reached the output.
    void consumed(std::size_t n);

  private:
    enum class Underline { off, on, suspended };

    void printed(std::uint8_t translated);
    void send_code(int code);
    void echo(std::uint8_t c);

    std::array<std::uint8_t, 256> table_{};
    std::array<std::vector<std::uint8_t>, printer_code_count + 1> codes_;  // [1..12]
    std::vector<std::uint8_t> queue_;
    std::size_t sent_ = 0;
    std::vector<std::uint8_t> held_;  // off-codes kept back, in the order met
    Underline underline_ = Underline::off;
    Underline text_underline_ = Underline::off;  // the text's, while an area is printed
    PrintInteraction* echo_ = nullptr;
    int echo_column_ = 0;
};

}  // namespace kalmir
