/*
 * Checks the byte layout of DefaultsRecord and the contents of a new DefaultsRecord::factory()
 * record. The layout table pairs each dflt::Field with the offset and size it must have. The first
 * test walks that table in order and requires each field to start where the one before it ended,
 * so the fields cover the whole image with no gap or overlap. The factory tests compare the typed
 * getters and the raw bytes() against fixed values. The last two tests check that text is cut to
 * its field and that an index outside a field neither writes nor reads beyond it.
 */
#include "editor/config/defaults_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalmir {
namespace {

// One expected entry: the label SCOPED_TRACE prints on a failure, the field constant under test,
// and the offset and size that constant must carry.
struct Placed {
    const char* name;
    dflt::Field field;
    std::size_t offset;
    std::size_t size;
};

// Every field of the image with the offset and size the defaults files rely on.
const std::vector<Placed> layout = {
    {"signature", dflt::signature, 0, 6},
    {"translate_table", dflt::translate_table, 6, 256},
    {"printer_codes", dflt::printer_codes, 262, 372},
    {"code_attributes", dflt::code_attributes, 634, 12},
    {"prc_menu_size", dflt::prc_menu_size, 646, 2},
    {"prc_menu_text", dflt::prc_menu_text, 648, 721},
    {"prc_menu_keys", dflt::prc_menu_keys, 1369, 74},
    {"ENDPRT", dflt::end_of_printer_mark, 1443, 7},
    {"page_text_lines", dflt::page_text_lines, 1450, 1},
    {"page_lines", dflt::page_lines, 1451, 1},
    {"header_lines", dflt::header_lines, 1452, 1},
    {"footer_lines", dflt::footer_lines, 1453, 1},
    {"header_bytes", dflt::header_bytes, 1454, 2},
    {"footer_bytes", dflt::footer_bytes, 1456, 2},
    {"header_text", dflt::header_text, 1458, 300},
    {"footer_text", dflt::footer_text, 1758, 300},
    {"screen_mode", dflt::screen_mode, 2058, 2},
    {"screen_attr", dflt::screen_attr, 2060, 2},
    {"menu_attr", dflt::menu_attr, 2062, 2},
    {"field_attr", dflt::field_attr, 2064, 2},
    {"border_attr", dflt::border_attr, 2066, 2},
    {"tab_ruler", dflt::tab_ruler, 2068, 256},
    {"ruler NUL", dflt::tab_ruler_end, 2324, 1},
    {"macro_menu_size", dflt::macro_menu_size, 2325, 2},
    {"macro_menu_text", dflt::macro_menu_text, 2327, 478},
    {"macro_menu_keys", dflt::macro_menu_keys, 2805, 45},
    {"macro_store", dflt::macro_store, 2850, 1200},
    {"macro_directory", dflt::macro_directory, 4050, 40},
    {"macro_bytes_used", dflt::macro_bytes_used, 4090, 2},
    {"cursor_on_entry", dflt::cursor_on_entry, 4092, 1},
    {"insert_on", dflt::insert_on, 4093, 1},
    {"word_wrap_on", dflt::word_wrap_on, 4094, 1},
    {"sentence_spaces", dflt::sentence_spaces, 4095, 1},
    {"alt_numpad_on", dflt::alt_numpad_on, 4096, 1},
    {"enter_key_mode", dflt::enter_key_mode, 4097, 1},
    {"confirm_same_name", dflt::confirm_same_name, 4098, 1},
    {"backup_mode", dflt::backup_mode, 4099, 1},
    {"numlock_override", dflt::numlock_override, 4100, 1},
    {"fill_char", dflt::fill_char, 4101, 1},
    {"date_format", dflt::date_format, 4102, 1},
    {"time_format", dflt::time_format, 4103, 1},
    {"box_chars", dflt::box_chars, 4104, 9},
    {"db_path", dflt::db_path, 4113, 43},
    {"db_name", dflt::db_name, 4156, 9},
    {"db_import_flags", dflt::db_import_flags, 4165, 42},
    {"spell_path", dflt::spell_path, 4207, 43},
    {"program_path", dflt::program_path, 4250, 43},
    {"program_name", dflt::program_name, 4293, 9},
    {"defaults_path", dflt::defaults_path, 4302, 43},
    {"defaults_name", dflt::defaults_name, 4345, 9},
    {"help_path", dflt::help_path, 4354, 43},
    {"decimal_char", dflt::decimal_char, 4397, 1},
    {"thousands_char", dflt::thousands_char, 4398, 1},
    {"money_char", dflt::money_char, 4399, 1},
    {"read_buffer_k", dflt::read_buffer_k, 4400, 1},
    {"h_displacement", dflt::h_displacement, 4401, 1},
    {"line_length", dflt::line_length, 4402, 1},
    {"max_markers", dflt::max_markers, 4403, 1},
    {"print_cell_input", dflt::print_cell_input, 4404, 63},
    {"print_cell_output", dflt::print_cell_output, 4467, 63},
    {"print_cells", dflt::print_cells, 4530, 77},
    {"print_choices", dflt::print_choices, 4607, 13},
    {"print_numbers", dflt::print_numbers, 4620, 12},
    {"temp_drive", dflt::temp_drive, 4632, 1},
};

TEST(DefaultsRecordLayout, FieldsSitAtTheirOffsetsAndTileTheImage) {
    // next is where the following field must begin. For example, after signature (offset 0, size
    // 6) it is 6, which is translate_table's offset.
    std::size_t next = 0;
    for (const auto& p : layout) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.field.offset, p.offset);
        EXPECT_EQ(p.field.size, p.size);
        EXPECT_EQ(p.offset, next) << "gap or overlap before this field";
        next = p.offset + p.size;
    }
    // The last field is temp_drive at 4632 with size 1, so next ends at 4633 and the record size
    // must equal the end of the last field.
    EXPECT_EQ(next, dflt::record_size);
    EXPECT_EQ(dflt::record_size, 4633u);
    // The printer part is the prefix of the image that ends just before the ENDPRT mark. 1369 + 74
    // = 1443 is the end of prc_menu_keys.
    EXPECT_EQ(dflt::printer_part_size, 1443u);
}

