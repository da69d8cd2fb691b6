#pragma once
// What the ANSI.SYS console driver does with the bytes a program writes to the DOS
// standard output: characters go to the screen at the cursor in the current attribute,
// CR, LF, BS, BEL and TAB act as on the DOS console, and escape sequences move the cursor,
// clear the screen, choose colours and answer the device status request. Without the
// driver the escape bytes are shown as ordinary characters and nothing is answered.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cell_screen.h"

namespace platform {

class AnsiSys {
  public:
    void write(CellScreen& screen, std::string_view bytes);

    // The bytes the driver holds for the program's console input (the cursor position
    // report "ESC[rr;ccR" after "ESC[6n"), taken once.
    std::string take_replies();
    // Bell characters written since the last call.
    int take_beeps();

    std::uint8_t attribute() const { return attr_; }
    void set_installed(bool installed) { installed_ = installed; }
    bool installed() const { return installed_; }

  private:
    enum class State : std::uint8_t { ground, escape, csi, csi_string };
    static constexpr std::size_t max_params = 16;

    void put_char(CellScreen& screen, std::uint8_t ch);
    void control_or_char(CellScreen& screen, std::uint8_t ch);
    void line_feed(CellScreen& screen);
    void csi_byte(CellScreen& screen, std::uint8_t ch);
    void dispatch(CellScreen& screen, std::uint8_t final_byte);
    void select_graphic_rendition();
    int param(std::size_t i, int fallback) const;

    State state_ = State::ground;
    std::array<int, max_params> params_{};
    std::size_t param_count_ = 0;
    bool private_marker_ = false;
    std::uint8_t attr_ = 0x07;
    int saved_row_ = 0;
    int saved_col_ = 0;
    bool installed_ = true;
    std::string replies_;
    int beeps_ = 0;
};

}  // namespace platform
