#include "editor/print/print_request.h"

#include <algorithm>

namespace kalmir {
namespace {

// Indexes of the stored choices and numbers (the order of the print options panel).
namespace choice {
constexpr int part = 2;        // 0 total, 1 part
constexpr int unit = 3;        // 0 pages, 1 lines
constexpr int headers = 8;     // 0 on, 1 off
constexpr int pause = 9;       // 0 yes, 1 no
constexpr int spacing = 10;    // 0 single, 1 double, 2 triple
constexpr int form_feed = 11;  // 0 yes, 1 no
}  // namespace choice
namespace number {
constexpr int first = 2;
constexpr int amount = 3;
constexpr int copies = 4;
constexpr int left_spaces = 5;
}  // namespace number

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
    r.part = d.print_choice(choice::part) == 1;
    r.unit = d.print_choice(choice::unit) == 0 ? CountUnit::pages : CountUnit::lines;
    r.first = d.print_number(number::first);
    r.amount = d.print_number(number::amount);
    r.copies = std::max<std::uint16_t>(d.print_number(number::copies), 1);
    r.left_spaces = d.print_number(number::left_spaces);
    r.headers = d.print_choice(choice::headers) == 0;
    r.pause = d.print_choice(choice::pause) == 0;
    r.spacing = std::min<int>(d.print_choice(choice::spacing), 2);
    r.form_feed_at_end = d.print_choice(choice::form_feed) == 0;
    std::uint8_t drive = d.temp_drive();
    r.temp_drive = drive >= 'a' && drive <= 'l'   ? static_cast<char>(drive - 'a' + 'A')
                   : drive >= 'A' && drive <= 'L' ? static_cast<char>(drive)
                                                  : 'A';
    return r;
}

}  // namespace kalmir