TEST(DefaultsRecordFactory, PrinterPart) {
    auto r = DefaultsRecord::factory();
    auto bytes = r.bytes();
    // The string is built with an explicit length of 6, so the trailing NUL of the signature is
    // compared too.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), std::string("DFLTS\0", 6));
    for (int c = 0; c < 256; ++c) {
        // Every entry of the translate table maps a byte to itself, except the two entries named
        // here.
        int expected = c == 0x16 ? 0x20 : c == 0xFA ? 0x2E : c;
        EXPECT_EQ(r.translate(static_cast<std::uint8_t>(c)), expected) << c;
    }
    const std::string codes[12] = {"\033E",    "\033F", "\x1B-\x01", "\x1B-(0)", "\033G", "\033H",
                                   "\x1BS(0)", "\x1BT", "\x1BS\x01", "\x1BT",    "\0334", "\0335"};
    const int attrs[12] = {0x48, 0x48, 0x09, 0x09, 0x01, 0x01, 0x02, 0x02, 0x04, 0x04, 0x05, 0x05};
    const char* descriptions[12] = {"Emphasize On", "Emphasiz Off", "Underline On", "Undrline Off",
                                    "Dbl Strk  On", "Dbl Strk Off", "SuprScrp  On", "SuprScrp Off",
                                    "SubScrpt  On", "SubScrpt Off", "Italics   On", "Italics  Off"};
    // Codes are numbered from 1, so code k is checked against index k - 1 of the three arrays.
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.printer_code(k), codes[k - 1]);
        EXPECT_EQ(r.code_attribute(k), attrs[k - 1]);
        EXPECT_EQ(r.prc_description(k), descriptions[k - 1]);
        // every code string ends with its NUL inside its 31 bytes
        const auto slot = static_cast<std::size_t>(k - 1);
        // Each code has a 31-byte slot, and 12 slots give the field's 372 bytes. Code 3, for
        // example, starts at 262 + 2 * 31 = 324, and the byte just past its string must be 0.
        EXPECT_EQ(bytes[262 + slot * 31 + codes[slot].size()], 0);
    }
    EXPECT_EQ(r.prc_menu_width(), 36);
    EXPECT_EQ(r.prc_menu_height(), 20);
    // word reads two bytes at the start of the field, so this checks the first word of
    // prc_menu_keys.
    EXPECT_EQ(r.word(dflt::prc_menu_keys), 18);
    // 648 + 720 is the last of the 721 bytes of prc_menu_text.
    EXPECT_EQ(bytes[648 + 720], 0) << "the menu text ends with a NUL";
    EXPECT_EQ(std::string(bytes.begin() + 1443, bytes.begin() + 1450), std::string("ENDPRT\0", 7));
}

