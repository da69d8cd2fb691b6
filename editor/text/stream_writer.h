#pragma once
// The stream writer: turns LineRecords into the stream form that files hold (the reverse of
// the stream reader). Trailing blanks are never written; markers go in front of their
// characters as 0xFF and their code, and markers beyond the text after its last character,
// so that the reader puts them back at the column after the text.
#include <cstdint>
#include <vector>

#include "editor/text/line_area.h"

namespace kalmir {

// After 0x0C, a LF or BEL is read as the kind byte of a User-Page line. So an Auto-Page line
// followed by a record whose stream begins with one of them (a text line starting with BEL)
// is written in its other form, 0xFF 0x0F, which reads back as an Auto-Page line all the same.
bool stream_starts_with_page_kind(ConstRecordView record);
inline bool needs_long_page_form(ConstRecordView record, ConstRecordView next) {
    return record.type() == SpecialLineType::auto_page && stream_starts_with_page_kind(next);
}

// Bytes of the stream form of one record (`long_page_form`: see needs_long_page_form).
std::size_t stream_size(ConstRecordView record, bool long_page_form = false);
// Writes the stream form of one record at `out` (stream_size bytes); returns the end.
std::uint8_t* put_stream(ConstRecordView record, std::uint8_t* out, bool long_page_form = false);
// Appends the stream form of one record.
void append_stream(ConstRecordView record, std::vector<std::uint8_t>& out,
                   bool long_page_form = false);
// The stream form of the records [first, last) of the LineArea.
std::vector<std::uint8_t> stream_of_records(const LineArea& lines, RecordIndex first,
                                            RecordIndex last);

}  // namespace kalmir
