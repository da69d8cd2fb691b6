#pragma once
// KeyboardState: what the key reader keeps between calls (pending special key, macro state
// and buffers, literal entry, number pad, ...).

namespace kalmir {

struct KeyboardState {};

}  // namespace kalmir
