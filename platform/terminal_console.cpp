/*
 * Drives a terminal as the program's console in two modes: full screen, where output bytes go into
 * an emulated screen that present renders as frames, and plain lines, where the same bytes are
 * turned from code page 437 into UTF-8. Input flows through pump, which polls the terminal and the
 * session's wake descriptor, feeds bytes to the key decoder and moves decoded keys into a queue
 * that poll_key and wait_key drain. The terminal session is made lazily by the first call that
 * needs it. On the first entry to full screen with the key protocol set to detect, the terminal is
 * queried and kitty, xterm or legacy keys are chosen for good.
 */
#include "platform/terminal_console.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/cp437.h"
#include "platform/end_request.h"
#include "platform/terminal_session.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

// How long the terminal may take to answer the start-up questions.
constexpr milliseconds detection_time{400};

// An unset variable reads as empty, so every comparison below treats unset and empty alike.
std::string_view env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Puts the terminal in raw mode for one key wait outside full-screen mode.
class RawForKeys {
  public:
    // When needed is false (already full screen) nothing is entered or left; otherwise the session
    // is entered with no start or restore sequences for just this one wait.
    RawForKeys(TerminalSession& session, bool needed) : session_(needed ? &session : nullptr) {
        if (session_) session_->enter("", "");
    }
    ~RawForKeys() {
        if (session_) session_->leave();
    }
    RawForKeys(const RawForKeys&) = delete;
    RawForKeys& operator=(const RawForKeys&) = delete;

  private:
    TerminalSession* session_;
};

}  // namespace

const char* protocol_name(KeyProtocol protocol) {
    switch (protocol) {
        case KeyProtocol::detect:
            return "detect";
        case KeyProtocol::legacy:
            return "legacy";
        case KeyProtocol::xterm:
            return "xterm";
        case KeyProtocol::kitty:
            return "kitty";
    }
    return "?";
}

TerminalOptions TerminalOptions::from_environment() {
    TerminalOptions o;
    std::string_view keys = env("KALMIR_KEYS");
    // An unknown KALMIR_KEYS value leaves o.keys at its default.
    if (keys == "legacy") o.keys = KeyProtocol::legacy;
    if (keys == "xterm") o.keys = KeyProtocol::xterm;
    if (keys == "kitty") o.keys = KeyProtocol::kitty;
    o.truecolor = env("COLORTERM") == "truecolor" || env("COLORTERM") == "24bit";
    o.blink_as_bright_background = env("KALMIR_BLINK") == "bright";
    o.term = std::string(env("TERM"));
    o.linux_console = o.term == "linux";
    o.request_resize = env("KALMIR_RESIZE") == "1";
    o.in_tmux = !env("TMUX").empty();
    return o;
}

// renderer_ reads options_ here, which holds only while options_ is declared before renderer_ in
// the class, since members are built in declaration order.
TerminalConsole::TerminalConsole(TerminalOptions options)
    : options_(std::move(options)),
      renderer_(RenderOptions{options_.truecolor, options_.blink_as_bright_background,
                              !options_.linux_console}) {
    decoder_.options().linux_console = options_.linux_console;
}

TerminalConsole::~TerminalConsole() {
    leave_full_screen();
}

KeyDecoder::Time TerminalConsole::now() const {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start_);
}

