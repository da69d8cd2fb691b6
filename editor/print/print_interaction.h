#pragma once
// PrintInteraction: everything the print engine shows or asks, so that the editor can plug
// in its message line, key reader and screen, and tests can script the answers.
#include <cstdint>
#include <string_view>

namespace kalmir {

// A key as the print engine tells keys apart.
enum class PrintKey {
    none,    // no key waiting
    escape,  // Esc
    abort,   // Ctrl \ .
    skip,    // S or s (skips the current record of a mail merge)
    other,   // any other key
};

class PrintInteraction {
  public:
    virtual ~PrintInteraction() = default;

    // Shows a message on the message line and goes on.
    virtual void show(std::string_view message, bool bell) = 0;
    // Clears the keyboard buffer, shows the message with the bell and waits for one key.
    // This wait must not step the print (a "press a letter key" wait never does).
    virtual PrintKey ask(std::string_view message) = 0;
    // Gives the message line back to the function-key line.
    virtual void show_function_keys() = 0;

    // Foreground print only:
    // The key waiting, taken from the keyboard; `none` when there is none. Called before
    // every step, so it must be cheap.
    virtual PrintKey poll_key() = 0;
    // The printer takes nothing for now: a short pause before the next try.
    virtual void wait_for_printer() = 0;
    // The echo of the printed text in the lower rows of the text window: a new echo area,
    // one printed character, the start of a new echo line.
    virtual void echo_start() = 0;
    virtual void echo_char(std::uint8_t c) = 0;
    virtual void echo_new_line() = 0;
    // The progress bar: drawn with `cells` empty cells; cell `index` (from 0) filled.
    virtual void progress_start(int cells) = 0;
    virtual void progress_fill(int index) = 0;
};

}  // namespace kalmir
