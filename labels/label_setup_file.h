#pragma once
// The label setup file (.LBL): the whole LabelSetup in a fixed byte form. Numbers are
// 16-bit little-endian; a string is a 16-bit length (text length plus one) and the text
// with a closing NUL. The file begins with the byte 0x7F.
#include <cstdint>
#include <span>
#include <vector>

#include "labels/label_setup.h"
#include "platform/dos_files.h"

namespace marquet {

inline constexpr std::uint8_t label_setup_mark = 0x7F;
// No setup file comes near this size; anything longer is not one.
inline constexpr std::size_t label_setup_file_max = 64 * 1024;

// The file image of a setup. Texts and lists longer than the file allows (the dialogs
// never make them) are cut to it, so that every image written can be read back.
std::vector<std::uint8_t> label_setup_bytes(const LabelSetup& setup);

// Reads an image into the setup: 0, or -1 when it is damaged (wrong first byte, cut
// short, a count, length or value no dialog can make). A damaged image leaves the setup
// as it was. Parts absent from the image (the record selection of a text source) keep
// their values.
int read_label_setup(std::span<const std::uint8_t> bytes, LabelSetup& setup);

// The same for an open file; a read error or an oversized file counts as damage.
int read_label_setup_file(platform::DosFile& file, LabelSetup& setup);
platform::DosError write_label_setup_file(platform::DosFile& file, const LabelSetup& setup);

}  // namespace marquet