std::string TerminalConsole::start_sequence() const {
    // Alternate screen, hidden cursor, no autowrap, bracketed paste, Alt as ESC prefix (its
    // setting saved first, so that the end can put it back as it was).
    std::string s = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[?2004h\x1b[?1036s\x1b[?1036h";
    if (options_.request_resize) s += "\x1b[8;25;80t";
    if (protocol_ == KeyProtocol::kitty) s += "\x1b[>11u";  // disambiguate, releases, all keys
    if (protocol_ == KeyProtocol::xterm) s += "\x1b[>4;2m";
    return s;
}

std::string TerminalConsole::restore_sequence() const {
    std::string s;
    if (protocol_ == KeyProtocol::kitty) s += "\x1b[<u";
    if (protocol_ == KeyProtocol::xterm) s += "\x1b[>4m";
    s += "\x1b[?2004l\x1b[?7h\x1b[0m";
    if (!options_.linux_console) s += "\x1b[0 q";
    s += "\x1b[?25h\x1b[?1049l";
    // Alt as ESC prefix off, then back to the saved setting where the terminal can do that.
    s += "\x1b[?1036l\x1b[?1036r";
    return s;
}

void TerminalConsole::enter_full_screen() {
    if (full_screen_) return;
    if (!session_) session_ = std::make_unique<TerminalSession>();
    // An erase byte of 0x08 means the Backspace key sends Ctrl H, and the decoder must read it
    // that way.
    decoder_.options().backspace_sends_ctrl_h = session_->erase_byte() == 0x08;
    // protocol_ is still detect on the first entry, so neither protocol part is in these sequences
    // yet; choose_protocol writes the chosen mode and hands the session new ones.
    session_->enter(start_sequence(), restore_sequence());
    full_screen_ = true;
    // detect_protocol never passes detect on to choose_protocol, so detection runs at most once
    // per console.
    if (protocol_ == KeyProtocol::detect) detect_protocol();
    renderer_.invalidate();
    too_small_shown_ = false;
    present();
}

void TerminalConsole::leave_full_screen() {
    if (!full_screen_) return;
    full_screen_ = false;
    session_->leave();
    // Invalidated so that the next entry draws the whole frame rather than a difference from a
    // screen the terminal no longer shows.
    renderer_.invalidate();
}

void TerminalConsole::detect_protocol() {
    KeyProtocol chosen = options_.keys;
    // The Linux console is given legacy keys without any query being sent.
    if (chosen == KeyProtocol::detect && options_.linux_console) chosen = KeyProtocol::legacy;
    if (chosen == KeyProtocol::detect) {
        // Does it speak the kitty protocol, modifyOtherKeys; and the primary device
        // attributes, which every terminal answers, mark the end of the answers.
        session_->write_all("\x1b[?u\x1b[?4m\x1b[c");
        bool kitty = false;
        bool modify_other_keys = false;
        bool answered = false;
        detecting_ = true;
        auto until = now() + detection_time;
        // The loop ends at the primary attributes answer or after 400 ms. Keys typed meanwhile
        // still reach keys_ through collect. Example: no answer at all with TERM "xterm-256color"
        // gives xterm; a kitty flags answer gives kitty whatever TERM says.
        while (!answered && now() < until) {
            pump(until - now());
            for (const auto& r : replies_) {
                if (r.kind == TerminalReply::Kind::kitty_flags) kitty = true;
                if (r.kind == TerminalReply::Kind::modify_other_keys) modify_other_keys = true;
                if (r.kind == TerminalReply::Kind::primary_attributes) answered = true;
            }
            replies_.clear();
        }
        detecting_ = false;
        bool xterm_like = modify_other_keys || options_.in_tmux ||
                          starts_with(options_.term, "xterm") || starts_with(options_.term, "tmux");
        chosen = kitty ? KeyProtocol::kitty : xterm_like ? KeyProtocol::xterm : KeyProtocol::legacy;
    }
    choose_protocol(chosen);
}

void TerminalConsole::choose_protocol(KeyProtocol protocol) {
    protocol_ = protocol;
    decoder_.options().releases_reported = protocol == KeyProtocol::kitty;
    if (protocol == KeyProtocol::kitty) session_->write_all("\x1b[>11u");
    if (protocol == KeyProtocol::xterm) session_->write_all("\x1b[>4;2m");
    session_->set_sequences(start_sequence(), restore_sequence());
}

void TerminalConsole::present() {
    if (!full_screen_) return;
    stdout_written_ = false;
    auto [cols, rows] = session_->size();
    // A size of zero (not known) keeps the last size seen.
    if (cols > 0 && rows > 0) {
        cols_ = cols;
        rows_ = rows;
    }
    std::string out;
    // The frame may be at most one row short; with exactly screen_rows - 1 rows, row_to_drop picks
    // a row to leave out, else -1 draws every row. The too-small message is written once, and the
    // invalidation makes the full frame come back once it fits.
    if (cols_ < screen_cols || rows_ < screen_rows - 1) {
        if (!too_small_shown_) FrameRenderer::too_small_message(cols_, rows_, out);
        too_small_shown_ = true;
        renderer_.invalidate();
    } else {
        too_small_shown_ = false;
        renderer_.render(screen_, rows_ >= screen_rows ? -1 : row_to_drop(screen_), out);
    }
    if (!out.empty()) session_->write_all(out);
}

// Replies the emulator makes to the program's own queries become console input for
// read_console_byte; stdout_written_ makes the next key wait present the frame.
void TerminalConsole::write_stdout(std::string_view bytes) {
    if (full_screen_) {
        ansi_.write(screen_, bytes);
        for (char c : ansi_.take_replies())
            console_bytes_.push_back(static_cast<std::uint8_t>(c));
        for (int n = ansi_.take_beeps(); n > 0; --n)
            beep();
        stdout_written_ = true;
        return;
    }
    line_ansi_.write(line_screen_, bytes);
    for (char c : line_ansi_.take_replies())
        console_bytes_.push_back(static_cast<std::uint8_t>(c));
    // Beeps are dropped here because write_line_output passes 0x07 through to the terminal itself.
    line_ansi_.take_beeps();
    write_line_output(bytes);
}

void TerminalConsole::write_line_output(std::string_view bytes) {
    // Plain lines on the terminal: code page 437 as UTF-8, CR LF and the other console
    // controls as they are, escape sequences left out (there is no screen to apply them to).
    std::string out;
    for (char c : bytes) {
        auto b = static_cast<std::uint8_t>(c);
        // States: 0 plain, 1 after ESC, 2 inside "ESC [" until a final byte 0x40 to 0x7E, 3 inside
        // a quoted string where final bytes do not count. The state lasts across calls, so a
        // sequence split over two writes is still left out. Example: "\x1b[1;31mHi" prints "Hi".
        if (line_escape_state_ == 1) {
            line_escape_state_ = b == '[' ? 2 : 0;
            continue;
        }
        if (line_escape_state_ == 2) {
            if (b == '"') line_escape_state_ = 3;
            if (b >= 0x40 && b <= 0x7E) line_escape_state_ = 0;
            continue;
        }
        if (line_escape_state_ == 3) {
            if (b == '"') line_escape_state_ = 2;
            continue;
        }
        if (b == 0x1B) {
            line_escape_state_ = 1;
        } else if (b == '\r' || b == '\n' || b == '\b' || b == '\t' || b == 0x07) {
            out += c;
        } else {
            append_utf8(out, cp437_to_unicode(b));
        }
    }
    const char* data = out.data();
    std::size_t len = out.size();
    while (len > 0) {
        ssize_t n = ::write(STDOUT_FILENO, data, len);
        if (n < 0 && errno == EINTR) continue;
        // A failed write ends this output silently; the rest of the line is not written.
        if (n <= 0) return;
        data += n;
        len -= static_cast<std::size_t>(n);
    }
}

std::optional<std::uint8_t> TerminalConsole::read_console_byte() {
    if (console_bytes_.empty()) return std::nullopt;
    auto b = console_bytes_.front();
    console_bytes_.pop_front();
    return b;
}

void TerminalConsole::pump(milliseconds wait) {
    // The wait is cut to the decoder's deadline. Example: a 500 ms wait with a deadline 30 ms away
    // polls for 30 ms, and a deadline already past polls for 0.
    if (auto due = decoder_.deadline())
        wait = std::min(wait, std::max(*due - now(), milliseconds(0)));
    // A wait of INT_MAX ms or more, such as milliseconds::max from wait_key, blocks poll without a
    // limit.
    int timeout = wait >= milliseconds(INT_MAX) ? -1 : static_cast<int>(wait.count());
    pollfd fds[2] = {{session_->fd(), POLLIN, 0}, {session_->wake_fd(), POLLIN, 0}};
    int ready = ::poll(fds, 2, timeout);
    // Wakes are handled before input is read, so a resize or resume redraws before the new keys
    // are decoded.
    if (ready > 0 && (fds[1].revents & POLLIN)) {
        auto wakes = session_->take_wakes();
        if ((wakes.resized || wakes.resumed) && full_screen_) {
            renderer_.invalidate();
            too_small_shown_ = false;
            present();
        }
    }
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
        char buf[4096];
        ssize_t n = ::read(session_->fd(), buf, sizeof buf);
        if (n > 0) {
            decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)), now());
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            // End of file or a real read error means the terminal is gone; EINTR and EAGAIN just
            // end this round.
            throw SessionEnding("the terminal has gone away");
        }
    }
    // Checked on every round, so a noted hangup or terminate ends any wait for keys.
    if (end_request() != 0) throw SessionEnding("told to end");
    // tick lets the decoder turn byte runs whose deadline has passed into keys.
    decoder_.tick(now());
    collect();
}

