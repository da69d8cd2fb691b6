/*
 * Builds every help screen once into one byte image of panels: the topic list first, then one
 * screen per topic, each covering rows 1..21 of columns 1..78, then help_image_end. The index of
 * where each screen starts is filled lazily by walking that image. help_screen hands out the span
 * from a screen's start, which draw_panel reads up to that screen's closing empty entry.
 * show_help_screens then loops on keys: on the list a letter opens its topic, on a topic F1 goes
 * back to the list, and Esc leaves and redraws the editing screen.
 */
#include "editor/keys/help_screens.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/keys/help_topics.h"
#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

constexpr int first_row = 1, last_row = 21, left_col = 1, width = 78;

// One screen: every row of the text window, padded to its width, so that the panel covers
// the window completely.
class ScreenBuilder {
  public:
    void put(int row, std::string_view text, AttrCode code = AttrCode::plain) {
        rows_[static_cast<std::size_t>(row - first_row)] = {std::string(text), code};
    }
    void centre(int row, std::string_view text, AttrCode code) {
        // The spare width is split in half to centre the text; a 38-character title gets (78 - 38)
        // / 2 = 20 blanks. Text of 78 characters or more gets no padding and is cut when the
        // screen is appended.
        int pad = std::max(0, (width - static_cast<int>(text.size())) / 2);
        put(row, std::string(static_cast<std::size_t>(pad), ' ') + std::string(text), code);
    }
    void append_to(std::vector<std::uint8_t>& image) const {
        PanelBuilder panel;
        for (int r = first_row; r <= last_row; ++r) {
            const auto& row = rows_[static_cast<std::size_t>(r - first_row)];
            // Each row is cut or padded to exactly 78 characters. Rows that were never put have
            // empty text, so they come out as blank rows that still overwrite the window.
            std::string text = row.text.substr(0, width);
            text.resize(width, ' ');
            panel.add(left_col, r, row.code, text);
        }
        auto bytes = panel.bytes();
        image.insert(image.end(), bytes.begin(), bytes.end());
    }

  private:
    struct Row {
        std::string text;
        AttrCode code = AttrCode::plain;
    };
    std::array<Row, last_row - first_row + 1> rows_;
};

std::vector<std::uint8_t> make_image() {
    std::vector<std::uint8_t> image;
    auto topics = help_topics();
    {
        ScreenBuilder list;
        list.centre(2, help_list_title, AttrCode::bright);
        // Topic titles fill one row each from row 4, and the exit line leaves one blank row after
        // the last title. With 14 topics, the titles fill rows 4..17 and the exit line goes on row
        // 19.
        int row = 4;
        for (const auto& t : topics)
            list.put(row++, "          " + std::string(t.title));
        list.centre(row + 1, help_list_exit, AttrCode::bright);
        list.append_to(image);
    }
    for (const auto& t : topics) {
        ScreenBuilder screen;
        screen.centre(1, t.title.substr(4), AttrCode::bright);  // without the "a - "
        // Body lines start at row 3. The 17 body lines of a topic fill rows 3..19, which leaves
        // row 21 for the return line.
        int row = 3;
        for (auto line : t.body)
            screen.put(row++, "  " + std::string(line));
        screen.centre(last_row, help_topic_return, AttrCode::bright);
        screen.append_to(image);
    }
    image.push_back(help_image_end);
    return image;
}

struct HelpIndex {
    // The image is built on the first call of help_index, through its function-local static.
    // starts stays empty until build_help_index walks the image.
    std::vector<std::uint8_t> image = make_image();
    std::vector<std::size_t> starts;
};

HelpIndex& help_index() {
    static HelpIndex index;
    return index;
}

// Walks the stored screens: each entry is column, row, code, text and a NUL; a 0 where an
// entry would start ends a screen; 0xEA there ends them all.
std::vector<std::size_t> index_screens(std::span<const std::uint8_t> image) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    while (at < image.size() && image[at] != help_image_end) {
        starts.push_back(at);
        while (at < image.size() && image[at] != 0) {
            at += 3;
            while (at < image.size() && image[at] != 0)
                ++at;
            ++at;
        }
        ++at;  // the empty entry closing the screen
    }
    return starts;
}

void draw_screen(Editor& ed, int index) {
    draw_panel(ed, help_screen(index), ed.screen.menu_attr);
    present_screen(ed);
}

int topic_of_key(platform::KeyCode key) {
    if (is_special_key(key)) return 0;
    int c = platform::char_of(key);
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    // Letters match without regard to case, and a..n map to 1..14; for example 'C' becomes 'c' and
    // gives 3. Any other key gives 0, which the caller treats as no topic.
    if (c < 'a' || c >= 'a' + help_topic_count) return 0;
    return c - 'a' + 1;
}

}  // namespace

std::span<const std::uint8_t> help_image() {
    return help_index().image;
}

void build_help_index() {
    auto& index = help_index();
    if (index.starts.empty()) index.starts = index_screens(index.image);
}

int help_screen_count() {
    build_help_index();
    return static_cast<int>(help_index().starts.size());
}

std::span<const std::uint8_t> help_screen(int index) {
    build_help_index();
    auto& h = help_index();
    // An index out of range gives an empty span instead of a screen.
    if (index < 0 || index >= static_cast<int>(h.starts.size())) return {};
    return std::span(h.image).subspan(h.starts[static_cast<std::size_t>(index)]);
}

void show_help_screens(Editor& ed) {
    hide_cursor(ed);
    int shown = 0;
    draw_screen(ed, shown);
    for (;;) {
        platform::KeyCode key = read_key(ed);
        if (key == key::esc) break;
        // Letters act only on the list. On a topic screen, the only keys that do anything are F1
        // and Esc.
        if (shown == 0) {
            if (int topic = topic_of_key(key)) draw_screen(ed, shown = topic);
        } else if (key == key::f1) {
            draw_screen(ed, shown = 0);
        }
    }
    // The panels covered the text window and the function key line, so both are drawn again before
    // the cursor returns.
    redraw_window(ed);
    show_function_key_line(ed);
    show_cursor(ed);
}

}  // namespace kalmir
