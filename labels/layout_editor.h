#pragma once
// The label layout editor: the slot editor (fields and texts in the six slots of each
// usable row), then the punctuation after the slots, then the column definition.
#include "labels/label_setup.h"
#include "labels/ui.h"

namespace marquet {

// All three stages; false when the user left one with Esc. Each stage that was finished
// with F10 keeps what it stored.
bool edit_layout(Ui& ui, LabelSetup& setup);

// The third stage alone: automatic centring, or lines that begin further right.
bool define_columns(Ui& ui, LabelSetup& setup);

}  // namespace marquet
