#pragma once
// DefaultsRecord: every user-settable default of the editor in one fixed 4633-byte image,
// which is also the layout of a defaults file. The first 1443 bytes are the printer part;
// the whole is the full set. Numbers are little-endian; text fields are NUL-terminated.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/display_mode.h"

namespace kalmir {

// Offsets and sizes of the fields of the image.
namespace dflt {
struct Field {
    std::size_t offset;
    std::size_t size;
};
inline constexpr Field signature{0, 6};
inline constexpr Field translate_table{6, 256};
inline constexpr Field printer_codes{262, 12 * 31};
inline constexpr Field code_attributes{634, 12};
inline constexpr Field prc_menu_size{646, 2};
inline constexpr Field prc_menu_text{648, 721};
inline constexpr Field prc_menu_keys{1369, 74};
inline constexpr Field end_of_printer_mark{1443, 7};  // "ENDPRT" and a NUL
inline constexpr Field page_text_lines{1450, 1};
inline constexpr Field page_lines{1451, 1};
inline constexpr Field header_lines{1452, 1};
inline constexpr Field footer_lines{1453, 1};
inline constexpr Field header_bytes{1454, 2};
inline constexpr Field footer_bytes{1456, 2};
inline constexpr Field header_text{1458, 300};
inline constexpr Field footer_text{1758, 300};
inline constexpr Field screen_mode{2058, 2};
inline constexpr Field screen_attr{2060, 2};
inline constexpr Field menu_attr{2062, 2};
inline constexpr Field field_attr{2064, 2};
inline constexpr Field border_attr{2066, 2};
inline constexpr Field tab_ruler{2068, 256};
inline constexpr Field tab_ruler_end{2324, 1};
inline constexpr Field macro_menu_size{2325, 2};
inline constexpr Field macro_menu_text{2327, 478};
inline constexpr Field macro_menu_keys{2805, 45};
inline constexpr Field macro_store{2850, 1200};
inline constexpr Field macro_directory{4050, 40};
inline constexpr Field macro_bytes_used{4090, 2};
inline constexpr Field cursor_on_entry{4092, 1};
inline constexpr Field insert_on{4093, 1};
inline constexpr Field word_wrap_on{4094, 1};
inline constexpr Field sentence_spaces{4095, 1};
inline constexpr Field alt_numpad_on{4096, 1};
inline constexpr Field enter_key_mode{4097, 1};
inline constexpr Field confirm_same_name{4098, 1};
inline constexpr Field backup_mode{4099, 1};
inline constexpr Field numlock_override{4100, 1};
inline constexpr Field fill_char{4101, 1};
inline constexpr Field date_format{4102, 1};
inline constexpr Field time_format{4103, 1};
inline constexpr Field box_chars{4104, 9};
inline constexpr Field db_path{4113, 43};
inline constexpr Field db_name{4156, 9};
inline constexpr Field db_import_flags{4165, 42};
inline constexpr Field spell_path{4207, 43};
inline constexpr Field program_path{4250, 43};
inline constexpr Field program_name{4293, 9};
inline constexpr Field defaults_path{4302, 43};
inline constexpr Field defaults_name{4345, 9};
inline constexpr Field help_path{4354, 43};
inline constexpr Field decimal_char{4397, 1};
inline constexpr Field thousands_char{4398, 1};
inline constexpr Field money_char{4399, 1};
inline constexpr Field read_buffer_k{4400, 1};
inline constexpr Field h_displacement{4401, 1};
inline constexpr Field line_length{4402, 1};
inline constexpr Field max_markers{4403, 1};
inline constexpr Field print_cell_input{4404, 63};
inline constexpr Field print_cell_output{4467, 63};
inline constexpr Field print_cells{4530, 77};
inline constexpr Field print_choices{4607, 13};
inline constexpr Field print_numbers{4620, 12};
inline constexpr Field temp_drive{4632, 1};

inline constexpr std::size_t record_size = 4633;
inline constexpr std::size_t printer_part_size = 1443;
inline constexpr std::size_t printer_code_size = 31;
inline constexpr std::size_t macro_store_keys = 600;
inline constexpr int macro_slots = 10;
inline constexpr std::uint16_t macro_slot_empty = 0xFFFF;
}  // namespace dflt

// The three-byte end mark of every stored text image.
inline constexpr std::array<std::uint8_t, 3> end_mark{0x00, 0xFA, 0xCE};

class DefaultsRecord {
  public:
    // The values the program carries when it is delivered.
    static DefaultsRecord factory();

