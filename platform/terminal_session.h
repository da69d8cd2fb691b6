#pragma once
// Owns the terminal while a program runs full-screen: raw mode through termios, the
// start-up escape sequences, and putting everything back. The restore is one precomputed
// string written with one write(2), so it can run from signal handlers: on a normal end,
// an uncaught exception (std::set_terminate), exit (atexit), and every signal whose default
// action ends a program (TERM, HUP, INT, QUIT, USR1, ALRM, SEGV, the real-time signals and
// the rest: restore, default action, raise again). PIPE and XFSZ are ignored meanwhile, so
// that a broken pipe or an oversized file is an error to report, not the end. SIGTSTP
// restores and stops; SIGCONT makes the terminal raw again and asks for a full redraw.
// Resizes and continues wake the owner through a pipe.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class TerminalSession {
  public:
    // Opens the controlling terminal; throws std::runtime_error when there is none.
    TerminalSession();
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Raw mode, then start written; restore is what puts the terminal back.
    void enter(std::string_view start, std::string_view restore);
    // Changes what a stop-and-continue writes again and what the restore writes (after the
    // key protocol has been chosen).
    void set_sequences(std::string_view resume, std::string_view restore);
    void leave();
    bool active() const { return active_; }

    int fd() const { return fd_; }
    // Readable when a signal wants attention; take_wakes() says which.
    int wake_fd() const { return wake_read_; }
    struct Wakes {
        bool resized = false;
        bool resumed = false;
    };
    Wakes take_wakes();

    // Columns and rows; 0 and 0 when the terminal does not say.
    std::pair<int, int> size() const;
    // The byte the terminal's erase key sends (termios VERASE).
    unsigned char erase_byte() const;
    // Writes everything, retrying after interruptions; false if the terminal is gone.
    bool write_all(std::string_view bytes) const;

  private:
    int fd_ = -1;
    int wake_read_ = -1;
    bool active_ = false;
};

}  // namespace platform
