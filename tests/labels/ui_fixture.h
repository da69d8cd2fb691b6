#pragma once
// A label program UI on the virtual console, for the tests of screens and dialogs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "labels/key_codes.h"
#include "labels/ui.h"
#include "platform/virtual_console.h"

namespace marquet::testing {

inline platform::KeyEvent key_event(KeyCode code) {
    platform::KeyEvent e;
    e.code = code;
    e.scan = scan_of(code);
    return e;
}

class UiTest : public ::testing::Test {
  protected:
    explicit UiTest(OutputMode mode = OutputMode::direct)
        : ui(console, mode, Palette{0x17}, clock) {}

    void press(std::initializer_list<KeyCode> codes) {
        for (KeyCode c : codes)
            console.push_key(key_event(c));
    }
    // Characters as the keyboard gives them without a scan code (as Alt and the number
    // pad do); the dialogs look at the character only.
    void type(std::string_view text) {
        for (char c : text)
            console.push_key(key_event(static_cast<std::uint8_t>(c)));
    }
    std::string row(int r) const { return console.screen().row_text(r); }
    // The text of a row from a column on, trailing blanks removed.
    std::string text_at(int r, int col, int width) const {
        std::string out;
        for (int c = col; c < col + width && c < 80; ++c)
            out += static_cast<char>(console.screen().at(r, c).ch);
        return out.erase(out.find_last_not_of(' ') + 1);
    }
    platform::Cell cell(int r, int c) const { return console.screen().at(r, c); }

    platform::VirtualConsole console;
    platform::FixedClock clock{platform::DosDateTime{}};
    Ui ui;
};

}  // namespace marquet::testing
