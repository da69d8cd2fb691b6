/*
 * Moves defaults records between memory and files. Reading opens the file, reads the part's size
 * into a zeroed local image and checks the signature; only then does it copy the bytes read into
 * the record. Writing goes through replace_with, which begins a replacement file, writes it and
 * commits it. save_program_record first merges three sources into one full image: the stored
 * record, the factory values and the new part.
 */
#include "editor/config/defaults_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/program_location.h"
#include "platform/replace_file.h"

namespace kalmir {
namespace {

using Image = std::array<std::uint8_t, dflt::record_size>;

// The comparison covers six bytes, the five letters and the NUL, so a file shorter than six bytes
// never counts as signed.
bool signed_image(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= dflt::signature.size &&
           std::memcmp(bytes.data(), "DFLTS\0", dflt::signature.size) == 0;
}

// Reads up to `want` bytes of a file into the image: the count read, none on failure.
platform::DosResult<std::size_t> read_image(const platform::DosFileSystem& files,
                                            std::string_view name, std::size_t want, Image& image) {
    // A failed open is handed back as its error; the caller decides which status that becomes.
    auto opened = files.open(files.match_case(name), platform::OpenMode::read);
    if (!opened) return opened.error;
    return opened.value.read(std::span<std::uint8_t>(image.data(), want));
}

TransferStatus replace_with(const platform::DosFileSystem& files, std::string_view name,
                            std::span<const std::uint8_t> bytes) {
    // Write and commit errors both end as cannot_write; only failing to begin the replacement is
    // cannot_open.
    auto replacement = platform::ReplacementFile::begin(files, name);
    if (!replacement) return TransferStatus::cannot_open;
    if (replacement.value.write(bytes) != platform::DosError::none ||
        replacement.value.commit() != platform::DosError::none) {
        return TransferStatus::cannot_write;
    }
    return TransferStatus::done;
}

}  // namespace

TransferStatus recall_defaults_file(const platform::DosFileSystem& files, std::string_view name,
                                    DefaultsPart part, DefaultsRecord& record) {
    Image image{};
    auto opened = files.open(files.match_case(name), platform::OpenMode::read);
    if (!opened) return TransferStatus::cannot_open;
    const std::size_t want = transfer_size(part);
    // The read asks for the part's size but may get fewer bytes. Only got.value bytes are checked
    // and copied, so the rest of the record keeps its values.
    auto got = opened.value.read(std::span<std::uint8_t>(image.data(), want));
    if (!got) return TransferStatus::cannot_read;
    if (!signed_image(std::span<const std::uint8_t>(image.data(), got.value)))
        return TransferStatus::no_signature;
    std::copy_n(image.begin(), got.value, record.bytes().begin());
    return TransferStatus::done;
}

bool read_defaults_file(const platform::DosFileSystem& files, std::string_view name,
                        DefaultsPart part, DefaultsRecord& record) {
    return recall_defaults_file(files, name, part, record) == TransferStatus::done;
}

TransferStatus write_defaults_file(const platform::DosFileSystem& files, std::string_view name,
                                   DefaultsPart part, const DefaultsRecord& record) {
    return replace_with(files, name, record.bytes().first(transfer_size(part)));
}

TransferStatus save_program_record(const platform::DosFileSystem& files, std::string_view name,
                                   DefaultsPart part, const DefaultsRecord& record) {
    Image image{};
    std::size_t held = 0;
    if (files.find(name)) {
        // The read always asks for the full record size, whatever the part; a read failure here is
        // reported as cannot_open.
        auto got = read_image(files, name, dflt::record_size, image);
        if (!got) return TransferStatus::cannot_open;
        if (!signed_image(std::span<const std::uint8_t>(image.data(), got.value)))
            return TransferStatus::no_signature;
        held = got.value;
    } else if (!platform::make_parent_directories(files.host_path(name))) {
        return TransferStatus::cannot_open;
    }
    // What the stored record does not hold yet is the delivered record's.
    const auto factory = DefaultsRecord::factory();
    std::copy(factory.bytes().begin() + static_cast<std::ptrdiff_t>(held), factory.bytes().end(),
              image.begin() + static_cast<std::ptrdiff_t>(held));
    // The part overwrites the image from byte 0, signature included. Example: a printer part over
    // a stored 4633-byte file replaces bytes 0..1442 and keeps 1443..4632 from the file. With a
    // missing file, held is 0 and everything past the part is factory.
    const auto part_bytes = record.bytes().first(transfer_size(part));
    std::copy(part_bytes.begin(), part_bytes.end(), image.begin());
    return replace_with(files, name, image);
}

}  // namespace kalmir
