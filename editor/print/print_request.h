#pragma once
// PrintRequest: the print options one print runs with, as the print options panel leaves
// them in the defaults record, plus how the print was started.
#include <cstdint>
#include <string>

#include "editor/config/defaults_record.h"
#include "editor/text/stream_reader.h"

namespace kalmir {

// Where the print options panel keeps each option: indexes of `print_choices` and of
// `print_numbers` in the defaults record (the panel's field numbers).
namespace print_option {
// choices
inline constexpr int part = 2;         // 0 total, 1 part
inline constexpr int unit = 3;         // 0 pages, 1 lines
inline constexpr int headers = 8;      // 0 on, 1 off
inline constexpr int pause = 9;        // 0 yes, 1 no
inline constexpr int spacing = 10;     // 0 single, 1 double, 2 triple
inline constexpr int form_feed = 11;   // 0 yes, 1 no
inline constexpr int mail_merge = 12;  // 0 on, 1 off
// numbers
inline constexpr int first = 2;   // first line or page; 0 the beginning
inline constexpr int amount = 3;  // lines or pages; 0 to the end
inline constexpr int copies = 4;
inline constexpr int left_spaces = 5;
}  // namespace print_option

struct PrintRequest {
    std::string input_file;             // blank: the file being edited (the internal file)
    std::string output_file;            // blank: the printer
    bool part = false;                  // part of the file rather than the whole
    CountUnit unit = CountUnit::lines;  // of first and amount
    std::uint16_t first = 0;            // first line or page, from 1; 0 the beginning
    std::uint16_t amount = 0;           // lines or pages to print; 0 to the end
    std::uint16_t copies = 1;
    std::uint16_t left_spaces = 0;  // extra spaces at the left of every non-empty line
    bool headers = true;            // headers and footers printed (else blank areas)
    bool pause = false;             // pause at the end of each page
    int spacing = 0;                // 0 single, 1 double, 2 triple
    bool form_feed_at_end = false;
    char temp_drive = 'A';  // drive of the temporary file of several copies
    // Started by a program option: no "Align paper" prompts and no wait after the final
    // message; a file on disk is then printed in the foreground as well.
    bool startup = false;
    // One record of a mail merge: Esc offers S to skip the rest of this record.
    bool merge_record = false;
    // An output file is written on at its end instead of emptied (the later records).
    bool append_output = false;
};

// The stored print options of the defaults record.
PrintRequest request_from_defaults(const DefaultsRecord& defaults);

}  // namespace kalmir