TEST(DefaultsRecordFactory, PageFormatHeaderAndFooter) {
    auto r = DefaultsRecord::factory();
    EXPECT_EQ(r.page_text_lines(), 55);
    EXPECT_EQ(r.page_lines(), 66);
    EXPECT_EQ(r.header_lines(), 6);
    EXPECT_EQ(r.footer_lines(), 5);
    // The text lines are what the header and footer leave of the page: 66 - 6 - 5 = 55.
    EXPECT_EQ(r.page_text_lines(), r.page_lines() - r.header_lines() - r.footer_lines());
    EXPECT_EQ(r.header_bytes(), 12);
    EXPECT_EQ(r.footer_bytes(), 16);
    // The first header_bytes (12) bytes are the six line ends. A NUL follows at index 12, and then
    // two more bytes.
    auto h = r.header_text();
    EXPECT_EQ(std::string(h.begin(), h.begin() + 15),
              std::string("\r\n\r\n\r\n\r\n\r\n\r\n\0\xFA\xCE", 15));
    auto f = r.footer_text();
    // The counted part is 2 + 6 + 8 = 16 bytes, matching footer_bytes. The NUL sits at index 16,
    // followed by the same two bytes as in the header.
    EXPECT_EQ(std::string(f.begin(), f.begin() + 19),
              std::string("\r\n\xFE &-%-\r\n\r\n\r\n\r\n\0\xFA\xCE", 19));
}

TEST(DefaultsRecordFactory, ScreenRulerAndToggles) {
    auto r = DefaultsRecord::factory();
    EXPECT_EQ(r.screen_mode(), 0);
    EXPECT_EQ(r.screen_attr(), 0x17);
    EXPECT_EQ(r.menu_attr(), 0x60);
    EXPECT_EQ(r.field_attr(), 0x47);
    EXPECT_EQ(r.border_attr(), 0x09);
    std::string ruler;
    // tab_ruler counts columns from 1. Columns 1..74 hold the marks shown, and 75..256 must be
    // blanks.
    for (int c = 1; c <= 74; ++c)
        ruler += static_cast<char>(r.tab_ruler(c));
    EXPECT_EQ(ruler, "    L         T                   T                   T                  R");
    for (int c = 75; c <= 256; ++c)
        EXPECT_EQ(r.tab_ruler(c), ' ');
    // 2068 + 256 = 2324 is the ruler's terminating byte, the field tab_ruler_end.
    EXPECT_EQ(r.bytes()[2324], 0);

    // Each pair holds a getter's result and its expected value. The index is streamed on a failure
    // so the entry can be identified.
    const std::pair<std::uint8_t, int> toggles[] = {
        {r.cursor_on_entry(), 1},   {r.insert_on(), 0},        {r.word_wrap_on(), 1},
        {r.sentence_spaces(), 1},   {r.alt_numpad_on(), 0},    {r.enter_key_mode(), 1},
        {r.confirm_same_name(), 1}, {r.backup_mode(), 1},      {r.numlock_override(), 0},
        {r.fill_char(), ' '},       {r.date_format(), 1},      {r.time_format(), 1},
        {r.decimal_char(), '.'},    {r.thousands_char(), ','}, {r.money_char(), '$'},
        {r.read_buffer_k(), 3},     {r.h_displacement(), 3},   {r.line_length(), 100},
        {r.max_markers(), 6},       {r.temp_drive(), 'A'},
    };
    for (std::size_t i = 0; i < std::size(toggles); ++i)
        EXPECT_EQ(toggles[i].first, toggles[i].second) << i;
    // box_char is indexed from 0, and the nine values fill the nine bytes of box_chars.
    const int box[9] = {0xDA, 0xC4, 0xBF, 0xB3, 0x20, 0xB3, 0xC0, 0xC4, 0xD9};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(r.box_char(i), box[i]);
}

TEST(DefaultsRecordFactory, PathsAndNames) {
    auto r = DefaultsRecord::factory();
    EXPECT_EQ(r.db_path(), "a:");
    EXPECT_EQ(r.db_name(), "TEST");
    // All 42 import flags, the whole size of the field, are 1 in the factory record.
    for (int i = 0; i < 42; ++i)
        EXPECT_EQ(r.db_import_flag(i), 1);
    EXPECT_EQ(r.spell_path(), "a:\\klm_dic");
    EXPECT_EQ(r.program_path(), "a:");
    EXPECT_EQ(r.program_name(), "KALMIR");
    EXPECT_EQ(r.defaults_path(), "a:\\klm_help");
    EXPECT_EQ(r.defaults_name(), "DEFAULTS");
    EXPECT_EQ(r.help_path(), "a:\\klm_help");
}

