// The texts of the three help pages.
#include "labels/help.h"

namespace marquet {
namespace {

// The page texts fill rows 2 to 21, leaving row 0 for the title and rows 23 and 24 for the prompts
// that show_help writes itself.
constexpr ScreenText steps_page[] = {
    {2, 4, 'H', "The normal sequence of steps:"},
    {4, 6, 'N', "(1) F2 - Recall previous default setup."},
    {5, 6, 'N', "(2) F8 - Set up the labels sheet format: labels across and down,"},
    {6, 6, 'N', "         the size of a label and the area the label data may use."},
    {7, 6, 'N', "(3) F7 - Enter the escape codes your printer needs, if any."},
    {8, 6, 'N', "(4) F9 - Position the labels sheet in the printer."},
    {9, 6, 'N', "(5) F10 - Print labels: choose the data source, the records, the"},
    {10, 6, 'N', "          fields and their places on the label, then print."},
    {11, 6, 'N', "(6) F3 - Save new defaults if you plan to use this setup again."},
    {13, 4, 'H', "A saved setup can be recalled when MARQUETO starts, for example:"},
    {15, 10, 'N', "MARQUET a:klm_helpfol.lbl"},
    {17, 4, 'H', "Additional start-up parameters:"},
    {18, 10, 'N', "/GREEN, /BIOS, and /ANSI"},
    {19, 10, 'N', "/GREEN  plain white on black, for monochrome and LCD screens"},
    {20, 10, 'N', "/BIOS   write the screen through the BIOS"},
    {21, 10, 'N', "/ANSI   write the screen through the ANSI.SYS console driver"},
};

// The start-of-field, "~" and "?" matching shown here is the rule of compare_formula_texts, and
// the "#" name ending marks the numeric fields that the formula code compares as numbers.
constexpr ScreenText matching_page[] = {
    {2, 4, 'H', "Choosing FOLIARK records for labels:"},
    {4, 4, 'H', "Simple method"},
    {4, 18, 'N', "- fill in the blanks of the fields you want to match."},
    {5, 6, 'N', "The entry matches the start of the field: SM selects SMITH and SMYTHE."},
    {6, 6, 'N', "Several filled fields must all match."},
    {7, 6, 'N', "~TON    selects fields holding TON anywhere (BOSTON, TONAWANDA)."},
    {8, 6, 'N', "?SMITH  selects names that sound like SMITH (SMYTH, but not SCHMIDT)."},
    {10, 4, 'H', "Complex method"},
    {10, 19, 'N', "- type a formula of field names, values and operators:"},
    {12, 8, 'N', "LASTNAME = \"SMITH\" & CITY = \"BOSTON\""},
    {13, 8, 'N', "(STATE = \"NY\" | STATE = \"NJ\") & LASTNAME != \"JONES\""},
    {14, 8, 'N', "CITY = \"~TON\"      LASTNAME = \"?SMITH\"      AMOUNT# > 100 + 5"},
    {16, 6, 'N', "&   and: both sides must be true       |   or: either side"},
    {17, 6, 'N', "=   equal (begins with, for text)      !=  not equal"},
    {18, 6, 'N', "<  >  <=  >=   less and greater        ( )  group parts of a formula"},
    {19, 6, 'N', "\"~text\"  text anywhere in the field    \"?text\"  sounds like the text"},
    {20, 6, 'N', "A field whose name ends in # is compared as a number."},
};

// The slot, key and text-length figures on this page describe the label layout editor, and must be
// kept in step with that code when it changes.
constexpr ScreenText layout_page[] = {
    {2, 4, 'H', "Labels from a FOLIARK database:"},
    {3, 6, 'N', "choose the database, mark the fields you want with an x, lay them out"},
    {4, 6, 'N', "on the label, then choose all records or a simple or complex search."},
    {6, 4, 'H', "Labels from a comma delimited file:"},
    {7, 6, 'N', "enter the file name, give names to the fields you want to use, then"},
    {8, 6, 'N', "lay them out on the label."},
    {10, 4, 'H', "Laying out the label:"},
    {11, 6, 'N', "each row of the label has six slots for fields or texts."},
    {12, 8, 'N', "S        select the next field to place"},
    {13, 8, 'N', "Shift S  select the previous field"},
    {14, 8, 'N', "P        put the selected field into the slot at the cursor"},
    {15, 8, 'N', "D        delete the field or text in the slot at the cursor"},
    {16, 8, 'N', "E        enter a text of up to 12 characters into the slot"},
    {17, 8, 'N', "Arrows   move between slots and rows        F10  done"},
    {19, 6, 'N', "Then put punctuation between the slots, and choose automatic centring"},
    {20, 6, 'N', "or lines that begin further to the right."},
};

}  // namespace

// Any page other than 0 or 1, including negative or out-of-range numbers, gives the layout page,
// so a bad page number still shows a page.
ScreenTable help_page(int page) {
    switch (page) {
        case 0:
            return steps_page;
        case 1:
            return matching_page;
        default:
            return layout_page;
    }
}

}  // namespace marquet
