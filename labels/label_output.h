#pragma once
// Where the lines of a print run go: the printer, or an output file the user named. While
// the output refuses bytes the user is told so and they are sent again, or the user gives up.
#include <cstdint>
#include <string_view>

#include "labels/printer_output.h"
#include "platform/dos_files.h"
#include "platform/printer.h"

namespace marquet {

class LabelOutput {
  public:
    LabelOutput() = default;
    static LabelOutput to_printer(platform::Printer& printer);
    static LabelOutput to_file(platform::DosFile file);

    bool is_open() const { return printer_ != nullptr || file_.is_open(); }
    bool is_printer() const { return printer_ != nullptr; }

    // False when the user gave up (Esc) while the output refused the bytes. The refusal
    // is told in one row.
    bool send(Ui& ui, std::string_view bytes, int message_row);
    // Ends the output: the printer's run is handed over (while the printer refuses it the
    // user is told so in the row, and Esc gives the run up), the file closed.
    void close(Ui& ui, int message_row);

  private:
    platform::Printer* printer_ = nullptr;
    platform::DosFile file_;
    std::uint64_t written_ = 0;  // bytes in the file so far: a retry writes from there
};

}  // namespace marquet
