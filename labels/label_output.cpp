// The printer or the output file of a print run, with its refusals retried.
#include "labels/label_output.h"

namespace marquet {

LabelOutput LabelOutput::to_printer(platform::Printer& printer) {
    LabelOutput out;
    out.printer_ = &printer;
    return out;
}

LabelOutput LabelOutput::to_file(platform::DosFile file) {
    LabelOutput out;
    out.file_ = std::move(file);
    return out;
}

namespace {

constexpr int text_col = 8;
constexpr int note_col = 44;

RefusalMessage printer_off(int row) {
    return {"Make sure your printer is on.", row, text_col, row, note_col};
}

}  // namespace

bool LabelOutput::send(Ui& ui, std::string_view bytes, int message_row) {
    if (printer_) return send_to_printer(ui, *printer_, bytes, printer_off(message_row));
    if (!file_.is_open()) return false;
    RefusalMessage message{"Cannot write the output file.", message_row, text_col, message_row,
                           note_col};
    return send_with_retry(
        ui,
        [this](std::span<const std::uint8_t> b) -> platform::DosResult<std::size_t> {
            // A failed write may have put part of the bytes in: they are written again
            // from the same place.
            if (auto at = file_.seek(written_); !at) return at.error;
            auto r = file_.write(b);
            if (r) written_ += r.value;
            return r;
        },
        as_bytes(bytes), message);
}

void LabelOutput::close(Ui& ui, int message_row) {
    if (printer_) finish_printing(ui, *printer_, printer_off(message_row));
    printer_ = nullptr;
    file_.close();
    written_ = 0;
}

}  // namespace marquet
