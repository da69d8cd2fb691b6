#pragma once
// DosDisplay: the screen operations both programs draw through, in the three display modes.
// Direct mode stores characters and attributes in the cell screen (the video memory); BIOS
// mode does the same a character at a time with the cursor set on each, as the BIOS video
// service does; ANSI mode sends colours, cursor positions and characters through the DOS
// standard output for the ANSI.SYS driver, which puts them on the cell screen. In ANSI mode
// a colour is sent only when it changes and a cursor position only where the text does not
// go on from where the driver's cursor stands. Only this class and the console back ends
// know escape sequences.
#include <cstdint>
#include <string_view>

#include "platform/cell_screen.h"
#include "platform/console.h"
#include "platform/display_mode.h"

namespace platform {

class DosDisplay {
  public:
    explicit DosDisplay(Console& console, DisplayMode mode = DisplayMode::direct)
        : console_(console), mode_(mode) {}

    DisplayMode mode() const { return mode_; }
    bool ansi() const { return mode_ == DisplayMode::ansi; }
    void set_mode(DisplayMode mode);
    Console& console() { return console_; }

    // Bytes from (row, col) in attr, cut at the end of the row. In ANSI mode the characters
    // the driver would act on show as a small square, and the bottom-right corner is never
    // written (the driver would scroll the screen after it).
    void put_text(int row, int col, std::string_view bytes, std::uint8_t attr);
    // One character count times.
    void put_chars(int row, int col, std::uint8_t ch, int count, std::uint8_t attr);
    // Blanks the rectangle (rows and columns inclusive, cut to the screen; nothing when it is
    // empty). ANSI mode clears the whole screen with "erase display", rows that reach the
    // right edge with "erase line", other rectangles with blanks.
    void clear_area(int top, int left, int bottom, int right, std::uint8_t attr);
    void clear_screen(std::uint8_t attr);
    // Scrolls the rectangle one row up (direction +1) or down (-1), the new row blank in
    // attr. False in ANSI mode, which cannot scroll a part of the screen: the caller redraws
    // the rows instead.
    bool scroll(int top, int left, int bottom, int right, int direction, std::uint8_t attr);

    // The cell as the video memory holds it, and a new attribute for it (direct and BIOS
    // modes; nothing in ANSI mode, whose screen cannot be read back).
    Cell cell(int row, int col) const;
    void set_attribute(int row, int col, std::uint8_t attr);

    void move_cursor(int row, int col);
    // Ignored in ANSI mode.
    void set_cursor_shape(CursorShape shape);
    // The overscan border colour; ignored in ANSI mode.
    void set_border(std::uint8_t attr);

    // Whether the ANSI.SYS driver answers a device status request (sent with the cursor at
    // row 10, column 20; the reply is read without waiting and taken whole).
    bool ansi_sys_present();
    // Forgets the colour and the cursor position the driver was last given, after something
    // else wrote to the standard output.
    void forget_ansi_state();

  private:
    void ansi_write(int row, int col, std::string_view bytes, std::uint8_t attr);
    void ansi_clear(int top, int left, int bottom, int right, std::uint8_t attr);
    void select_colour(std::string& out, std::uint8_t attr);
    void place_cursor(std::string& out, int row, int col);
    CellScreen& cells() { return console_.screen(); }

    Console& console_;
    DisplayMode mode_;
    // What the driver was last given: the colour (-1 none yet) and where its cursor stands
    // (-1: not known).
    int ansi_attr_ = -1;
    int ansi_row_ = -1;
    int ansi_col_ = -1;
};

}  // namespace platform
