// The chart panels: drawing a chart and its frame over the text window, the chart cursor,
// and the three panels built on them (fill character, line character, box definition).
#include "editor/blocks/chart_panel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/blocks/block_messages.h"
#include "editor/blocks/fill_character.h"
#include "editor/blocks/pc_chars.h"
#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

namespace key = platform::key;

std::uint8_t panel_attr(const Editor& ed) {
    return ed.screen.menu_attr;
}
std::uint8_t cursor_attr(const Editor& ed) {
    return derive_attribute(ed.screen.menu_attr, AttrCode::reversed_bright);
}

// A framed, blank rectangle of the screen (rows and columns inclusive).
void draw_panel_frame(Editor& ed, int top, int left, int bottom, int right) {
    // inner is the number of cells between the two side bars. For example, left 10 and right 20
    // give 9 cells, so each row covers columns 10 to 20 inclusive.
    const std::uint8_t attr = panel_attr(ed);
    const int inner = right - left - 1;
    const std::string horizontal(static_cast<std::size_t>(inner), static_cast<char>(pc_char("─")));
    put_text(ed, top, left, pc_chars("┌") + horizontal + pc_chars("┐"), attr);
    for (int r = top + 1; r < bottom; ++r)
        put_text(ed, r, left,
                 pc_chars("│") + std::string(static_cast<std::size_t>(inner), ' ') + pc_chars("│"),
                 attr);
    put_text(ed, bottom, left, pc_chars("└") + horizontal + pc_chars("┘"), attr);
}

// Finds the row from row_starts, then the offset within that row, doubled because the characters
// stand two apart. For example, with starts {0, 8, 24}, place 10 is row 1, offset 2, which is
// screen column first.col + 4.
ScreenPos place_of(const Chart& chart, std::size_t i) {
    const int r = chart.row_of(i);
    const auto col = static_cast<int>(i - chart.row_starts[static_cast<std::size_t>(r)]);
    return {chart.first.row + r, chart.first.col + 2 * col};
}

// The place under the cursor gets the reversed, bright form of the menu attribute.
void draw_place(Editor& ed, const Chart& chart, std::size_t i, bool under_cursor) {
    const ScreenPos p = place_of(chart, i);
    put_text(ed, p.row, p.col, std::string(1, chart.shown[i]),
             under_cursor ? cursor_attr(ed) : panel_attr(ed));
}

// The frame around a chart standing alone.
void frame_chart(Editor& ed, const Chart& chart) {
    // The frame sits one row above and one below the chart and two columns to the left. Its right
    // edge is at first.col + 2*widest, one cell past the last character of the widest row at
    // first.col + 2*(widest-1).
    draw_panel_frame(ed, chart.first.row - 1, chart.first.col - 2, chart.first.row + chart.rows(),
                     chart.first.col + 2 * chart.widest());
}

// A chart placed in the middle of the text window.
Chart centred(Chart chart) {
    // width counts the widest row at two cells a character plus the frame. first is moved inside
    // that frame.
    const int width = 2 * chart.widest() + 3;
    chart.first = {screen_row::first_text + (text_rows - chart.rows() - 2) / 2 + 1,
                   (platform::screen_cols - width) / 2 + 2};
    return chart;
}

// A panel leaves the picture of the text as it was and the function keys on the message line.
void close_panel(Editor& ed) {
    // Redraws the text window over the panel and puts the function-key line back in place of the
    // prompt.
    redraw_window(ed);
    show_function_key_line(ed);
}

}  // namespace

// Starts a new row every `columns` codes, so a count that does not divide evenly leaves a short
// last row. For example, 256 codes in 32 columns give 8 full rows.
Chart Chart::grid(std::span<const std::uint8_t> codes, std::string shown, int columns) {
    Chart chart{codes, std::move(shown), {}, {}};
    for (std::size_t i = 0; i < codes.size(); i += static_cast<std::size_t>(columns))
        chart.row_starts.push_back(i);
    return chart;
}

// Row starts are the running sums of the lengths. For example, 8, 16, 16, 12 give starts 0, 8, 24,
// 40.
Chart Chart::rows_of(std::span<const std::uint8_t> codes, std::string shown,
                     std::span<const int> lengths) {
    Chart chart{codes, std::move(shown), {}, {}};
    std::size_t start = 0;
    for (int n : lengths) {
        chart.row_starts.push_back(start);
        start += static_cast<std::size_t>(n);
    }
    return chart;
}

int Chart::row_of(std::size_t i) const {
    // upper_bound finds the first start greater than i, and the row before it is the one
    // containing i. For example, i = 8 with starts {0, 8, 24} lands on index 2, so the result is
    // row 1.
    const auto after = std::upper_bound(row_starts.begin(), row_starts.end(), i);
    return static_cast<int>(after - row_starts.begin()) - 1;
}

