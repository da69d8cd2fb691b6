// Sending bytes and handing over print runs with the user told while they are refused.
#include "labels/printer_output.h"

#include <algorithm>
#include <chrono>

#include "labels/key_codes.h"

namespace marquet {
namespace {

// How often keys are looked at while the output is busy.
constexpr std::chrono::milliseconds key_poll{20};
// How long a refusing output is left alone before it is tried again, in key polls.
constexpr int retry_polls = 25;

enum class Attempt { done, busy, refused };

void clear_message(Screen& s, const RefusalMessage& m) {
    s.clear_rows(m.row, m.row, s.normal());
    s.clear_rows(m.note_row, m.note_row, s.normal());
}

// Repeats the attempt until it is done, reading keys all the while: Esc gives up (false),
// other keys are dropped. While the output refuses, the message is shown. `wait_busy`
// passes a key poll's time while the output is busy.
template <class Step, class Wait>
bool until_done(Ui& ui, const RefusalMessage& message, Step attempt, Wait wait_busy) {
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
                    clear_message(s, message);
                    s.put_text(message.text, message.row, message.col, s.intense());
                    s.put_text("(Press Esc to stop printing.)", message.note_row, message.note_col,
                               s.normal());
                    warned = true;
                }
            }
        }
        // Looking at the keys also shows the screen as it is now. Any key but Esc is taken
        // and dropped, so that an Esc behind it is seen.
        if (ui.keys.key_waiting() && ui.keys.get_key(KeyMode::take) == key::esc) return false;
        if (last == Attempt::refused)
            ui.clock.sleep(key_poll);
        else
            wait_busy();
    }
    if (warned) clear_message(s, message);
    return true;
}

}  // namespace

std::span<const std::uint8_t> as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool send_with_retry(Ui& ui, const WriteBytes& write, std::span<const std::uint8_t> bytes,
                     const RefusalMessage& message) {
    return until_done(
        ui, message,
        [&] {
            auto sent = write(bytes);
            bytes = bytes.subspan(std::min(sent.value, bytes.size()));
            if (bytes.empty()) return Attempt::done;
            return sent.ok() ? Attempt::busy : Attempt::refused;
        },
        [&] { ui.clock.sleep(key_poll); });
}

bool send_to_printer(Ui& ui, platform::Printer& printer, std::span<const std::uint8_t> bytes,
                     const RefusalMessage& message) {
    return until_done(
        ui, message,
        [&] {
            auto offered = printer.offer(bytes);
            bytes = bytes.subspan(std::min(offered.value, bytes.size()));
            if (bytes.empty()) return Attempt::done;
            return offered.ok() ? Attempt::busy : Attempt::refused;
        },
        [&] { printer.wait(key_poll); });
}

bool send_to_printer(Ui& ui, platform::Printer& printer, std::string_view bytes,
                     const RefusalMessage& message) {
    return send_to_printer(ui, printer, as_bytes(bytes), message);
}

bool finish_printing(Ui& ui, platform::Printer& printer, const RefusalMessage& message) {
    bool handed = until_done(
        ui, message,
        [&] {
            auto r = printer.hand_over();
            if (!r.ok()) return Attempt::refused;
            return r.value == platform::HandOver::done ? Attempt::done : Attempt::busy;
        },
        [&] { printer.wait(key_poll); });
    if (!handed) printer.abandon();
    return handed;
}

}  // namespace marquet