    std::span<std::uint8_t, dflt::record_size> bytes() { return image_; }
    std::span<const std::uint8_t, dflt::record_size> bytes() const { return image_; }
    std::span<std::uint8_t> field(dflt::Field f) { return {image_.data() + f.offset, f.size}; }
    std::span<const std::uint8_t> field(dflt::Field f) const {
        return {image_.data() + f.offset, f.size};
    }

    // Generic access: one byte or a 16-bit word at a byte index of a field, and
    // NUL-terminated text. An index outside the field reads 0 and writes nothing, so that no
    // field can reach into its neighbour.
    std::uint8_t byte(dflt::Field f, int index = 0) const;
    void set_byte(dflt::Field f, std::uint8_t v, int index = 0);
    std::uint16_t word(dflt::Field f, int index = 0) const;
    void set_word(dflt::Field f, std::uint16_t v, int index = 0);
    std::string text(dflt::Field f) const;                // up to the NUL (or the field's end)
    void set_text(dflt::Field f, std::string_view text);  // cut to size - 1, NUL-padded

    // Named fields (see dflt:: for the layout).
    std::string_view signature() const;
    std::uint8_t translate(std::uint8_t c) const { return byte(dflt::translate_table, c); }
    // Printer code k (1..12) as stored, "(0)" not yet expanded.
    std::string printer_code(int k) const;
    void set_printer_code(int k, std::string_view code);
    std::uint8_t code_attribute(int k) const { return byte(dflt::code_attributes, k - 1); }
    std::uint8_t prc_menu_width() const { return byte(dflt::prc_menu_size, 0); }
    std::uint8_t prc_menu_height() const { return byte(dflt::prc_menu_size, 1); }
    // The 12-character description of printer code k (1..12) inside the PrC menu text.
    std::string prc_description(int k) const;
    void set_prc_description(int k, std::string_view text);

    std::uint8_t page_text_lines() const { return byte(dflt::page_text_lines); }
    std::uint8_t page_lines() const { return byte(dflt::page_lines); }
    std::uint8_t header_lines() const { return byte(dflt::header_lines); }
    std::uint8_t footer_lines() const { return byte(dflt::footer_lines); }
    std::uint16_t header_bytes() const { return word(dflt::header_bytes); }
    std::uint16_t footer_bytes() const { return word(dflt::footer_bytes); }
    std::span<const std::uint8_t> header_text() const { return field(dflt::header_text); }
    std::span<const std::uint8_t> footer_text() const { return field(dflt::footer_text); }

    std::uint16_t screen_mode() const { return word(dflt::screen_mode); }
    // The screen-mode field as a display mode: 0 direct, 1 ANSI, 2 BIOS (any other value
    // direct).
    platform::DisplayMode display_mode() const;
    std::uint16_t screen_attr() const { return word(dflt::screen_attr); }
    std::uint16_t menu_attr() const { return word(dflt::menu_attr); }
    std::uint16_t field_attr() const { return word(dflt::field_attr); }
    std::uint16_t border_attr() const { return word(dflt::border_attr); }
    void set_screen_mode(std::uint16_t v) { set_word(dflt::screen_mode, v); }
    void set_display_mode(platform::DisplayMode mode);
    void set_screen_attr(std::uint16_t v) { set_word(dflt::screen_attr, v); }
    void set_menu_attr(std::uint16_t v) { set_word(dflt::menu_attr, v); }
    void set_field_attr(std::uint16_t v) { set_word(dflt::field_attr, v); }
    void set_border_attr(std::uint16_t v) { set_word(dflt::border_attr, v); }
    // Ruler byte of text column 1..256.
    std::uint8_t tab_ruler(int column) const { return byte(dflt::tab_ruler, column - 1); }

    std::uint8_t macro_menu_width() const { return byte(dflt::macro_menu_size, 0); }
    std::uint8_t macro_menu_height() const { return byte(dflt::macro_menu_size, 1); }
    // The 12-character mnemonic of saved macro n (1..10) inside the macro menu text.
    std::string macro_mnemonic(int n) const;
    void set_macro_mnemonic(int n, std::string_view text);
    // Directory entry of saved macro n (1..10): first key in the store and key count.
    std::uint16_t macro_offset(int n) const { return word(dflt::macro_directory, (n - 1) * 4); }
    std::uint16_t macro_length(int n) const { return word(dflt::macro_directory, (n - 1) * 4 + 2); }
    void set_macro_entry(int n, std::uint16_t offset, std::uint16_t length);
    // Key i (from 0) of the macro store; 0 (and nothing written) beyond it.
    std::uint16_t macro_key(std::size_t i) const { return word(dflt::macro_store, store_index(i)); }
    void set_macro_key(std::size_t i, std::uint16_t key) {
        set_word(dflt::macro_store, key, store_index(i));
    }
    // Number of keys of the store in use.
    std::uint16_t macro_bytes_used() const { return word(dflt::macro_bytes_used); }
    void set_macro_bytes_used(std::uint16_t v) { set_word(dflt::macro_bytes_used, v); }

