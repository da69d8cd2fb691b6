/*
 * Builds and edits single line records through RecordView: blank records, special lines with a
 * drawn picture, text length and markers. make_special keeps a User-Page line's page reference
 * across make_blank, then draw_special_picture writes the rule and the centred name into the text
 * field; erase_columns and add_marker keep the marker slots packed from slot 0.
 */
#include "editor/text/line_record.h"

#include <algorithm>
#include <array>

namespace kalmir {

std::string_view special_line_name(SpecialLineType type) {
    static constexpr std::array<std::string_view, special_line_type_count> names = {
        "",
        "Start",
        "End",
        "Auto-Page",
        "User-Page +0  ",
        "Begin NO Reformat",
        "End NO Reformat",
        "Begin Header Def.",
        "End Header Def.",
        "Begin Footer Def.",
        "End Footer Def.",
        "Paragraph Marker",
        "Bgn Mail Merge Def.",
        "End Mail Merge Def.",
        "Begin No Print Def.",
        "End No Print Def.",
    };
    auto i = static_cast<std::size_t>(type);
    // A type byte outside the table yields an empty name instead of reading past the array.
    return i < names.size() ? names[i] : std::string_view{};
}

void make_blank(RecordView r) {
    auto b = r.bytes();
    const auto& g = r.geometry();
    std::fill(b.begin(), b.begin() + g.header_size, std::uint8_t{0});
    std::fill(b.begin() + g.header_size, b.end() - 2, std::uint8_t{' '});
    b[b.size() - 2] = '\r';
    b[b.size() - 1] = '\n';
}

std::string user_page_reference(ConstRecordView r) {
    std::string ref = r.page_kind() == page_absolute ? "" : "+";
    ref += std::to_string(r.page_number());
    // Pads or cuts the reference to exactly four characters: relative page 3 becomes "+3  ".
    ref.resize(4, ' ');
    return ref;
}

void draw_special_picture(RecordView r) {
    auto type = r.type();
    auto b = r.bytes();
    const auto& g = r.geometry();
    std::fill(b.begin() + g.header_size, b.end() - 2, std::uint8_t{' '});
    // Example: Start and End use a run of 20, giving a corner at column 1, dashes in columns 2 to
    // 21 and a corner at column 22.
    const int run = (type == SpecialLineType::start || type == SpecialLineType::end) ? 20 : 76;
    const TextColumn first_col{1};
    const TextColumn last_col = first_col + run + 1;
    r.at(first_col) = 0xC3;
    for (TextColumn c = first_col + 1; c < last_col; ++c)
        r.at(c) = 0xC4;
    r.at(last_col) = 0xB4;
    std::string name(special_line_name(type));
    if (type == SpecialLineType::user_page) name = "User-Page " + user_page_reference(r);
    // The name, with a blank on each side, is centred over the run.
    std::string shown = " " + name + " ";
    // Example: Auto-Page (9 characters) over a run of 76 starts at column 1 + 33 = 34, where its
    // leading blank goes.
    TextColumn c = first_col + (run - static_cast<int>(name.size())) / 2;
    for (char ch : shown) {
        r.at(c) = static_cast<std::uint8_t>(ch);
        ++c;
    }
}

void make_special(RecordView r, SpecialLineType type) {
    // The kind and number are read before make_blank zeroes the header, so an existing User-Page
    // reference survives.
    auto kind = r.page_kind();
    auto number = r.page_number();
    make_blank(r);
    r.set_type(type);
    if (type == SpecialLineType::user_page) {
        // a new User-Page line refers to the next page (+0) until the user sets it
        if (kind == 0)
            r.set_page(page_relative, 0);
        else
            r.set_page(kind, number);
    }
    draw_special_picture(r);
}

void recompute_text_length(RecordView r) {
    auto t = r.text();
    int n = static_cast<int>(t.size());
    while (n > 0 && t[static_cast<std::size_t>(n - 1)] == ' ')
        --n;
    r.set_text_length(n);
}

void erase_columns(RecordView r, TextColumn from, TextColumn to) {
    if (r.is_special()) return;  // special lines keep their picture
    from = std::max(from, TextColumn{1});
    to = std::min(to, r.geometry().last_column());
    for (TextColumn c = from; c <= to; ++c)
        r.at(c) = ' ';
    // Markers inside the range are dropped and the rest shift down to the lowest slots, keeping
    // their order.
    int kept = 0;
    for (int k = 0; k < r.marker_count(); ++k) {
        auto m = r.marker(k);
        if (m.text_column() >= from && m.text_column() <= to) continue;
        r.set_marker(kept++, m);
    }
    r.set_marker_count(kept);
    recompute_text_length(r);
}

bool add_marker(RecordView r, PrinterMarker m) {
    int n = r.marker_count();
    if (n >= r.geometry().markers_per_line) return false;
    r.set_marker(n, m);
    r.set_marker_count(n + 1);
    return true;
}

}  // namespace kalmir
