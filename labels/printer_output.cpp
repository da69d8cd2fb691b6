#include "labels/printer_output.h"

#include <chrono>

#include "labels/key_codes.h"

namespace marquet {
namespace {

constexpr int message_row = 20;
constexpr std::chrono::milliseconds retry_pause{500};

}  // namespace

bool send_to_printer(Ui& ui, platform::Printer& printer, std::span<const std::uint8_t> bytes) {
    Screen& s = ui.screen;
    bool warned = false;
    for (;;) {
        auto sent = printer.write(bytes);
        bytes = bytes.subspan(std::min(sent.value, bytes.size()));
        if (sent.ok() || bytes.empty()) break;
        if (!warned) {
            s.clear_rows(message_row, message_row + 1, s.normal());
            s.put_text("Make sure your printer is on.", message_row, 25, s.intense());
            s.put_text("(Press Esc to stop printing.)", message_row + 1, 25, s.normal());
            warned = true;
        }
        ui.clock.sleep(retry_pause);
        // Any key but Esc is taken and dropped, so that an Esc behind it is seen.
        if (ui.keys.key_waiting() && ui.keys.get_key(KeyMode::take) == key::esc) return false;
    }
    if (warned) s.clear_rows(message_row, message_row + 1, s.normal());
    return true;
}

bool send_to_printer(Ui& ui, platform::Printer& printer, std::string_view bytes) {
    return send_to_printer(ui, printer,
                           std::span<const std::uint8_t>(
                               reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace marquet
