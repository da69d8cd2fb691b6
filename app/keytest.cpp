// keytest: shows each key as the programs receive it, in key notation with its BIOS code,
// scan code and shift byte. Useful to see what a terminal sends and which keys need the
// F12 prefix. Leaves on F4 twice or Esc twice, then prints every key on one line.
#include <cstdio>
#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/key_names.h"
#include "platform/terminal_console.h"

namespace {

using platform::CellScreen;
using platform::KeyEvent;

// Attribute bytes for the screen cells: ordinary text, the newest log entry and the title row.
constexpr std::uint8_t normal = 0x17;
constexpr std::uint8_t bright = 0x1F;
constexpr std::uint8_t title = 0x70;
constexpr int first_log_row = 4;
constexpr int last_log_row = 23;

// Upper-case hex, zero-padded to the given number of digits, e.g. hex(0x1C, 4) gives "001C".
std::string hex(unsigned value, int digits) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%0*X", digits, value);
    return buf;
}

std::string describe(const KeyEvent& k) {
    std::string name = platform::key_name(k);
    // Names are padded to 28 characters so the code columns line up; a longer name is not cut and
    // pushes the rest of its row to the right.
    if (name.size() < 28) name.resize(28, ' ');
    return name + " code " + hex(k.code, 4) + "  scan " + hex(k.scan, 2) + "  shift " +
           hex(k.shift, 2) + (k.keypad ? "  keypad" : "");
}

// Redraws the whole screen from the log each time, so the newest entry is the only bright one.
void draw(CellScreen& s, const std::deque<std::string>& log, const char* protocol,
          std::uint8_t shift) {
    s.clear(normal);
    s.fill(0, 0, 80, ' ', title);
    s.put_text(0, 1, std::string("keytest  -  keys as the programs see them  -  keys: ") + protocol,
               title);
    s.put_text(1, 1, "F4 F4 or Esc Esc leaves.  F12 prefix: c Ctrl, a Alt, k keypad, n NumLock,",
               normal);
    s.put_text(2, 1, "s ScrollLock, b Ctrl Break, # code Enter (F12 c 1 = Ctrl 1), F12 F12 = F12",
               normal);
    int row = first_log_row;
    for (std::size_t i = 0; i < log.size(); ++i) {
        s.put_text(row++, 1, log[i], i + 1 == log.size() ? bright : normal);
    }
    s.put_text(24, 1, "shift state " + hex(shift, 2), normal);
    s.cursor_row = 24;
    s.cursor_col = 16;
    s.cursor_shape = {0x20, 0};
}

}  // namespace

int main() {
    std::vector<KeyEvent> all;
    try {
        platform::TerminalConsole console;
        console.enter_full_screen();
        std::deque<std::string> log;
        platform::KeyCode last_press = 0;
        const char* protocol = platform::protocol_name(console.protocol());
        draw(console.screen(), log, protocol, console.shift_state());
        for (;;) {
            console.present();
            auto key = console.wait_key(platform::wait_forever);
            // An empty result carries no key and is skipped before it reaches the log.
            if (!key) continue;
            all.push_back(*key);
            log.push_back(describe(*key));
            // Keeps at most 20 entries, the rows from first_log_row to last_log_row.
            if (log.size() > last_log_row - first_log_row + 1) log.pop_front();
            draw(console.screen(), log, protocol, console.shift_state());
            // Releases and events with code 0 are logged but skipped here, so they neither leave
            // nor reset last_press: F4 press, F4 release, F4 press still leaves.
            if (key->action != platform::KeyAction::press || key->code == 0) continue;
            bool leave = (key->code == platform::key::f4 || key->code == platform::key::esc) &&
                         key->code == last_press;
            last_press = key->code;
            if (leave) break;
        }
        // The key list is printed only after the terminal is given back, and not at all when an
        // exception ends the run.
        console.leave_full_screen();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "keytest: %s\n", e.what());
        return 1;
    }
    std::printf("keytest: %s\n", platform::format_keys(all).c_str());
    return 0;
}
