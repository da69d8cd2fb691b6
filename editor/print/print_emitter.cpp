/*
 * Turns what the page cycle prints into printer bytes in one queue that the print job drains
 * through queued and consumed. Each character goes through the translation table; printer markers
 * send their stored codes, on-codes at once and off-codes kept in held_ until the next printed
 * character or break. Underlining is tracked across line ends and header or footer areas, so the
 * off-code is sent before a line end and the on-code again before the next mark. When an echo is
 * set, each printed byte also goes to the interaction in lines of 77.
 */
#include "editor/print/print_emitter.h"

#include <charconv>

#include "editor/print/print_interaction.h"

namespace kalmir {
namespace {

constexpr std::uint8_t space = 0x20;
constexpr std::uint8_t cr = 0x0D;
constexpr std::uint8_t lf = 0x0A;
constexpr std::string_view zero_byte_form = "(0)";
// The echo area holds 77 characters a line (columns 2 to 78 of the screen).
constexpr int echo_width = 77;

}  // namespace

// Each "(0)" becomes one zero byte, the rest is copied: "A(0)B" gives 'A', 0, 'B'.
std::vector<std::uint8_t> expand_printer_code(std::string_view stored) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < stored.size();) {
        if (stored.substr(i, zero_byte_form.size()) == zero_byte_form) {
            out.push_back(0);
            i += zero_byte_form.size();
        } else {
            out.push_back(static_cast<std::uint8_t>(stored[i++]));
        }
    }
    return out;
}

PrintEmitter::PrintEmitter(const DefaultsRecord& defaults) {
    for (std::size_t c = 0; c < table_.size(); ++c)
        table_[c] = defaults.translate(static_cast<std::uint8_t>(c));
    // Slot 0 of codes_ stays empty; the codes are numbered from 1 to 12.
    for (int k = 1; k <= printer_code_count; ++k)
        codes_[static_cast<std::size_t>(k)] = expand_printer_code(defaults.printer_code(k));
}

void PrintEmitter::echo(std::uint8_t c) {
    if (!echo_) return;
    if (echo_column_ == echo_width) {
        echo_->echo_new_line();
        echo_column_ = 0;
    }
    echo_->echo_char(c);
    ++echo_column_;
}

void PrintEmitter::send_code(int code) {
    const auto& bytes = codes_[static_cast<std::size_t>(code)];
    queue_.insert(queue_.end(), bytes.begin(), bytes.end());
}

// A suspended underline comes back before the first byte that is neither a space nor zero, so no
// underline runs through the left margin or leading spaces.
void PrintEmitter::printed(std::uint8_t translated) {
    // Underlining comes back at the first printed mark after a line end.
    if (underline_ == Underline::suspended && translated != space && translated != 0) {
        send_code(underline_on_code);
        underline_ = Underline::on;
    }
    queue_.push_back(translated);
    echo(translated);
}

// A space releases held off-codes before itself, so an underline ends before the space; any other
// character prints first and then releases them, so the off-code follows the last marked
// character.
void PrintEmitter::character(std::uint8_t c) {
    if (c == space) {
        release_held();
        printed(table_[c]);
        return;
    }
    printed(table_[c]);
    release_held();
}

// Skips held codes and the underline resume, so callers must check plain() first. It translates
// straight into the queue and echoes the translated bytes.
void PrintEmitter::characters(std::span<const std::uint8_t> run) {
    std::size_t at = queue_.size();
    queue_.resize(at + run.size());
    for (std::size_t i = 0; i < run.size(); ++i)
        queue_[at + i] = table_[run[i]];
    if (echo_) {
        for (std::size_t i = 0; i < run.size(); ++i)
            echo(queue_[at + i]);
    }
}

// A 16-bit number has at most five digits, so eight bytes always hold it: 42 prints the translated
// '4' and '2'.
void PrintEmitter::page_number(std::uint16_t number) {
    char digits[8];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    (void)ec;
    for (const char* p = digits; p != end; ++p)
        printed(table_[static_cast<std::uint8_t>(*p)]);
    release_held();
}

void PrintEmitter::untranslated(std::uint8_t c, int count) {
    for (int i = 0; i < count; ++i) {
        queue_.push_back(c);
        echo(c);
    }
}

// Odd codes are on-codes, even ones off-codes; codes out of 1 to 12 are ignored.
void PrintEmitter::marker(int code) {
    if (code < 1 || code > printer_code_count) return;
    if (code % 2 == 0) {
        held_.push_back(static_cast<std::uint8_t>(code));
        return;
    }
    send_code(code);
    if (code == underline_on_code) underline_ = Underline::on;
}

// The last held code goes first: held 4 then 6 sends 6, then 4.
void PrintEmitter::release_held() {
    while (!held_.empty()) {
        int code = held_.back();
        held_.pop_back();
        send_code(code);
        if (code == underline_off_code) underline_ = Underline::off;
    }
}

// Underlining on is switched off before the line ends and marked suspended, so printed brings it
// back on the next line.
void PrintEmitter::newlines(int count) {
    if (count <= 0) return;
    if (underline_ == Underline::on) {
        send_code(underline_off_code);
        underline_ = Underline::suspended;
    }
    for (int i = 0; i < count; ++i) {
        queue_.push_back(cr);
        queue_.push_back(lf);
        if (echo_) {
            echo_->echo_new_line();
            echo_column_ = 0;
        }
    }
}

void PrintEmitter::begin_area() {
    release_held();
    // The text always ends its last line before an area, so its underlining is off or
    // suspended here, never on.
    text_underline_ = underline_ == Underline::on ? Underline::suspended : underline_;
    if (underline_ == Underline::on) send_code(underline_off_code);
    underline_ = Underline::off;
}

void PrintEmitter::end_area() {
    release_held();
    if (underline_ == Underline::on) send_code(underline_off_code);
    underline_ = text_underline_;
}

// Once every queued byte has gone, the queue is emptied and the offset reset, so it does not grow
// over the print.
void PrintEmitter::consumed(std::size_t n) {
    sent_ += n;
    if (sent_ >= queue_.size()) {
        queue_.clear();
        sent_ = 0;
    }
}

}  // namespace kalmir
