/*
 * Carries the test console's output and input. Each write to standard output is recorded whole,
 * then passed to one of two ANSI.SYS drivers depending on full-screen mode, and that driver's
 * replies are queued as console bytes. Scripted keys wait in a queue. A key flagged wait marks a
 * pause in the script: poll_key treats it as nothing typed yet, and wait_key drops it.
 */
#include "platform/virtual_console.h"

#include "platform/end_request.h"

#include "platform/key_names.h"

namespace platform {

void VirtualConsole::write_stdout(std::string_view bytes) {
    stdout_.append(bytes);
    if (!full_screen_) {
        // Before and after the full screen the driver still answers its requests, as the
        // terminal console's does.
        line_ansi_.write(line_screen_, bytes);
        push_console_bytes(line_ansi_.take_replies());
        // Beeps from the line driver are taken and thrown away, so beeps() counts only those made
        // in full-screen mode and by beep().
        line_ansi_.take_beeps();
        return;
    }
    ansi_.write(screen_, bytes);
    push_console_bytes(ansi_.take_replies());
    beeps_ += ansi_.take_beeps();
}

void VirtualConsole::push_keys(std::string_view notation) {
    for (const auto& key : parse_keys(notation))
        keys_.push_back(key);
}

void VirtualConsole::push_console_bytes(std::string_view bytes) {
    for (char c : bytes)
        console_bytes_.push_back(static_cast<std::uint8_t>(c));
}

std::optional<std::uint8_t> VirtualConsole::read_console_byte() {
    if (console_bytes_.empty()) return std::nullopt;
    auto b = console_bytes_.front();
    console_bytes_.pop_front();
    return b;
}

std::optional<KeyEvent> VirtualConsole::poll_key() {
    if (keys_.empty() || keys_.front().wait) return std::nullopt;
    KeyEvent k = keys_.front();
    keys_.pop_front();
    // The low four bits come from the key and the high four stay as set_shift_state left them:
    // shift_ 0x30 with a key shift of 0x02 gives 0x32.
    shift_ = static_cast<std::uint8_t>((shift_ & 0xF0) | (k.shift & 0x0F));
    return k;
}

std::optional<KeyEvent> VirtualConsole::wait_key(std::chrono::milliseconds timeout) {
    if (end_request() != 0) throw SessionEnding("told to end");
    // the program waits: the user stops waiting too
    while (!keys_.empty() && keys_.front().wait)
        keys_.pop_front();
    // A script that runs out while the program waits forever ends the test with InputExhausted
    // instead of blocking. With a finite timeout, poll_key just returns nothing.
    if (keys_.empty() && timeout == wait_forever) throw InputExhausted{};
    return poll_key();
}

}  // namespace platform