    std::uint8_t cursor_on_entry() const { return byte(dflt::cursor_on_entry); }
    std::uint8_t insert_on() const { return byte(dflt::insert_on); }
    std::uint8_t word_wrap_on() const { return byte(dflt::word_wrap_on); }
    std::uint8_t sentence_spaces() const { return byte(dflt::sentence_spaces); }
    std::uint8_t alt_numpad_on() const { return byte(dflt::alt_numpad_on); }
    std::uint8_t enter_key_mode() const { return byte(dflt::enter_key_mode); }
    std::uint8_t confirm_same_name() const { return byte(dflt::confirm_same_name); }
    std::uint8_t backup_mode() const { return byte(dflt::backup_mode); }
    std::uint8_t numlock_override() const { return byte(dflt::numlock_override); }
    std::uint8_t fill_char() const { return byte(dflt::fill_char); }
    std::uint8_t date_format() const { return byte(dflt::date_format); }
    std::uint8_t time_format() const { return byte(dflt::time_format); }
    std::uint8_t box_char(int i) const { return byte(dflt::box_chars, i); }  // 0..8

    std::string db_path() const { return text(dflt::db_path); }
    std::string db_name() const { return text(dflt::db_name); }
    std::uint8_t db_import_flag(int field) const { return byte(dflt::db_import_flags, field); }
    std::string spell_path() const { return text(dflt::spell_path); }
    std::string program_path() const { return text(dflt::program_path); }
    std::string program_name() const { return text(dflt::program_name); }
    std::string defaults_path() const { return text(dflt::defaults_path); }
    std::string defaults_name() const { return text(dflt::defaults_name); }
    std::string help_path() const { return text(dflt::help_path); }

    std::uint8_t decimal_char() const { return byte(dflt::decimal_char); }
    std::uint8_t thousands_char() const { return byte(dflt::thousands_char); }
    std::uint8_t money_char() const { return byte(dflt::money_char); }
    std::uint8_t read_buffer_k() const { return byte(dflt::read_buffer_k); }
    std::uint8_t h_displacement() const { return byte(dflt::h_displacement); }
    std::uint8_t line_length() const { return byte(dflt::line_length); }
    std::uint8_t max_markers() const { return byte(dflt::max_markers); }
    void set_read_buffer_k(std::uint8_t v) { set_byte(dflt::read_buffer_k, v); }
    void set_line_length(std::uint8_t v) { set_byte(dflt::line_length, v); }
    void set_max_markers(std::uint8_t v) { set_byte(dflt::max_markers, v); }

    // Print options (panel cells, choices [0..12] and numbers [0..5]).
    std::string print_input_spec() const;
    std::string print_output_spec() const;
    std::uint8_t print_choice(int i) const { return byte(dflt::print_choices, i); }
    void set_print_choice(int i, std::uint8_t v) { set_byte(dflt::print_choices, v, i); }
    std::uint16_t print_number(int i) const { return word(dflt::print_numbers, i * 2); }
    void set_print_number(int i, std::uint16_t v) { set_word(dflt::print_numbers, v, i * 2); }
    std::uint8_t temp_drive() const { return byte(dflt::temp_drive); }

    friend bool operator==(const DefaultsRecord&, const DefaultsRecord&) = default;

  private:
    // The byte index of key i of the macro store, or -1 beyond it.
    static int store_index(std::size_t i) {
        return i < dflt::macro_store.size / 2 ? static_cast<int>(i * 2) : -1;
    }
    // The place in the image of `width` bytes at an index of a field, if they lie inside it.
    static std::optional<std::size_t> place(dflt::Field f, int index, std::size_t width);

    std::array<std::uint8_t, dflt::record_size> image_{};
};

// Where the descriptions and mnemonics sit inside the two menu texts.
namespace menu_layout {
inline constexpr int prc_width = 36;
inline constexpr int prc_height = 20;
inline constexpr int prc_first_description_row = 6;  // rows counted from 1
inline constexpr int prc_on_position = 3;            // row positions counted from 0
inline constexpr int prc_off_position = 21;
inline constexpr int macro_width = 28;
inline constexpr int macro_height = 17;
inline constexpr int macro_first_row = 4;  // row of slot 1, counted from 1
inline constexpr int macro_mnemonic_position = 7;
inline constexpr int description_size = 12;
}  // namespace menu_layout

}  // namespace kalmir
