/*
 * Turns the print options stored in the defaults record into a PrintRequest. File specs are
 * trimmed of spaces. Choices whose stored index is 0 become true flags, and the numbers are copied
 * with the copy count raised to at least 1.
 */
#include "editor/print/print_request.h"

#include <algorithm>

namespace kalmir {
namespace {

// Drops leading and trailing spaces only, so an all-blank spec becomes empty, which the request
// reads as the internal file or the printer.
std::string trimmed(std::string s) {
    auto not_blank = [](char c) { return c != ' '; };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), not_blank));
    s.erase(std::find_if(s.rbegin(), s.rend(), not_blank).base(), s.end());
    return s;
}

}  // namespace

PrintRequest request_from_defaults(const DefaultsRecord& d) {
    PrintRequest r;
    r.input_file = trimmed(d.print_input_spec());
    r.output_file = trimmed(d.print_output_spec());
    r.part = d.print_choice(print_option::part) == 1;
    r.unit = d.print_choice(print_option::unit) == 0 ? CountUnit::pages : CountUnit::lines;
    r.first = d.print_number(print_option::first);
    r.amount = d.print_number(print_option::amount);
    r.copies = std::max<std::uint16_t>(d.print_number(print_option::copies), 1);
    r.left_spaces = d.print_number(print_option::left_spaces);
    r.headers = d.print_choice(print_option::headers) == 0;
    r.pause = d.print_choice(print_option::pause) == 0;
    // A choice above 2 is capped, so it prints triple-spaced.
    r.spacing = std::min<int>(d.print_choice(print_option::spacing), 2);
    r.form_feed_at_end = d.print_choice(print_option::form_feed) == 0;
    std::uint8_t drive = d.temp_drive();
    // Letters a..l are upper-cased and A..L kept; any other byte falls back to 'A', e.g. 'c' gives
    // 'C' and '?' gives 'A'.
    r.temp_drive = drive >= 'a' && drive <= 'l'   ? static_cast<char>(drive - 'a' + 'A')
                   : drive >= 'A' && drive <= 'L' ? static_cast<char>(drive)
                                                  : 'A';
    return r;
}

}  // namespace kalmir
