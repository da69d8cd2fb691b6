#include "platform/printer.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

DosResult<std::size_t> CapturePrinter::write(std::span<const std::uint8_t> bytes) {
    if (failures_ > 0) {
        --failures_;
        DosResult<std::size_t> r(DosError::drive_not_ready);
        r.value = 0;
        return r;
    }
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return bytes.size();
}

DosError CapturePrinter::end_job() {
    ++jobs_;
    return DosError::none;
}

namespace {

// Appends to a file or device. (A fuller printer with command support replaces this.)
class FilePrinter : public Printer {
  public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}
    ~FilePrinter() override {
        if (file_) std::fclose(file_);
    }
    DosResult<std::size_t> write(std::span<const std::uint8_t> bytes) override {
        if (!file_) file_ = std::fopen(path_.c_str(), "ab");
        if (!file_) return DosError::drive_not_ready;
        std::size_t n = std::fwrite(bytes.data(), 1, bytes.size(), file_);
        if (n != bytes.size()) {
            DosResult<std::size_t> r(DosError::write_fault);
            r.value = n;
            return r;
        }
        return n;
    }
    DosError end_job() override {
        if (file_ && std::fflush(file_) != 0) return DosError::write_fault;
        return DosError::none;
    }

  private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

}  // namespace

std::unique_ptr<Printer> open_configured_printer() {
    const char* setting = std::getenv("KALMIR_PRINTER");
    return std::make_unique<FilePrinter>(setting && *setting ? setting : default_printer_file);
}

}  // namespace platform
