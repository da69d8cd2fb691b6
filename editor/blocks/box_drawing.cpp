#include "editor/blocks/box_drawing.h"

#include "editor/blocks/line_junctions.h"

namespace kalmir {
namespace {

// The cells of a rectangle as the drawing sees them: every change goes through here, so that
// special lines and columns past the text are left alone and text lengths stay right.
class Canvas {
  public:
    Canvas(LineArea& lines, const BlockRect& rect)
        : lines_(lines), rect_(rect), cols_(columns_of(rect, lines.geometry())) {}

    int top() const { return 0; }
    int bottom() const { return static_cast<int>(rect_.lines) - 1; }
    int left() const { return column_number(rect_.left); }
    int right() const { return column_number(rect_.right()); }

    // Changes the cell at (row from the rectangle's top, text column) through `f`.
    template <class F>
    void change(int row, int column, F f) {
        if (column < cols_.from || column > cols_.to) return;
        RecordView line = lines_[rect_.line(static_cast<std::size_t>(row))];
        if (line.is_special()) return;
        char_at(line, column) = f(char_at(line, column));
    }
    void put(int row, int column, std::uint8_t c) {
        change(row, column, [c](std::uint8_t) { return c; });
    }
    ~Canvas() {
        for (std::size_t i = 0; i < rect_.lines; ++i) {
            RecordView line = lines_[rect_.line(i)];
            if (!line.is_special()) recompute_text_length(line);
        }
    }

  private:
    LineArea& lines_;
    BlockRect rect_;
    ColumnRange cols_;
};

LinePlace place_along(int i, int first, int last) {
    if (i == first) return LinePlace::first;
    if (i == last) return LinePlace::last;
    return LinePlace::between;
}

// The direction of a line rectangle: along the row when it is wider than one column.
Stroke line_direction(const BlockRect& rect) {
    return rect.width > 1 ? Stroke::horizontal : Stroke::vertical;
}

// Calls f(row, column, place) for every cell of a line rectangle, in drawing order.
template <class F>
void along_line(const Canvas& canvas, Stroke direction, F f) {
    if (direction == Stroke::horizontal) {
        for (int c = canvas.left(); c <= canvas.right(); ++c)
            f(canvas.top(), c, place_along(c, canvas.left(), canvas.right()));
    } else {
        for (int r = canvas.top(); r <= canvas.bottom(); ++r)
            f(r, canvas.left(), place_along(r, canvas.top(), canvas.bottom()));
    }
}

// The edges of a box between its corners: top and bottom rows, left and right columns.
template <class F>
void box_edges(const Canvas& canvas, F f) {
    for (int c = canvas.left() + 1; c < canvas.right(); ++c) {
        f(canvas.top(), c, Stroke::horizontal, 8);
        f(canvas.bottom(), c, Stroke::horizontal, 2);
    }
    for (int r = canvas.top() + 1; r < canvas.bottom(); ++r) {
        f(r, canvas.left(), Stroke::vertical, 4);
        f(r, canvas.right(), Stroke::vertical, 6);
    }
}

}  // namespace

bool is_box(const BlockRect& rect) {
    return rect.width >= 2 && rect.lines >= 2;
}

void draw_box(LineArea& lines, const BlockRect& rect, const BoxDefinition& box) {
    Canvas canvas(lines, rect);
    canvas.put(canvas.top(), canvas.left(), box.at(7));
    canvas.put(canvas.top(), canvas.right(), box.at(9));
    canvas.put(canvas.bottom(), canvas.left(), box.at(1));
    canvas.put(canvas.bottom(), canvas.right(), box.at(3));
    box_edges(canvas, [&](int row, int column, Stroke direction, int digit) {
        canvas.change(row, column, [&](std::uint8_t existing) {
            return joined_character(direction, box.at(digit), existing, LinePlace::between);
        });
    });
}

void draw_line(LineArea& lines, const BlockRect& rect, std::uint8_t line_char) {
    Canvas canvas(lines, rect);
    const Stroke direction = line_direction(rect);
    along_line(canvas, direction, [&](int row, int column, LinePlace place) {
        canvas.change(row, column, [&](std::uint8_t existing) {
            return joined_character(direction, line_char, existing, place);
        });
    });
}

void erase_drawing(LineArea& lines, const BlockRect& rect) {
    Canvas canvas(lines, rect);
    const auto erase = [&](int row, int column, Stroke direction) {
        canvas.change(row, column,
                      [&](std::uint8_t existing) { return erased_character(direction, existing); });
    };
    if (!is_box(rect)) {
        const Stroke direction = line_direction(rect);
        along_line(canvas, direction,
                   [&](int row, int column, LinePlace) { erase(row, column, direction); });
        return;
    }
    for (int row : {canvas.top(), canvas.bottom()})
        for (int column : {canvas.left(), canvas.right()})
            canvas.put(row, column, ' ');
    box_edges(canvas,
              [&](int row, int column, Stroke direction, int) { erase(row, column, direction); });
}

void fill_block(LineArea& lines, const BlockRect& rect, std::uint8_t fill) {
    Canvas canvas(lines, rect);
    for (int r = canvas.top(); r <= canvas.bottom(); ++r)
        for (int c = canvas.left(); c <= canvas.right(); ++c)
            canvas.put(r, c, fill);
}

}  // namespace kalmir