void TerminalConsole::collect() {
    for (const auto& k : decoder_.take_keys())
        keys_.push_back(k);
    auto replies = decoder_.take_replies();
    // Replies are kept only during detection and are dropped otherwise.
    if (detecting_) replies_.insert(replies_.end(), replies.begin(), replies.end());
}

std::optional<KeyEvent> TerminalConsole::poll_key() {
    if (keys_.empty()) {
        if (!session_) session_ = std::make_unique<TerminalSession>();
        // Pending output is presented first, so that the screen is current when the program looks
        // for keys.
        if (stdout_written_) present();
        RawForKeys raw(*session_, !full_screen_);
        pump(milliseconds(0));
    }
    if (keys_.empty()) return std::nullopt;
    KeyEvent k = keys_.front();
    keys_.pop_front();
    return k;
}

bool TerminalConsole::has_keyboard() {
    if (session_) return true;
    // Opening /dev/tty only tests for a controlling terminal; the descriptor is closed at once.
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<KeyEvent> TerminalConsole::wait_key(milliseconds timeout) {
    if (!session_) session_ = std::make_unique<TerminalSession>();
    present();
    RawForKeys raw(*session_, !full_screen_);
    const bool forever = timeout == wait_forever;
    const auto until = forever ? milliseconds::max() : now() + timeout;
    while (keys_.empty()) {
        milliseconds left = forever ? milliseconds::max() : until - now();
        // When time runs out, a last tick and collect still deliver a sequence whose deadline has
        // passed. Example: a 100 ms timeout with no input pumps for 100 ms, then finds left at or
        // below zero and returns nullopt.
        if (left <= milliseconds(0)) {
            decoder_.tick(now());
            collect();
            break;
        }
        if (stdout_written_) present();
        pump(left);
    }
    if (keys_.empty()) return std::nullopt;
    KeyEvent k = keys_.front();
    keys_.pop_front();
    return k;
}

void TerminalConsole::beep() {
    if (full_screen_) {
        session_->write_all("\a");
    } else {
        // Outside full screen the bell goes straight to standard output, and a failed write is
        // ignored.
        [[maybe_unused]] ssize_t n = ::write(STDOUT_FILENO, "\a", 1);
    }
}

}  // namespace platform