TEST(DefaultsRecordFactory, ShippedMacros) {
    auto r = DefaultsRecord::factory();
    // Each inner vector lists the key words of one stored macro, in order.
    const std::vector<std::vector<std::uint16_t>> expected = {
        {0x1600, 0xFF11, 0x5000, 0x2600, 0x1300, 0x4800},  // Split+Shift
        {0x1600, 0x2600, 0x5000, 0x2600, 0x4800, 0x1300},  // Join
        {0x320D, 0x1312},                                  // MovSent+Rfmt
        {0x1600, 0x1312, 0xFF04},                          // Reformat--->, repeating
    };
    const char* names[4] = {"Split+Shift ", "Join        ", "MovSent+Rfmt", "Reformat--->"};
    // The expected value equals the sum of the four macro lengths: 6 + 6 + 2 + 3 = 17.
    EXPECT_EQ(r.macro_bytes_used(), 17);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const auto& keys = expected[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(r.macro_mnemonic(n), names[n - 1]);
        // ASSERT ends the test when a length differs, so the loop below never reads past the
        // expected keys.
        ASSERT_EQ(r.macro_length(n), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // macro_offset(n) is the position of macro n's first key in the store, and its keys
            // follow one after another.
            EXPECT_EQ(r.macro_key(r.macro_offset(n) + i), keys[i]);
        }
    }
    // Slots 5 to 10 are empty: offset 0xFFFF and a mnemonic padded to the same 12 characters as
    // the used names.
    for (int n = 5; n <= 10; ++n) {
        EXPECT_EQ(r.macro_offset(n), 0xFFFF);
        EXPECT_EQ(r.macro_mnemonic(n), "available   ");
    }
    EXPECT_EQ(r.macro_menu_width(), 28);
    EXPECT_EQ(r.macro_menu_height(), 17);
}

TEST(DefaultsRecordFactory, PrintOptions) {
    auto r = DefaultsRecord::factory();
    // The first two bytes of each print cell are checked one by one. The spec text that follows
    // them is empty.
    EXPECT_EQ(r.byte(dflt::print_cell_input, 0), 10);
    EXPECT_EQ(r.byte(dflt::print_cell_input, 1), 5);
    EXPECT_EQ(r.print_input_spec(), "");
    EXPECT_EQ(r.byte(dflt::print_cell_output, 0), 10);
    EXPECT_EQ(r.byte(dflt::print_cell_output, 1), 8);
    EXPECT_EQ(r.print_output_spec(), "");
    // Thirteen choices fill the 13-byte print_choices field, indexed from 0.
    const int choices[13] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(r.print_choice(i), choices[i]) << i;
    // Six entries fill the 12-byte print_numbers field, so print_number counts two-byte entries,
    // and index 6 is out of range, as the last test shows.
    const int numbers[6] = {0, 0, 0, 0, 1, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.print_number(i), numbers[i]) << i;
}

TEST(DefaultsRecordFields, TextFieldsAreCutToTheirSizeAndKeepTheirNul) {
    auto r = DefaultsRecord::factory();
    // db_name has 9 bytes, so of the 12 letters only 8 are kept, and the NUL takes the ninth byte.
    r.set_text(dflt::db_name, "ABCDEFGHIJKL");
    EXPECT_EQ(r.db_name(), "ABCDEFGH");
    EXPECT_EQ(r.bytes()[dflt::db_name.offset + 8], 0);
    EXPECT_EQ(r.bytes()[dflt::db_import_flags.offset], 1) << "the next field is untouched";
}

TEST(DefaultsRecord, NoIndexReachesOutsideItsField) {
    auto r = DefaultsRecord::factory();
    // A copy of the whole image is taken first, so any stray write made by the calls below shows
    // up in the comparison.
    const std::vector<std::uint8_t> before(r.bytes().begin(), r.bytes().end());
    // Both indexes lie one step outside the 12-byte field, at each end.
    r.set_byte(dflt::code_attributes, 0xAA, -1);
    r.set_byte(dflt::code_attributes, 0xAA, 12);
    r.set_word(dflt::print_numbers, 0xBBBB, 11);  // its second byte would be outside
    // macro_store has 1200 bytes, that is 600 two-byte keys, so key 600 is one past the last.
    r.set_macro_key(600, 0xCCCC);
    EXPECT_EQ(std::vector<std::uint8_t>(r.bytes().begin(), r.bytes().end()), before);
    // A read outside its field yields 0. Code 0 is out of range because codes count from 1.
    EXPECT_EQ(r.code_attribute(0), 0);  // codes count from 1
    EXPECT_EQ(r.code_attribute(13), 0);
    EXPECT_EQ(r.print_number(6), 0);
    EXPECT_EQ(r.macro_key(600), 0);
}

}  // namespace
}  // namespace kalmir
