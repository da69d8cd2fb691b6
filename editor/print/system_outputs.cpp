/*
 * Opens the print engine's outputs on the real system: the printer as a new PrinterSink over the
 * shared printer, and named files and the temporary copy file as FileSinks. File-system failures
 * come back as DOS errors instead of sinks.
 */
#include "editor/print/system_outputs.h"

#include "editor/print/file_sink.h"
#include "editor/print/printer_sink.h"
#include "platform/temp_file.h"

namespace kalmir {

std::unique_ptr<PrintSink> SystemPrintOutputs::open_printer() {
    return std::make_unique<PrinterSink>(printer_);
}

platform::DosResult<std::unique_ptr<PrintSink>> SystemPrintOutputs::create_file(
    std::string_view name) {
    auto file = files_.create(name);
    if (!file) return file.error;
    return std::unique_ptr<PrintSink>(std::make_unique<FileSink>(std::move(file.value)));
}

platform::DosResult<std::unique_ptr<PrintSink>> SystemPrintOutputs::append_file(
    std::string_view name) {
    auto file = files_.open(name, platform::OpenMode::read_write);
    // Any failure to open falls back to creating the file, so the first record of a mail merge
    // starts it new.
    if (!file) return create_file(name);
    const auto size = file.value.size();
    if (!size) return size.error;
    // Writes start at the current end; a failing size or seek returns its error.
    if (const auto at = file.value.seek(size.value); !at) return at.error;
    return std::unique_ptr<PrintSink>(std::make_unique<FileSink>(std::move(file.value)));
}

platform::DosResult<std::unique_ptr<CopyFile>> SystemPrintOutputs::create_copy_file(char drive) {
    // The file of "c:~~tmul.tmp" with the temp drive's letter, under a name of its own.
    auto file = platform::create_unlinked_temporary(files_.drives().root_of(drive), "~~tmul");
    if (!file) return file.error;
    return std::unique_ptr<CopyFile>(std::make_unique<FileSink>(std::move(file.value)));
}

}  // namespace kalmir
