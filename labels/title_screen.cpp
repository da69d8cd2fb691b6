/*
 * Draws the start-up title: a double box grows in ten paused steps from the middle of rows 2 to 13
 * and columns 2 to 77. The banner lines and a notice are then written inside, and the screen waits
 * for a key. title_banner hands out the same banner table, still with its '#' marks.
 */
#include "labels/title_screen.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "labels/questions.h"

namespace marquet {
namespace {

// M A R Q U E T O, seven columns each with two between.
constexpr std::array<std::string_view, 8> banner = {
    "##   ##   #####   ######    #####   ##   ##  #######  #######   #####  ",
    "### ###  ##   ##  ##   ##  ##   ##  ##   ##  ##         ###    ##   ## ",
    "#######  ##   ##  ##   ##  ##   ##  ##   ##  ##         ###    ##   ## ",
    "## # ##  #######  ######   ##   ##  ##   ##  #####      ###    ##   ## ",
    "##   ##  ##   ##  ## ##    ##   ##  ##   ##  ##         ###    ##   ## ",
    "##   ##  ##   ##  ##  ##   ## # ##  ##   ##  ##         ###    ##   ## ",
    "##   ##  ##   ##  ##   ##  ##  ##   ##   ##  ##         ###    ##   ## ",
    "##   ##  ##   ##  ##   ##   ### ##   #####   #######    ###     #####  ",
};

constexpr int banner_top = 4;
// The box the title grows into.
constexpr int box_top = 2;
constexpr int box_bottom = 13;
constexpr int box_left = 2;
constexpr int box_right = 77;
constexpr int grow_steps = 10;
constexpr std::chrono::milliseconds step_pause{25};

constexpr std::string_view notice =
    "Mailing labels from FOLIARK databases, KALMIRE labels files and text files";

std::string solid(std::string_view line) {
    std::string out(line);
    // Only the drawn copy gets byte 0xDB in place of '#'.
    std::replace(out.begin(), out.end(), '#', '\xDB');
    return out;
}

}  // namespace

std::span<const std::string_view> title_banner() {
    return banner;
}

void show_title_screen(Ui& ui) {
    Screen& s = ui.screen;
    s.hide_cursor();
    s.clear_screen(s.normal());
    // The box starts as a small frame in the middle and grows a step at a time.
    constexpr int mid_row = (box_top + box_bottom) / 2;
    constexpr int mid_col = (box_left + box_right) / 2;
    for (int step = 1; step <= grow_steps; ++step) {
        // Integer division makes step 1 a frame of rows 7 to 8 and columns 36 to 43; step 10
        // reaches exactly rows 2 to 13 and columns 2 to 77.
        int top = mid_row - (mid_row - box_top) * step / grow_steps;
        int bottom = mid_row + 1 + (box_bottom - mid_row - 1) * step / grow_steps;
        int left = mid_col - (mid_col - box_left) * step / grow_steps;
        int right = mid_col + 1 + (box_right - mid_col - 1) * step / grow_steps;
        // Clearing first erases the lines of the previous, smaller frame that fall inside the new
        // one.
        s.clear_area(top, left, bottom, right, s.normal());
        s.draw_box(top, left, bottom, right, double_box, s.intense());
        s.present();
        ui.clock.sleep(step_pause);
    }
    int col = (80 - static_cast<int>(banner[0].size())) / 2;
    for (std::size_t i = 0; i < banner.size(); ++i) {
        s.put_text(solid(banner[i]), banner_top + static_cast<int>(i), col, s.intense());
    }
    s.put_centred(notice, 15, s.normal());
    wait_any_key(ui, 20, 25, s.normal());
}

}  // namespace marquet
