#pragma once
// The console both programs talk to: the cell screen they draw on, the DOS standard
// output stream, and the keyboard. Two back ends implement it: the real terminal
// (platform/terminal_console.h) and an in-memory one for tests (platform/virtual_console.h).
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/cell_screen.h"
#include "platform/key_event.h"

namespace platform {

// Thrown by a console whose scripted input has run out while the program waits for a key.
struct InputExhausted : std::runtime_error {
    InputExhausted() : std::runtime_error("no more scripted keys") {}
};

// Thrown while the program waits for a key when it must end without the user: the terminal
// has gone away, or a hangup or terminate request came (platform/end_request.h). The
// program keeps what must be kept and ends.
struct SessionEnding : std::runtime_error {
    explicit SessionEnding(const std::string& why) : std::runtime_error(why) {}
};

inline constexpr std::chrono::milliseconds wait_forever = std::chrono::milliseconds::max();

class Console {
  public:
    virtual ~Console() = default;

    // What the program draws in direct and BIOS display modes.
    CellScreen& screen() { return screen_; }
    const CellScreen& screen() const { return screen_; }

    // Full-screen mode takes over the display and the keyboard; before it, and after
    // leaving it, output is a plain stream of lines (the DOS console before the editing
    // screen exists).
    virtual void enter_full_screen() = 0;
    virtual void leave_full_screen() = 0;
    // Makes the display show the cell screen (only the cells that changed are sent).
    virtual void present() = 0;

    // DOS standard output: code page 437 bytes; in ANSI display mode also the ANSI.SYS
    // escape sequences, which update the cell screen as ANSI.SYS would.
    virtual void write_stdout(std::string_view bytes) = 0;
    // DOS direct console input without waiting: the next byte the console holds for the
    // program outside the keyboard (the reply to a device status report).
    virtual std::optional<std::uint8_t> read_console_byte() = 0;

    // The next key, if one is waiting.
    virtual std::optional<KeyEvent> poll_key() = 0;
    // Waits up to timeout for a key; nullopt when none came. A scripted console whose keys
    // have run out throws InputExhausted when asked to wait forever.
    virtual std::optional<KeyEvent> wait_key(std::chrono::milliseconds timeout) = 0;
    // Empties the keyboard buffer: keys typed ahead are dropped (before a question, so that a
    // stray key cannot answer it).
    virtual void discard_typeahead() {
        while (poll_key()) {
        }
    }
    // Whether keys can be read at all (false when the program runs without a terminal, as
    // a job started by cron does).
    virtual bool has_keyboard() { return true; }
    // The BIOS shift-state byte (Caps Lock, Ctrl, Alt, ...), as far as the display knows it.
    virtual std::uint8_t shift_state() const = 0;

    virtual void beep() = 0;
    // The overscan border colour (direct and BIOS modes only).
    virtual void set_border(std::uint8_t /*attr*/) {}
    // A colour adapter at 0xB800 (true) or a monochrome one at 0xB000 (false).
    virtual bool colour_adapter() const { return true; }

  protected:
    CellScreen screen_;
};

}  // namespace platform
