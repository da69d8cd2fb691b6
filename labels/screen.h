#pragma once
// The label program's screen: text, areas, boxes and the cursor, written in the output mode
// chosen at start (directly into the cell screen, through the BIOS video service, or as
// ANSI.SYS escape sequences on the standard output) through the display both programs
// share (platform/dos_display.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "labels/attributes.h"
#include "labels/screen_text.h"
#include "platform/console.h"
#include "platform/display_mode.h"
#include "platform/dos_display.h"

namespace marquet {

// The display modes (platform/display_mode.h).
using OutputMode = platform::DisplayMode;

// The bottom row and the rightmost column of the screen.
inline constexpr int bottom_row = 24;
inline constexpr int right_col = 79;

// Box characters in the order top-left, top, top-right, right, bottom-right, bottom,
// bottom-left, left.
inline constexpr std::string_view single_box = "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xB3";
inline constexpr std::string_view double_box = "\xC9\xCD\xBB\xBA\xBC\xCD\xC8\xBA";

class Screen {
  public:
    Screen(platform::Console& console, OutputMode mode, Palette palette);

    OutputMode mode() const { return display_.mode(); }
    const Palette& palette() const { return palette_; }
    Attr normal() const { return palette_.normal; }
    Attr intense() const { return palette_.intense(); }
    Attr reverse() const { return palette_.reverse(); }
    platform::Console& console() { return console_; }

    // Text from (row, col); past column 79 it goes on in the next row, past the last row
    // it is dropped.
    void put_text(std::string_view text, int row, int col, Attr attr);
    // The text centred in an 80-column row.
    void put_centred(std::string_view text, int row, Attr attr);
    // Spaces over the rectangle; one whose end lies above or left of its start is nothing.
    void clear_area(int top, int left, int bottom, int right, Attr attr);
    void clear_rows(int first, int last, Attr attr) { clear_area(first, 0, last, right_col, attr); }
    void clear_screen(Attr attr) { clear_rows(0, bottom_row, attr); }
    void set_cursor(int row, int col);
    // Scan lines of the cursor; start 32 hides it. Nothing is set in ANSI mode.
    void set_cursor_shape(int start, int end);
    void hide_cursor() { set_cursor_shape(32, 0); }
    void normal_cursor();
    void insert_cursor();
    void show_screen_text(ScreenTable table, Attr attr);
    void draw_box(int top, int left, int bottom, int right, std::string_view eight, Attr attr);
    void beep() { console_.beep(); }
    // Makes the display show what was drawn; the keyboard calls it at every key wait.
    void present() { console_.present(); }

  private:
    platform::Console& console_;
    platform::DosDisplay display_;
    Palette palette_;
    bool colour_;
};

}  // namespace marquet
