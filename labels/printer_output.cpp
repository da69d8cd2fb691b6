// Sending bytes with the user told while they are refused.
#include "labels/printer_output.h"

#include <chrono>

#include "labels/key_codes.h"

namespace marquet {
namespace {

constexpr std::chrono::milliseconds retry_pause{500};

void clear_message(Screen& s, const RefusalMessage& m) {
    s.clear_rows(m.row, m.row, s.normal());
    s.clear_rows(m.note_row, m.note_row, s.normal());
}

}  // namespace

std::span<const std::uint8_t> as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool send_with_retry(Ui& ui, const WriteBytes& write, std::span<const std::uint8_t> bytes,
                     const RefusalMessage& message) {
    Screen& s = ui.screen;
    bool warned = false;
    for (;;) {
        auto sent = write(bytes);
        bytes = bytes.subspan(std::min(sent.value, bytes.size()));
        if (sent.ok() || bytes.empty()) break;
        if (!warned) {
            clear_message(s, message);
            s.put_text(message.text, message.row, message.col, s.intense());
            s.put_text("(Press Esc to stop printing.)", message.note_row, message.note_col, s.normal());
            warned = true;
        }
        ui.clock.sleep(retry_pause);
        // Any key but Esc is taken and dropped, so that an Esc behind it is seen.
        if (ui.keys.key_waiting() && ui.keys.get_key(KeyMode::take) == key::esc) return false;
    }
    if (warned) clear_message(s, message);
    return true;
}

bool send_to_printer(Ui& ui, platform::Printer& printer, std::span<const std::uint8_t> bytes,
                     const RefusalMessage& message) {
    return send_with_retry(
        ui, [&printer](std::span<const std::uint8_t> b) { return printer.write(b); }, bytes,
        message);
}

bool send_to_printer(Ui& ui, platform::Printer& printer, std::string_view bytes,
                     const RefusalMessage& message) {
    return send_to_printer(ui, printer, as_bytes(bytes), message);
}

}  // namespace marquet
