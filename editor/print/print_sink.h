#pragma once
// Where printed bytes go. A PrintSink takes bytes without ever blocking: a device that is
// not ready says so (busy) and the print engine offers the rest again on its next step; a
// device that failed says so and the engine asks the user to fix it or give up. CopyFile is
// the temporary file of several copies, read back for each copy. PrintOutputs opens them.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/dos_error.h"

namespace kalmir {

enum class SinkStatus {
    ok,      // everything offered was taken
    busy,    // the device takes nothing more for now; offer the rest again later
    failed,  // the device failed; the rest can be offered again after the user fixed it
};

struct SinkWrite {
    std::size_t taken = 0;
    SinkStatus status = SinkStatus::ok;
};

class PrintSink {
  public:
    virtual ~PrintSink() = default;
    // Takes as many of the bytes as it can.
    virtual SinkWrite write(std::span<const std::uint8_t> bytes) = 0;
    // Hands on every byte taken so far (a sink may keep some back to write them together).
    virtual SinkStatus flush() = 0;
    // Ends the output: a printer job is handed on, a file closed; `failed` when the output
    // is not complete. `busy` while the hand-over goes on: call again later (never waits).
    virtual SinkStatus close() = 0;
    // Ends an aborted print without waiting: what was taken is handed on if that is done at
    // once, otherwise the run is given up. Bytes the device still refuses are dropped.
    virtual void abandon() { close(); }
};

// The temporary file that holds one copy of the output.
class CopyFile : public PrintSink {
  public:
    // Flushes and goes back to the first byte for reading.
    virtual platform::DosError rewind() = 0;
    // Reads on from the last place; fewer bytes only at the end.
    virtual platform::DosResult<std::size_t> read(std::span<std::uint8_t> buffer) = 0;
};

class PrintOutputs {
  public:
    virtual ~PrintOutputs() = default;
    // The printer; a printer that cannot be reached reports it on writing.
    virtual std::unique_ptr<PrintSink> open_printer() = 0;
    // A new (emptied) file of that DOS name.
    virtual platform::DosResult<std::unique_ptr<PrintSink>> create_file(std::string_view name) = 0;
    // The file of that name to be written on at its end (a later record of a mail merge);
    // a new one when there is none.
    virtual platform::DosResult<std::unique_ptr<PrintSink>> append_file(std::string_view name) {
        return create_file(name);
    }
    // A new temporary file on drive `drive` ('A'..'L'), seen by nobody else and gone
    // whenever it is closed or the program ends.
    virtual platform::DosResult<std::unique_ptr<CopyFile>> create_copy_file(char drive) = 0;
};

}  // namespace kalmir
