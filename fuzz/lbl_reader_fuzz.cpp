// Feeds arbitrary bytes to the label setup file reader: it must never read past the end or
// crash, and whatever it accepts must write to an image that reads back to the same setup.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "labels/label_setup_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    marquet::LabelSetup setup;
    if (marquet::read_label_setup(std::span<const std::uint8_t>(data, size), setup) != 0) return 0;
    auto image = marquet::label_setup_bytes(setup);
    marquet::LabelSetup again;
    if (marquet::read_label_setup(image, again) != 0 || !(again == setup)) std::abort();
    if (marquet::label_setup_bytes(again) != image) std::abort();
    return 0;
}
