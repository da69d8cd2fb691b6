/*
 * Builds and reads the defaults image held by DefaultsRecord. Every accessor goes through place,
 * which turns a field and an index into an image position or refuses it, so reads outside a field
 * give 0 and writes do nothing. Text fields are read up to the first NUL and written NUL-padded.
 * factory fills a zeroed image field by field and draws the two menu texts with framed, rule and
 * centred. The description and mnemonic accessors find their text with the same row and position
 * arithmetic the menus were drawn with.
 */
#include "editor/config/defaults_record.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/key_codes.h"

namespace kalmir {
namespace {

namespace key = platform::key;
namespace made = platform::made_key;

using Bytes = std::vector<std::uint8_t>;

// The escape character that begins each printer code factory stores.
constexpr std::uint8_t esc = 0x1B;

// One menu row: a frame character at each end and the text in between, cut or padded.
std::string framed(std::string_view inner, int width, char left = '\xBA', char right = '\xBA') {
    // The row starts as width spaces and then has its two ends replaced, so width must be at least
    // 2.
    std::string row(static_cast<std::size_t>(width), ' ');
    row.front() = left;
    row.back() = right;
    // The bound keeps text off the right frame: with width 36, at most 34 characters land at
    // positions 1..34, and longer text is cut.
    for (std::size_t i = 0; i < inner.size() && i + 1 < row.size() - 1; ++i)
        row[i + 1] = inner[i];
    return row;
}

std::string rule(int width, char left, char fill, char right) {
    std::string row(static_cast<std::size_t>(width), fill);
    row.front() = left;
    row.back() = right;
    return row;
}

std::string centred(std::string_view text, int width) {
    int inner = width - 2;
    // Example: width 36 leaves 34 inside. "PRINTER CODE (PrC) MENU" has 23 characters, so pad is 5
    // and the title starts at position 6. An odd remainder goes to the right, and text wider than
    // the inside is clamped to a pad of 0.
    int pad = (inner - static_cast<int>(text.size())) / 2;
    return framed(std::string(static_cast<std::size_t>(std::max(pad, 0)), ' ') + std::string(text),
                  width);
}

// On and off texts alternate, each exactly 12 characters, and are picked by index 2*pair and
// 2*pair+1.
const char* const prc_descriptions[12] = {
    "Emphasize On", "Emphasiz Off", "Underline On", "Undrline Off", "Dbl Strk  On", "Dbl Strk Off",
    "SuprScrp  On", "SuprScrp Off", "SubScrpt  On", "SubScrpt Off", "Italics   On", "Italics  Off",
};

// The printer-code tagging menu: 20 rows of 36 characters. Rows 6..11 carry the on and off
// descriptions of one marker pair at positions 3 and 21, each followed by a NUL.
std::string prc_menu() {
    using namespace menu_layout;
    const int w = prc_width;
    std::vector<std::string> rows;
    rows.push_back(rule(w, '\xC9', '\xCD', '\xBB'));
    rows.push_back(centred("PRINTER CODE (PrC) MENU", w));
    rows.push_back(rule(w, '\xC7', '\xC4', '\xB6'));
    rows.push_back(framed("F-key = On      Shift F-key = Off", w));
    rows.push_back(framed("", w));
    for (int pair = 0; pair < 6; ++pair) {
        // Pair 0 is the sixth row pushed (index 5), which is where prc_first_description_row - 1
        // points; the pair number shows at positions 1 and 19.
        std::string row = framed("", w);
        row[1] = static_cast<char>('1' + pair);
        row[19] = static_cast<char>('1' + pair);
        std::memcpy(row.data() + prc_on_position, prc_descriptions[2 * pair], 12);
        // This NUL ends the 12-character text for text(), which reads a 13-byte field up to it.
        row[prc_on_position + 12] = '\0';
        std::memcpy(row.data() + prc_off_position, prc_descriptions[2 * pair + 1], 12);
        row[prc_off_position + 12] = '\0';
        rows.push_back(row);
    }
    rows.push_back(framed("", w));
    rows.push_back(framed(" F7 Find Nxt PrC  sF7 Find Prv", w));
    rows.push_back(framed(" F8 Delete 1 PrC under cursor", w));
    rows.push_back(framed(" F9 Delete PrCs on cursor line", w));
    rows.push_back(framed(" F10 Delete all PrCs in file", w));
    rows.push_back(rule(w, '\xC7', '\xC4', '\xB6'));
    rows.push_back(centred("Press Esc to exit menu -or-", w));
    rows.push_back(centred("select option desired", w));
    rows.push_back(rule(w, '\xC8', '\xCD', '\xBC'));
    // Rows are joined without separators, so row r starts at r * 36; 20 rows make 720 bytes.
    std::string text;
    for (const auto& r : rows)
        text += r;
    return text;
}

// The KEYSTROKE MACROS menu: 17 rows of 28 characters; slot n's 12-character mnemonic stands
// on row 3 + n at position 7, followed by a NUL.
std::string macro_menu() {
    using namespace menu_layout;
    const int w = macro_width;
    // The mnemonics for slots 1..10 in order; shorter ones are padded to 12 with spaces below.
    const char* const mnemonics[10] = {"Split+Shift", "Join",      "MovSent+Rfmt", "Reformat--->",
                                       "available",   "available", "available",    "available",
                                       "available",   "available"};
    std::vector<std::string> rows;
    rows.push_back(rule(w, '\xC9', '\xCD', '\xBB'));
    rows.push_back(centred("KEYSTROKE MACROS", w));
    rows.push_back(rule(w, '\xC7', '\xC4', '\xB6'));
    for (int n = 1; n <= 10; ++n) {
        std::string key = "F" + std::to_string(n);
        std::string row = framed(" " + key, w);
        std::string name(mnemonics[n - 1]);
        name.resize(12, ' ');
        std::memcpy(row.data() + macro_mnemonic_position, name.data(), 12);
        row[macro_mnemonic_position + 12] = '\0';
        // Positions 21 and 22 show ^ and the slot digit; n % 10 turns slot 10 into 0.
        row[21] = '^';
        row[22] = static_cast<char>('0' + n % 10);
        rows.push_back(row);
    }
    rows.push_back(rule(w, '\xC7', '\xC4', '\xB6'));
    rows.push_back(centred("F-key or Ctrl-digit runs", w));
    rows.push_back(centred("Esc to exit menu", w));
    rows.push_back(rule(w, '\xC8', '\xCD', '\xBC'));
    // 17 rows of 28 make 476 bytes, two short of the 478-byte field, whose remaining bytes stay
    // zero.
    std::string text;
    for (const auto& r : rows)
        text += r;
    return text;
}

}  // namespace

std::uint8_t DefaultsRecord::byte(dflt::Field f, int index) const {
    // When place refuses the index, the read gives 0 instead of a neighbour's byte.
    const auto at = place(f, index, 1);
    return at ? image_[*at] : 0;
}

void DefaultsRecord::set_byte(dflt::Field f, std::uint8_t v, int index) {
    if (const auto at = place(f, index, 1)) image_[*at] = v;
}

std::uint16_t DefaultsRecord::word(dflt::Field f, int index) const {
    const auto at = place(f, index, 2);
    // Little-endian, low byte first: bytes 0x12 then 0x34 read as 0x3412.
    return at ? static_cast<std::uint16_t>(image_[*at] | (image_[*at + 1] << 8)) : 0;
}

void DefaultsRecord::set_word(dflt::Field f, std::uint16_t v, int index) {
    if (const auto at = place(f, index, 2)) {
        image_[*at] = static_cast<std::uint8_t>(v & 0xFF);
        image_[*at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
}

std::optional<std::size_t> DefaultsRecord::place(dflt::Field f, int index, std::size_t width) {
    // store_index passes -1 for keys beyond the store, and negative indexes are refused here.
    if (index < 0) return std::nullopt;
    const auto i = static_cast<std::size_t>(index);
    // Every byte of the access must fit. In the 40-byte macro directory, a word at index 38 is
    // accepted, but index 39 is refused because 39 + 2 > 40.
    if (i + width > f.size) return std::nullopt;
    return f.offset + i;
}

std::string DefaultsRecord::text(dflt::Field f) const {
    auto bytes = field(f);
    // When the field holds no NUL, the whole field is returned.
    auto end = std::find(bytes.begin(), bytes.end(), 0);
    return std::string(bytes.begin(), end);
}

void DefaultsRecord::set_text(dflt::Field f, std::string_view text) {
    auto bytes = field(f);
    std::fill(bytes.begin(), bytes.end(), 0);
    // At most size - 1 characters are copied, so after the fill the last byte stays NUL; a 43-byte
    // path field holds 42 characters.
    std::size_t n = std::min(text.size(), f.size - 1);
    std::memcpy(bytes.data(), text.data(), n);
}

std::string_view DefaultsRecord::signature() const {
    // Five bytes only: the letters of the signature, without its NUL.
    return {reinterpret_cast<const char*>(image_.data()), 5};
}

std::string DefaultsRecord::printer_code(int k) const {
    // Code k occupies 31 bytes from 262 + (k-1)*31; code 12 spans 603..633 and ends where
    // code_attributes begins.
    dflt::Field f{
        dflt::printer_codes.offset + static_cast<std::size_t>(k - 1) * dflt::printer_code_size,
        dflt::printer_code_size};
    return text(f);
}

void DefaultsRecord::set_printer_code(int k, std::string_view code) {
    dflt::Field f{
        dflt::printer_codes.offset + static_cast<std::size_t>(k - 1) * dflt::printer_code_size,
        dflt::printer_code_size};
    set_text(f, code);
}

namespace {
std::size_t prc_description_offset(int k) {
    using namespace menu_layout;
    // Codes 2m-1 and 2m share a row, odd k on the on side and even k on the off side. Example: k =
    // 1 gives pair 0, row index 5 and position 3, so the offset is 648 + 5*36 + 3 = 831.
    int pair = (k - 1) / 2;
    int row = prc_first_description_row - 1 + pair;
    int pos = (k % 2 == 1) ? prc_on_position : prc_off_position;
    return dflt::prc_menu_text.offset + static_cast<std::size_t>(row * prc_width + pos);
}
std::size_t macro_mnemonic_offset(int n) {
    using namespace menu_layout;
    // Example: n = 1 gives row index 3 and offset 2327 + 3*28 + 7 = 2418.
    int row = macro_first_row - 1 + (n - 1);
    return dflt::macro_menu_text.offset +
           static_cast<std::size_t>(row * macro_width + macro_mnemonic_position);
}
}  // namespace

std::string DefaultsRecord::prc_description(int k) const {
    // The field reaches one byte past the 12 characters, so text() stops at the NUL the menu row
    // holds there.
    return text(dflt::Field{prc_description_offset(k), menu_layout::description_size + 1});
}

void DefaultsRecord::set_prc_description(int k, std::string_view t) {
    // Padding to 12 with spaces overwrites all of the old text and keeps the menu row's width;
    // set_text then leaves the 13th byte as NUL.
    std::string padded(t.substr(0, menu_layout::description_size));
    padded.resize(menu_layout::description_size, ' ');
    set_text(dflt::Field{prc_description_offset(k), menu_layout::description_size + 1}, padded);
}

std::string DefaultsRecord::macro_mnemonic(int n) const {
    return text(dflt::Field{macro_mnemonic_offset(n), menu_layout::description_size + 1});
}

void DefaultsRecord::set_macro_mnemonic(int n, std::string_view t) {
    std::string padded(t.substr(0, menu_layout::description_size));
    padded.resize(menu_layout::description_size, ' ');
    set_text(dflt::Field{macro_mnemonic_offset(n), menu_layout::description_size + 1}, padded);
}

void DefaultsRecord::set_macro_entry(int n, std::uint16_t offset, std::uint16_t length) {
    // Each entry is four bytes, the offset word and then the length word; slot 3 uses bytes 8..11
    // of the directory.
    set_word(dflt::macro_directory, offset, (n - 1) * 4);
    set_word(dflt::macro_directory, length, (n - 1) * 4 + 2);
}

std::string DefaultsRecord::print_input_spec() const {
    // The cell's first two bytes are its column and row (10 and 5 for input in factory), so the
    // spec text starts after them.
    return text(dflt::Field{dflt::print_cell_input.offset + 2, dflt::print_cell_input.size - 2});
}

std::string DefaultsRecord::print_output_spec() const {
    return text(dflt::Field{dflt::print_cell_output.offset + 2, dflt::print_cell_output.size - 2});
}

platform::DisplayMode DefaultsRecord::display_mode() const {
    switch (screen_mode()) {
        case 1:
            return platform::DisplayMode::ansi;
        case 2:
            return platform::DisplayMode::bios;
        default:
            return platform::DisplayMode::direct;
    }
}

void DefaultsRecord::set_display_mode(platform::DisplayMode mode) {
    switch (mode) {
        case platform::DisplayMode::direct:
            set_screen_mode(0);
            break;
        case platform::DisplayMode::ansi:
            set_screen_mode(1);
            break;
        case platform::DisplayMode::bios:
            set_screen_mode(2);
            break;
    }
}

DefaultsRecord DefaultsRecord::factory() {
    // r starts with a zeroed image, so every byte that factory does not set stays 0.
    DefaultsRecord r;
    auto put = [&r](std::size_t at, std::string_view s) {
        // put copies raw bytes to an image offset without going through place, so each caller must
        // size its bytes to the field.
        std::memcpy(r.image_.data() + at, s.data(), s.size());
    };
    // The six bytes written here are the five letters and the NUL that signed_image compares.
    put(dflt::signature.offset, std::string_view("DFLTS\0", 6));
    // Identity table first: each character translates to itself until the exceptions below.
    for (int c = 0; c < 256; ++c)
        r.set_byte(dflt::translate_table, static_cast<std::uint8_t>(c), c);
    r.set_byte(dflt::translate_table, 0x20, 0x16);  // hard space prints as a blank
    r.set_byte(dflt::translate_table, 0x2E, 0xFA);  // soft period prints as "."

    const std::string codes[12] = {
        {char(esc), 'E'},
        {char(esc), 'F'},
        {char(esc), '-', '\x01'},
        std::string{char(esc)} + "-(0)",
        {char(esc), 'G'},
        {char(esc), 'H'},
        std::string{char(esc)} + "S(0)",
        {char(esc), 'T'},
        {char(esc), 'S', '\x01'},
        {char(esc), 'T'},
        {char(esc), '4'},
        {char(esc), '5'},
    };
    // Each code goes through set_text on a 31-byte field, so at most 30 bytes are kept.
    for (int k = 1; k <= 12; ++k)
        r.set_printer_code(k, codes[k - 1]);
    const std::uint8_t attrs[12] = {0x48, 0x48, 0x09, 0x09, 0x01, 0x01,
                                    0x02, 0x02, 0x04, 0x04, 0x05, 0x05};
    for (int k = 0; k < 12; ++k)
        r.set_byte(dflt::code_attributes, attrs[k], k);

    // The menu's width and height bytes, 36 and 20, match what prc_menu draws.
    r.set_byte(dflt::prc_menu_size, menu_layout::prc_width, 0);
    r.set_byte(dflt::prc_menu_size, menu_layout::prc_height, 1);
    std::string prc = prc_menu();
    put(dflt::prc_menu_text.offset, prc);  // 720 bytes; the final NUL is already there
    // Key table of the PrC menu: count, the scan codes of its 18 keys, then for each key its
    // entry number, a remove-box flag and a spare byte.
    const std::uint8_t prc_scans[18] = {0x01, 0x3B, 0x54, 0x3C, 0x55, 0x3D, 0x56, 0x3E, 0x57,
                                        0x3F, 0x58, 0x40, 0x59, 0x41, 0x5A, 0x42, 0x43, 0x44};
    // The count word takes bytes 0..1 and the scan codes 2..19, then three bytes per key from 20;
    // key 17's spare byte is byte 73, the last of the 74-byte field.
    r.set_word(dflt::prc_menu_keys, 18);
    for (int i = 0; i < 18; ++i) {
        r.set_byte(dflt::prc_menu_keys, prc_scans[i], 2 + i);
        r.set_byte(dflt::prc_menu_keys, static_cast<std::uint8_t>(i), 20 + i * 3);
        // Only the first key of the table gets the flag.
        r.set_byte(dflt::prc_menu_keys, i == 0 ? 1 : 0, 21 + i * 3);
    }
    // The mark sits at 1443, the printer part's size, just past the bytes a printer-part file
    // holds.
    put(dflt::end_of_printer_mark.offset, std::string_view("ENDPRT\0", 7));

    // 55 text lines plus 6 header lines plus 5 footer lines give the page's 66 lines.
    r.set_byte(dflt::page_text_lines, 55);
    r.set_byte(dflt::page_lines, 66);
    r.set_byte(dflt::header_lines, 6);
    r.set_byte(dflt::footer_lines, 5);
    const std::string header = "\r\n\r\n\r\n\r\n\r\n\r\n";
    const std::string footer = "\r\n\xFE &-%-\r\n\r\n\r\n\r\n";
    // The byte counts leave out the end mark: the header text is 12 bytes and the footer 16.
    r.set_word(dflt::header_bytes, static_cast<std::uint16_t>(header.size()));
    r.set_word(dflt::footer_bytes, static_cast<std::uint16_t>(footer.size()));
    put(dflt::header_text.offset, header);
    // These three bytes are end_mark, placed right after each text.
    put(dflt::header_text.offset + header.size(), std::string_view("\0\xFA\xCE", 3));
    put(dflt::footer_text.offset, footer);
    put(dflt::footer_text.offset + footer.size(), std::string_view("\0\xFA\xCE", 3));

    r.set_display_mode(platform::DisplayMode::direct);
    r.set_screen_attr(0x17);
    r.set_menu_attr(0x60);
    r.set_field_attr(0x47);
    r.set_border_attr(0x09);
    for (int c = 0; c < 256; ++c)
        r.set_byte(dflt::tab_ruler, ' ', c);
    // The ruler index is column - 1, matching tab_ruler(column), so the letters stand at columns
    // 5, 15, 35, 55 and 74.
    r.set_byte(dflt::tab_ruler, 'L', 5 - 1);
    r.set_byte(dflt::tab_ruler, 'T', 15 - 1);
    r.set_byte(dflt::tab_ruler, 'T', 35 - 1);
    r.set_byte(dflt::tab_ruler, 'T', 55 - 1);
    r.set_byte(dflt::tab_ruler, 'R', 74 - 1);

    r.set_byte(dflt::macro_menu_size, menu_layout::macro_width, 0);
    r.set_byte(dflt::macro_menu_size, menu_layout::macro_height, 1);
    put(dflt::macro_menu_text.offset, macro_menu());
    // Key table of the macro menu: count, F1..F10, Ctrl 1..Ctrl 0 (the editor's own keys),
    // Esc.
    r.set_word(dflt::macro_menu_keys, 21);
    // F1..F10 go at byte 2 + 2i and the ten saved-macro keys at 22 + 2i. With Esc at 42, the count
    // and 21 keys fill bytes 0..43.
    for (int i = 0; i < 10; ++i) {
        r.set_word(dflt::macro_menu_keys,
                   platform::key_code(static_cast<std::uint8_t>(platform::scan::f1 + i), 0),
                   2 + i * 2);
        r.set_word(dflt::macro_menu_keys, made::editor_saved_macro(i + 1), 22 + i * 2);
    }
    r.set_word(dflt::macro_menu_keys, key::esc, 42);

    // The four shipped macros; offsets and lengths count keys.
    using namespace platform::key;
    const std::uint16_t split = made::editor_special(made::special::split_line),
                        repeat_4 = made::editor_saved_macro(4);
    const std::vector<std::vector<std::uint16_t>> shipped = {
        {alt_u, split, down, alt_l, alt_r, up},
        {alt_u, alt_l, down, alt_l, up, alt_r},
        {ctrl_m, ctrl_r},
        {alt_u, ctrl_r, repeat_4},
    };
    // used counts keys, not bytes. It is the next free store index and ends as the total.
    std::uint16_t used = 0;
    // All ten slots are marked empty first, so the six without a shipped macro keep
    // macro_slot_empty and length 0.
    for (int n = 1; n <= dflt::macro_slots; ++n)
        r.set_macro_entry(n, dflt::macro_slot_empty, 0);
    // Lengths 6, 6, 2 and 3 give offsets 0, 6, 12 and 14, and used ends at 17.
    for (std::size_t n = 0; n < shipped.size(); ++n) {
        r.set_macro_entry(static_cast<int>(n + 1), used,
                          static_cast<std::uint16_t>(shipped[n].size()));
        for (auto key : shipped[n])
            r.set_macro_key(used++, key);
    }
    // The field is named for bytes, but it receives the key count, 17.
    r.set_macro_bytes_used(used);

    r.set_byte(dflt::cursor_on_entry, 1);
    r.set_byte(dflt::insert_on, 0);
    r.set_byte(dflt::word_wrap_on, 1);
    r.set_byte(dflt::sentence_spaces, 1);
    r.set_byte(dflt::alt_numpad_on, 0);
    r.set_byte(dflt::enter_key_mode, 1);
    r.set_byte(dflt::confirm_same_name, 1);
    r.set_byte(dflt::backup_mode, 1);
    r.set_byte(dflt::numlock_override, 0);
    r.set_byte(dflt::fill_char, ' ');
    r.set_byte(dflt::date_format, 1);
    r.set_byte(dflt::time_format, 1);
    const std::uint8_t box[9] = {0xDA, 0xC4, 0xBF, 0xB3, 0x20, 0xB3, 0xC0, 0xC4, 0xD9};
    for (int i = 0; i < 9; ++i)
        r.set_byte(dflt::box_chars, box[i], i);
    r.set_text(dflt::db_path, "a:");
    r.set_text(dflt::db_name, "TEST");
    // Each of the 42 import flags starts at 1.
    std::ranges::fill(r.field(dflt::db_import_flags), std::uint8_t{1});
    r.set_text(dflt::spell_path, "a:\\klm_dic");
    r.set_text(dflt::program_path, "a:");
    r.set_text(dflt::program_name, "KALMIR");
    r.set_text(dflt::defaults_path, "a:\\klm_help");
    r.set_text(dflt::defaults_name, "DEFAULTS");
    r.set_text(dflt::help_path, "a:\\klm_help");
    r.set_byte(dflt::decimal_char, '.');
    r.set_byte(dflt::thousands_char, ',');
    r.set_byte(dflt::money_char, '$');
    r.set_byte(dflt::read_buffer_k, 3);
    r.set_byte(dflt::h_displacement, 3);
    r.set_byte(dflt::line_length, 100);
    r.set_byte(dflt::max_markers, 6);

    // Bytes 0 and 1 of each spec cell are its column and row; the spec text after them stays
    // empty.
    r.set_byte(dflt::print_cell_input, 10, 0);
    r.set_byte(dflt::print_cell_input, 5, 1);
    r.set_byte(dflt::print_cell_output, 10, 0);
    r.set_byte(dflt::print_cell_output, 8, 1);
    // Value cells of print-panel fields 2..12: column, row, the shown word.
    struct CellDef {
        std::uint8_t col, row;
        const char* shown;
    };
    const CellDef cells[11] = {{68, 10, " T   "}, {68, 11, " L   "}, {69, 12, "     "},
                               {69, 13, "     "}, {29, 16, "1    "}, {69, 16, "0    "},
                               {28, 17, " On  "}, {68, 17, " No  "}, {28, 18, " Sng "},
                               {68, 18, " No  "}, {28, 20, " Off "}};
    for (int i = 0; i < 11; ++i) {
        // Cell i begins 7*i bytes into print_cells and holds its column, its row and then five
        // shown characters with no NUL; 11 cells fill the 77 bytes.
        std::size_t at = dflt::print_cells.offset + static_cast<std::size_t>(i) * 7;
        r.image_[at] = cells[i].col;
        r.image_[at + 1] = cells[i].row;
        put(at + 2, std::string_view(cells[i].shown, 5));
    }
    const std::uint8_t choices[13] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 13; ++i)
        r.set_print_choice(i, choices[i]);
    // All six numbers are zeroed before number 4 is set to 1.
    for (int i = 0; i < 6; ++i)
        r.set_print_number(i, 0);
    r.set_print_number(4, 1);
    // The last byte of the image, at 4632.
    r.set_byte(dflt::temp_drive, 'A');
    return r;
}

}  // namespace kalmir