int Chart::row_length(int r) const {
    const auto at = static_cast<std::size_t>(r);
    // The last row ends at the end of codes, and every other row ends where the next row starts.
    const std::size_t end = at + 1 < row_starts.size() ? row_starts[at + 1] : codes.size();
    return static_cast<int>(end - row_starts[at]);
}

int Chart::widest() const {
    int most = 0;
    for (int r = 0; r < rows(); ++r)
        most = std::max(most, row_length(r));
    return most;
}

// Left and right wrap around within the row, and up and down wrap around between rows.
std::optional<std::size_t> chart_move(const Chart& chart, std::size_t at, platform::KeyCode key) {
    const int row = chart.row_of(at);
    const int length = chart.row_length(row);
    const auto start = [&chart](int r) { return chart.row_starts[static_cast<std::size_t>(r)]; };
    const int col = static_cast<int>(at - start(row));
    // The same column of another row, or that row's last place when it is shorter.
    const auto in_row = [&](int r) {
        // Clamping keeps the cursor inside a shorter row. For example, going down from column 14
        // of a 16-place row into a 12-place row lands on column 11.
        return start(r) + static_cast<std::size_t>(std::min(col, chart.row_length(r) - 1));
    };
    switch (key) {
        case key::left:
            // Adding length - 1 rather than subtracting 1 keeps the value non-negative before the
            // modulo, so column 0 wraps to the row's last place.
            return start(row) + static_cast<std::size_t>((col + length - 1) % length);
        case key::right:
            return start(row) + static_cast<std::size_t>((col + 1) % length);
        case key::up:
            return in_row((row + chart.rows() - 1) % chart.rows());
        case key::down:
            return in_row((row + 1) % chart.rows());
        case key::home:
            return start(row);
        case key::end:
            return start(row) + static_cast<std::size_t>(length - 1);
        default:
            return std::nullopt;
    }
}

std::optional<std::size_t> run_chart(
    Editor& ed, const Chart& chart, std::size_t at,
    const std::function<bool(platform::KeyCode, std::size_t)>& other_key) {
    // Every place is drawn once before the loop. After that only the two places the cursor leaves
    // and enters are redrawn.
    for (std::size_t i = 0; i < chart.codes.size(); ++i)
        draw_place(ed, chart, i, i == at);
    for (;;) {
        const ScreenPos p = place_of(chart, at);
        place_cursor(ed, p.row, ScreenColumn{p.col});
        present_screen(ed);
        const platform::KeyCode k = read_key(ed);
        if (k == key::esc) return std::nullopt;
        if (k == key::f10) return at;
        // Movement keys are handled before other_key sees them, so a callback never receives
        // arrows, Home or End.
        if (const auto to = chart_move(chart, at, k)) {
            draw_place(ed, chart, at, false);
            at = *to;
            draw_place(ed, chart, at, true);
            continue;
        }
        // An empty other_key ignores every other key, and a callback that returns false keeps the
        // chart running.
        if (other_key && other_key(k, at)) return std::nullopt;
    }
}

std::optional<std::uint8_t> choose_fill_character(Editor& ed) {
    // The code list is built once, row by row through the chart's rows and columns. The shown text
    // is rebuilt on each call.
    static const std::array<std::uint8_t, 256> codes = [] {
        std::array<std::uint8_t, 256> all{};
        std::size_t i = 0;
        for (int r = 0; r < character_chart_rows; ++r)
            for (int c = 0; c < character_chart_columns; ++c)
                all[i++] = character_chart_code(r, c);
        return all;
    }();
    std::string shown;
    for (std::uint8_t c : codes)
        shown += static_cast<char>(character_chart_shown(c));
    const Chart chart = centred(Chart::grid(codes, shown, character_chart_columns));
    frame_chart(ed, chart);
    show_message(ed, block_message::character_chart_prompt);
    // The cursor starts on the current fill character's place in the chart.
    const auto at = std::find(codes.begin(), codes.end(), ed.defaults.fill_char()) - codes.begin();
    const auto chosen = run_chart(ed, chart, static_cast<std::size_t>(at));
    close_panel(ed);
    if (!chosen) return std::nullopt;
    // The chosen code is passed through fill_character_from_chart rather than returned as it is.
    return fill_character_from_chart(codes[*chosen]);
}

namespace {

// The line chart as it is shown: the strokes with the crossings, the T-pieces, the corners,
// the blocks and signs, a row each.
struct LineChart {
    // The chosen characters in chart order: 4 + 4 + 16 + 16 + 12 = 52 codes, which match the four
    // row lengths.
    std::string codes;
    std::array<int, 4> lengths{8, 16, 16, 12};

