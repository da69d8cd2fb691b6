#pragma once
// EditorFormatHost: the FormatHost of the running editor. The reformat commands and the
// typing wrap reach the whoops ring, the room in the LineArea and the file table of the
// current file through it.
#include "editor/format/format_host.h"

namespace kalmir {

struct Editor;

class EditorFormatHost : public FormatHost {
  public:
    explicit EditorFormatHost(Editor& ed) : ed_(ed) {}

    // The single-line save: a line goes into the whoops ring once while the cursor stays on
    // it.
    void save_line(RecordIndex line) override;
    RecordIndex insert_line_below(RecordIndex line) override;
    void claim_room(std::size_t records) override;
    void lines_replaced(RecordIndex at, std::ptrdiff_t delta) override;

  private:
    Editor& ed_;
};

}  // namespace kalmir
