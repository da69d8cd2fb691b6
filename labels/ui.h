#pragma once
// What every dialog of the label program works through: the screen and the keyboard of
// the run, and the clock for pauses.
#include "labels/keyboard.h"
#include "labels/screen.h"
#include "platform/clock.h"

namespace marquet {

struct Ui {
    Ui(platform::Console& console, OutputMode mode, Palette palette, platform::Clock& run_clock)
        : screen(console, mode, palette), keys(console), clock(run_clock) {}

    Screen screen;
    Keyboard keys;
    platform::Clock& clock;
};

}  // namespace marquet