    LineChart() {
        const auto all = line_chart_characters();
        const auto run = [&all](std::size_t from, std::size_t n) {
            return std::string(reinterpret_cast<const char*>(all.data()) + from, n);
        };
        // The first row joins positions 0–3 and 20–23, so the line characters must supply at least
        // 52 codes.
        codes = run(0, 4) + run(20, 4) + run(4, 16) + run(24, 16) + run(40, 12);
    }
    Chart chart(ScreenPos first = {}) const {
        // The span views this object's own string. Because the chart object is a function static,
        // the span stays valid for the rest of the program.
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(codes.data()), codes.size());
        Chart c = Chart::rows_of(bytes, codes, lengths);
        c.first = first;
        return c;
    }
};

const LineChart& line_chart() {
    static const LineChart chart;
    return chart;
}

}  // namespace

// The cursor starts on the first place on every call.
std::optional<std::uint8_t> choose_line_character(Editor& ed) {
    const Chart chart = centred(line_chart().chart());
    frame_chart(ed, chart);
    show_message(ed, block_message::line_chart_prompt);
    const auto chosen = run_chart(ed, chart);
    close_panel(ed);
    if (!chosen) return std::nullopt;
    return chart.codes[*chosen];
}

std::optional<int> alt_pad_digit(platform::KeyCode k) {
    const std::uint8_t scan = platform::scan_of(k), ch = platform::char_of(k);
    // A key with no scan code and a character from 1 to 9 gives that digit.
    if (scan == 0 && ch >= 1 && ch <= 9) return ch;  // Alt and the number pad
    const std::uint8_t alt_1_scan = platform::scan_of(key::alt_1);
    // This assumes the scan codes of Alt 1 to Alt 9 follow one another, so their offset from Alt 1
    // plus one gives the digit 1 to 9. No key ever gives 0.
    if (ch == 0 && scan >= alt_1_scan && scan < alt_1_scan + 9) return scan - alt_1_scan + 1;
    return std::nullopt;
}

namespace {

// The box definition panel's places: frame, picture of the number pad around the box,
// the line chart to its right, the instructions below.
struct BoxPanel {
    // Fixed screen rows and columns of the panel. The picture, the chart and the instructions are
    // all placed relative to top and left.
    static constexpr int top = 3, left = 8, bottom = 17, right = 68;
    static constexpr ScreenPos picture{top + 2, left + 4};
    static constexpr ScreenPos chart{top + 3, left + 24};
    static constexpr int instructions_row = top + 8;
};

// Lays the box out like the number pad: the corners at 7, 9, 1 and 3, the top and bottom edges at
// 8 and 2 (three cells wide), and the sides at 4 and 6, with the pad digits printed around them.
void draw_box_picture(Editor& ed, const BoxDefinition& box) {
    const std::uint8_t attr = panel_attr(ed);
    const auto ch = [&box](int digit, int count = 1) {
        return std::string(static_cast<std::size_t>(count), static_cast<char>(box.at(digit)));
    };
    const int r = BoxPanel::picture.row, c = BoxPanel::picture.col;
    put_text(ed, r, c, "7   8   9", attr);
    put_text(ed, r + 1, c, "  " + ch(7) + ch(8, 3) + ch(9) + "  ", attr);
    put_text(ed, r + 2, c, "4 " + ch(4) + "   " + ch(6) + " 6", attr);
    put_text(ed, r + 3, c, "  " + ch(1) + ch(2, 3) + ch(3) + "  ", attr);
    put_text(ed, r + 4, c, "1   2   3", attr);
}

}  // namespace

BoxDefinition edit_box_definition(Editor& ed, BoxDefinition box) {
    draw_panel_frame(ed, BoxPanel::top, BoxPanel::left, BoxPanel::bottom, BoxPanel::right);
    int row = BoxPanel::instructions_row;
    for (std::string_view line : block_message::box_panel_instructions)
        put_text(ed, row++, BoxPanel::left + 4, line, panel_attr(ed));
    draw_box_picture(ed, box);
    const Chart chart = line_chart().chart(BoxPanel::chart);
    // The callback always returns false, so an Alt digit never ends the panel. The digit takes the
    // character under the chart cursor, and the picture is redrawn to show it.
    run_chart(ed, chart, 0, [&](platform::KeyCode k, std::size_t at) {
        if (const auto digit = alt_pad_digit(k)) {
            choose_box_character(box, *digit, chart.codes[at]);
            draw_box_picture(ed, box);
        }
        return false;
    });
    close_panel(ed);
    return box;
}

}  // namespace kalmir
