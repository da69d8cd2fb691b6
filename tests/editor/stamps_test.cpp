// Date and time stamps: every format, the century, the rounding of the minutes, and the stamp
// written over the text at the cursor.
#include "editor/editing/stamps.h"

#include <gtest/gtest.h>

#include "tests/editor/editing_table.h"

namespace kalmir {
namespace {

using testing::EditingTable;
using testing::Lines;

platform::DosDateTime moment(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0) {
    platform::DosDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

TEST(Stamps, DateInEveryFormat) {
    struct Case {
        platform::DosDateTime when;
        int format;
        const char* text;
    };
    const Case cases[] = {
        {moment(1986, 3, 5), 0, "5 March 1986"},       {moment(1986, 3, 5), 1, "March 5, 1986"},
        {moment(1986, 3, 5), 2, "03/05/86"},           {moment(1986, 3, 5), 3, "05/03/86"},
        {moment(2001, 1, 1), 0, "1 January 2001"},     {moment(2001, 1, 1), 1, "January 1, 2001"},
        {moment(2001, 1, 1), 2, "01/01/01"},           {moment(2001, 1, 1), 3, "01/01/01"},
        {moment(1999, 12, 31), 0, "31 December 1999"}, {moment(2000, 11, 30), 3, "30/11/00"},
        {moment(1986, 3, 5), 9, "March 5, 1986"},  // a value out of range: the shipped format
    };
    for (const Case& c : cases)
        EXPECT_EQ(date_stamp_text(c.when, c.format), c.text) << c.text;
}

TEST(Stamps, TimeInBothFormats) {
    struct Case {
        int hour, minute, second, format;
        const char* text;
    };
    const Case cases[] = {
        {15, 7, 0, 1, "15:07"},      {15, 7, 0, 0, "3:07 pm"},  {9, 5, 29, 1, "09:05"},
        {9, 5, 30, 1, "09:06"},      {10, 59, 30, 1, "11:00"},  {23, 59, 45, 1, "00:00"},
        {0, 0, 0, 0, "12:00 am"},    {12, 0, 0, 0, "12:00 pm"}, {11, 59, 30, 0, "12:00 pm"},
        {23, 59, 30, 0, "12:00 am"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(time_stamp_text(moment(2001, 1, 1, c.hour, c.minute, c.second), c.format), c.text)
            << c.text;
}

// F8 F5 and F8 Shift F5 write over the text at the cursor whatever the insert mode, cut at
// the end of the line; the cursor stays.
TEST(Stamps, WrittenOverTheTextAtTheCursor) {
    // the harness's clock: 15 March 1991, 10:30:00
    EditingTable date({"Date: |xxxxxxxxxxxxxxxxx tail"}, "F8 F5", {.insert = true});
    EXPECT_EQ(date.lines(), (Lines{"Date: |March 15, 1991xxx tail"}));
    EXPECT_TRUE(date.ed().cur().modified);
    EditingTable time({"at |...."}, "F8 Shift-F5");
    EXPECT_EQ(time.lines(), (Lines{"at |10:30"}));
    const int last = time.ed().geometry.text_capacity;
    Lines near_end{std::string(static_cast<std::size_t>(last - 3), 'x') + "|"};
    EditingTable cut(near_end, "F8 Shift-F5", {.ruler = ""});
    EXPECT_EQ(cut.lines(), (Lines{std::string(static_cast<std::size_t>(last - 3), 'x') + "|10:"}));
}

}  // namespace
}  // namespace kalmir
