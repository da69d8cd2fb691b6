#pragma once
// The real outputs of the print engine: the printer path, files named with DOS names, and
// the temporary copy file in the directory of the chosen temp drive.
#include "editor/print/print_sink.h"
#include "platform/dos_files.h"
#include "platform/printer.h"

namespace kalmir {

class SystemPrintOutputs : public PrintOutputs {
  public:
    // `printer` should be one from open_engine_printer, whose writes never wait; both must
    // outlive the outputs.
    SystemPrintOutputs(const platform::DosFileSystem& files, platform::Printer& printer)
        : files_(files), printer_(printer) {}

    std::unique_ptr<PrintSink> open_printer() override;
    platform::DosResult<std::unique_ptr<PrintSink>> create_file(std::string_view name) override;
    platform::DosResult<std::unique_ptr<PrintSink>> append_file(std::string_view name) override;
    platform::DosResult<std::unique_ptr<CopyFile>> create_copy_file(char drive) override;

  private:
    const platform::DosFileSystem& files_;
    platform::Printer& printer_;
};

}  // namespace kalmir
