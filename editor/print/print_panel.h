#pragma once
// The PRINT OPTIONS panel: the thirteen print options of the defaults record (input and
// output file, total or part, lines or pages, first and count, copies, left spaces,
// headers and footers, pause, spacing, form feed, mail merge) shown and edited in place,
// and the drive of the temporary file asked for when several copies or a mail merge need
// one. Texts and numbers are stored as soon as a field is left; the choices only when the
// panel is accepted.
#include <string_view>

#include "editor/config/defaults_record.h"
#include "editor/print/print_request.h"

namespace kalmir {

struct Editor;

enum class PanelAnswer { accepted, quit };

namespace panel_message {
inline constexpr std::string_view keys =
    "TAB=Next Field  F10=Accept  Esc=Quit  \x18\x19=Change Option if no cursor";
inline constexpr std::string_view merge_with_input_file =
    "Cannot perform Mail Merge with background print.  Press letter key to continue";
inline constexpr std::string_view temp_drive_needed =
    "M/M and Mult copies require temp disk space - enter drive designator";
inline constexpr std::string_view temp_drive_prompt = "Drive to use for temp file: ";
}  // namespace panel_message

// Shows the panel over the text window and runs it on `options` (the editor's defaults
// record, or a copy being modified). The caller redraws the screen afterwards.
PanelAnswer print_options_panel(Editor& ed, DefaultsRecord& options);

}  // namespace kalmir
