#pragma once
// ScreenState: what the screen module keeps between calls (display mode, attributes,
// message counter, full-redraw flag, ...).

namespace kalmir {

struct ScreenState {
    bool full_redraw = false;
};

}  // namespace kalmir
