#pragma once
// An in-memory console for tests: the cell screen, a queue of scripted keys, and a record
// of everything written to the DOS standard output and of every beep. In full-screen mode
// standard output also goes through ANSI.SYS onto the cell screen; in both modes the
// driver's answers to device status requests come back through read_console_byte.
#include <deque>
#include <string>

#include "platform/ansi_sys.h"
#include "platform/console.h"

namespace platform {

class VirtualConsole : public Console {
  public:
    void enter_full_screen() override { full_screen_ = true; }
    void leave_full_screen() override { full_screen_ = false; }
    void present() override { ++presents_; }
    void write_stdout(std::string_view bytes) override;
    std::optional<std::uint8_t> read_console_byte() override;
    std::optional<KeyEvent> poll_key() override;
    std::optional<KeyEvent> wait_key(std::chrono::milliseconds timeout) override;
    // Scripted keys stand for keys the user types when the program waits for them, so there
    // is never anything typed ahead to drop.
    void discard_typeahead() override {}
    std::uint8_t shift_state() const override { return shift_; }
    void beep() override { ++beeps_; }
    void set_border(std::uint8_t attr) override { border_ = attr; }
    bool colour_adapter() const override { return colour_; }

    // Script and inspection.
    void push_key(const KeyEvent& key) { keys_.push_back(key); }
    // Keys in key notation (platform/key_names.h): "F7 Ctrl-R \"text\" Down*3".
    void push_keys(std::string_view notation);
    void push_console_bytes(std::string_view bytes);  // what read_console_byte returns
    void set_shift_state(std::uint8_t shift) { shift_ = shift; }
    void set_colour_adapter(bool colour) { colour_ = colour; }
    // Without ANSI.SYS escape sequences show as characters and ESC[6n gets no answer.
    void set_ansi_sys_installed(bool installed) {
        ansi_.set_installed(installed);
        line_ansi_.set_installed(installed);
    }
    // The attribute ANSI.SYS writes characters in.
    std::uint8_t ansi_attribute() const { return ansi_.attribute(); }
    std::size_t keys_left() const { return keys_.size(); }
    bool full_screen() const { return full_screen_; }
    // Everything written to standard output, in order, as raw bytes.
    const std::string& stdout_bytes() const { return stdout_; }
    int beeps() const { return beeps_; }
    int presents() const { return presents_; }
    std::uint8_t border() const { return border_; }

  private:
    std::deque<KeyEvent> keys_;
    std::deque<std::uint8_t> console_bytes_;
    std::string stdout_;
    AnsiSys ansi_;
    AnsiSys line_ansi_;  // standard output outside the full screen, for its answers only
    CellScreen line_screen_;
    std::uint8_t shift_ = 0;
    std::uint8_t border_ = 0;
    bool colour_ = true;
    bool full_screen_ = false;
    int beeps_ = 0;
    int presents_ = 0;
};

}  // namespace platform
