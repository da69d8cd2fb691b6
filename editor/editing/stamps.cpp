/*
 * Builds date and time stamps from the system clock in the format the defaults record picks, and
 * writes them over the cursor line from the cursor column on. The text functions only format the
 * values they are given. The two registered commands read the clock and the format, then pass the
 * text to put_stamp, which edits the line and redraws the window.
 */
#include "editor/editing/stamps.h"

#include <array>
#include <string_view>

#include "editor/editing/cursor_moves.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"

namespace kalmir {
namespace {

constexpr std::array<std::string_view, 12> month_names{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string two_digits(int n) {
    // Keeps only the last two digits of n: 1986 gives "86" and 7 gives "07".
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// The year in four digits: 19.. up to 1999, 20.. after.
std::string full_year(int year) {
    // 1986 gives "19" + "86"; 2005 gives "20" + "05".
    return (year <= 1999 ? "19" : "20") + two_digits(year % 100);
}

// The stamp goes over the text at the cursor, cut at the end of the text field; the cursor
// stays.
void put_stamp(Editor& ed, std::string_view stamp) {
    const FileState& f = ed.cur();
    const RecordIndex line = f.cursor_record();
    const RecordView r = editable_line(ed, line);
    // The line is saved before any byte changes, so the line as it was can be brought back.
    save_line(ed, line);
    TextColumn c = f.text_column();
    for (char ch : stamp) {
        // Characters past the text field are dropped: a 13-character stamp started three columns
        // before the last one keeps only its first four.
        if (c > ed.geometry.last_column()) break;
        r.at(c) = static_cast<std::uint8_t>(ch);
        ++c;
    }
    // The stamp may reach past the old end of the text, so the length is measured again.
    recompute_text_length(r);
    ed.cur().modified = true;
    redraw_window(ed);
}

}  // namespace

std::string date_stamp_text(const platform::DosDateTime& now, int format) {
    // A month outside 1 to 12 is shown as January, both as a name and in digits.
    const int month = now.month >= 1 && now.month <= 12 ? now.month : 1;
    const std::string_view name = month_names[static_cast<std::size_t>(month - 1)];
    const std::string day = std::to_string(now.day);
    switch (format) {
        case 0:
            return day + " " + std::string(name) + " " + full_year(now.year);
        case 2:
            return two_digits(month) + "/" + two_digits(now.day) + "/" + two_digits(now.year);
        case 3:
            return two_digits(now.day) + "/" + two_digits(month) + "/" + two_digits(now.year);
        default:
            return std::string(name) + " " + day + ", " + full_year(now.year);
    }
}

std::string time_stamp_text(const platform::DosDateTime& now, int format) {
    int hour = now.hour;
    int minute = now.minute;
    // Rounds to the nearest minute: 15:59:30 becomes 16:00, and 23:59:45 wraps to hour 0 (12:00 am
    // in format 0).
    if (now.second >= 30 && ++minute == 60) {
        minute = 0;
        hour = (hour + 1) % 24;
    }
    if (format != 0) return two_digits(hour) + ":" + two_digits(minute);
    // Hour 0 gives 12 am and hour 12 gives 12 pm.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(twelve) + ":" + two_digits(minute) + (hour < 12 ? " am" : " pm");
}

void register_stamp_commands(CommandTable& table) {
    table.add("date_stamp", in_text([](Editor& ed) {
                  put_stamp(ed, date_stamp_text(ed.sys.clock.now(), ed.defaults.date_format()));
              }));
    table.add("time_stamp", in_text([](Editor& ed) {
                  put_stamp(ed, time_stamp_text(ed.sys.clock.now(), ed.defaults.time_format()));
              }));
}

}  // namespace kalmir
