#pragma once
// The stream writer: turns LineRecords into the stream form that files hold (the reverse of
// the stream reader). Trailing blanks are never written; markers go in front of their
// characters as 0xFF and their code.
#include <cstdint>
#include <vector>

#include "editor/text/line_area.h"

namespace kalmir {

// Bytes of the stream form of one record.
std::size_t stream_size(ConstRecordView record);
// Writes the stream form of one record at `out` (stream_size bytes); returns the end.
std::uint8_t* put_stream(ConstRecordView record, std::uint8_t* out);
// Appends the stream form of one record.
void append_stream(ConstRecordView record, std::vector<std::uint8_t>& out);
// The stream form of the records [first, last) of the LineArea.
std::vector<std::uint8_t> write_stream(const LineArea& lines, RecordIndex first, RecordIndex last);

}  // namespace kalmir
