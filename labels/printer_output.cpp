#include "labels/printer_output.h"

#include <algorithm>
#include <chrono>

#include "labels/key_codes.h"

namespace marquet {
namespace {

constexpr int message_row = 20;
// How often keys are looked at while the printer is busy.
constexpr std::chrono::milliseconds key_poll{20};
// How long a refusing printer is left alone before it is tried again, in key polls.
constexpr int retry_polls = 25;

enum class Attempt { done, busy, refused };

// Repeats the attempt until it is done, reading keys all the while: Esc gives the run up,
// other keys are dropped. While the printer refuses, the message is shown.
template <class Step>
bool until_done(Ui& ui, platform::Printer& printer, Step attempt) {
    Screen& s = ui.screen;
    bool warned = false;
    int idle = 0;  // key polls left before the next attempt
    Attempt last = Attempt::busy;
    for (;;) {
        if (idle > 0) {
            --idle;
        } else {
            last = attempt();
            if (last == Attempt::done) break;
            if (last == Attempt::refused) {
                idle = retry_polls;
                if (!warned) {
                    s.clear_rows(message_row, message_row + 1, s.normal());
                    s.put_text("Make sure your printer is on.", message_row, 25, s.intense());
                    s.put_text("(Press Esc to stop printing.)", message_row + 1, 25, s.normal());
                    warned = true;
                }
            }
        }
        // Looking at the keys also shows the screen as it is now. Any key but Esc is taken
        // and dropped, so that an Esc behind it is seen.
        if (ui.keys.key_waiting() && ui.keys.get_key(KeyMode::take) == key::esc) {
            printer.abandon();
            return false;
        }
        if (last == Attempt::refused)
            ui.clock.sleep(key_poll);
        else
            printer.wait(key_poll);
    }
    if (warned) s.clear_rows(message_row, message_row + 1, s.normal());
    return true;
}

}  // namespace

bool send_to_printer(Ui& ui, platform::Printer& printer, std::span<const std::uint8_t> bytes) {
    return until_done(ui, printer, [&] {
        auto sent = printer.offer(bytes);
        bytes = bytes.subspan(std::min(sent.value, bytes.size()));
        if (bytes.empty()) return Attempt::done;
        return sent.ok() ? Attempt::busy : Attempt::refused;
    });
}

bool send_to_printer(Ui& ui, platform::Printer& printer, std::string_view bytes) {
    return send_to_printer(ui, printer,
                           std::span<const std::uint8_t>(
                               reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool finish_printing(Ui& ui, platform::Printer& printer) {
    return until_done(ui, printer, [&] {
        auto handed = printer.hand_over();
        if (!handed.ok()) return Attempt::refused;
        return handed.value == platform::HandOver::done ? Attempt::done : Attempt::busy;
    });
}

}  // namespace marquet
