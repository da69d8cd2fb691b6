#pragma once
// The console on a real terminal: the 80 x 25 cell screen drawn at the top-left of the
// terminal (only changed cells, one write per frame), keys read in raw mode and decoded by
// platform/key_decoder.h, and DOS standard output through ANSI.SYS. The terminal is always
// put back as it was, however the program ends (platform/terminal_session.h).
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/ansi_sys.h"
#include "platform/console.h"
#include "platform/frame_renderer.h"
#include "platform/key_decoder.h"

namespace platform {

class TerminalSession;

// How keys are read: found out by asking the terminal, or chosen by hand.
enum class KeyProtocol : std::uint8_t { detect, legacy, xterm, kitty };
const char* protocol_name(KeyProtocol protocol);

struct TerminalOptions {
    KeyProtocol keys = KeyProtocol::detect;   // KALMIR_KEYS=legacy|xterm|kitty
    bool truecolor = false;                   // COLORTERM=truecolor or 24bit
    bool blink_as_bright_background = false;  // KALMIR_BLINK=bright
    bool linux_console = false;               // TERM=linux
    bool request_resize = false;              // KALMIR_RESIZE=1: ask for 80 x 25
    bool in_tmux = false;                     // TMUX is set
    std::string term;                         // TERM

    static TerminalOptions from_environment();
};

class TerminalConsole : public Console {
  public:
    explicit TerminalConsole(TerminalOptions options = TerminalOptions::from_environment());
    ~TerminalConsole() override;

    void enter_full_screen() override;
    void leave_full_screen() override;
    void present() override;
    void write_stdout(std::string_view bytes) override;
    std::optional<std::uint8_t> read_console_byte() override;
    std::optional<KeyEvent> poll_key() override;
    std::optional<KeyEvent> wait_key(std::chrono::milliseconds timeout) override;
    bool has_keyboard() override;
    std::uint8_t shift_state() const override { return decoder_.shift_state(); }
    void beep() override;

    // The key protocol in use once full-screen mode has begun.
    KeyProtocol protocol() const { return protocol_; }

  private:
    using Clock = std::chrono::steady_clock;
    KeyDecoder::Time now() const;
    void detect_protocol();
    void choose_protocol(KeyProtocol protocol);
    // Waits up to wait for input or a signal's wake-up and decodes what came.
    void pump(std::chrono::milliseconds wait);
    void collect();
    void write_line_output(std::string_view bytes);
    std::string start_sequence() const;
    std::string restore_sequence() const;

    TerminalOptions options_;
    std::unique_ptr<TerminalSession> session_;
    KeyDecoder decoder_;
    FrameRenderer renderer_;
    AnsiSys ansi_;       // standard output in full-screen mode, onto the cell screen
    AnsiSys line_ansi_;  // standard output before and after, for its answers only
    CellScreen line_screen_;
    int line_escape_state_ = 0;  // skipping an escape sequence in line output
    std::deque<KeyEvent> keys_;
    std::deque<std::uint8_t> console_bytes_;
    std::vector<TerminalReply> replies_;
    KeyProtocol protocol_ = KeyProtocol::detect;
    Clock::time_point start_ = Clock::now();
    int cols_ = 80;
    int rows_ = 25;
    bool full_screen_ = false;
    bool stdout_written_ = false;  // standard output changed the screen since the last frame
    bool too_small_shown_ = false;
    bool detecting_ = false;
};

}  // namespace platform
