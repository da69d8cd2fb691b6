#pragma once
// Date and time stamps (F8 then F5, F8 then Shift F5): today's date or the time of day in the
// format the defaults record chooses, written over the text at the cursor.
#include <string>

#include "editor/state/commands.h"
#include "platform/clock.h"

namespace kalmir {

// Date formats 0 "5 March 1986", 1 "March 5, 1986", 2 "03/05/86" (month first), 3
// "05/03/86" (day first); any other value is taken as 1.
std::string date_stamp_text(const platform::DosDateTime& now, int format);
// Time formats 0 "3:07 pm" and 1 (or any other value) "15:07"; the minutes are rounded up
// from 30 seconds on.
std::string time_stamp_text(const platform::DosDateTime& now, int format);

void register_stamp_commands(CommandTable& table);

}  // namespace kalmir
