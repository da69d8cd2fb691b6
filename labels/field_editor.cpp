/*
 * Edits one line of text: FieldBuffer keeps the text space-padded to the field width with a cursor
 * clamped inside it, and enter_field redraws it and waits for a key on each turn. Exit keys, or
 * typed exit characters, end the loop with the trimmed text. Movement and editing keys act on the
 * buffer. Any other key is typed only when it is a character in the allowed ranges, overtyping or,
 * after Ins, inserting.
 */
#include "labels/field_editor.h"

#include <algorithm>

namespace marquet {
namespace {

bool in_ranges(std::span<const CharRange> ranges, std::uint8_t ch) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [ch](const CharRange& r) { return ch >= r.first && ch <= r.last; });
}

bool is_exit(std::span<const KeyCode> keys, KeyCode code) {
    return std::find(keys.begin(), keys.end(), code) != keys.end();
}

// Keys whose low byte is not a typed character: the program's own codes and the keys
// that carry a control character of their own.
bool is_character_key(KeyCode code) {
    if (char_of(code) == 0) return false;
    // These keys carry a character, but it stands for a control key, so they are never typed into
    // the field or matched against exit characters.
    switch (code) {
        case key::ctrl_c:
        case key::ctrl_break:
        case key::enter:
        case key::esc:
            return false;
        default:
            return true;
    }
}

// The field's text and cursor, with the editing operations of the keys.
class FieldBuffer {
  public:
    // The text is always exactly width characters: a longer initial text is cut, and a shorter one
    // is padded with spaces.
    FieldBuffer(std::string_view initial, int width)
        : text_(static_cast<std::size_t>(width), ' '), width_(width) {
        std::copy_n(initial.begin(), std::min<std::size_t>(initial.size(), text_.size()),
                    text_.begin());
    }

    const std::string& text() const { return text_; }
    int cursor() const { return pos_; }

    // At the last position the character is replaced and the cursor stays put, because move_to
    // clamps it to width - 1.
    void overtype(char ch) {
        text_[at(pos_)] = ch;
        move_to(pos_ + 1);
    }
    bool insert(char ch) {
        // Insertion drops the final character to make room, so it is refused while that character
        // is not a space; text is never pushed off the end.
        if (text_.back() != ' ') return false;
        text_.pop_back();
        text_.insert(at(pos_), 1, ch);
        move_to(pos_ + 1);
        return true;
    }
    void move_to(int pos) { pos_ = std::clamp(pos, 0, width_ - 1); }
    // Moves just past the last non-blank character, or to 0 for an all-blank field; in a full
    // field the clamp keeps it on the last position.
    void end() {
        auto last = text_.find_last_not_of(' ');
        move_to(last == std::string::npos ? 0 : static_cast<int>(last) + 1);
    }
    // Skips the rest of the current word and the spaces after it; if no word follows before the
    // end, the cursor stays where it is.
    void next_word() {
        int p = pos_;
        while (p < width_ && text_[at(p)] != ' ')
            ++p;
        while (p < width_ && text_[at(p)] == ' ')
            ++p;
        if (p < width_) pos_ = p;
    }
    void previous_word() {
        int p = pos_;
        while (p > 0 && text_[at(p - 1)] == ' ')
            --p;
        while (p > 0 && text_[at(p - 1)] != ' ')
            --p;
        pos_ = p;
    }
    void backspace() {
        if (pos_ == 0) return;
        --pos_;
        delete_here();
    }
    void delete_here() {
        text_.erase(at(pos_), 1);
        text_.push_back(' ');
    }
    void blank_to_end() { std::fill(text_.begin() + pos_, text_.end(), ' '); }

  private:
    std::size_t at(int pos) const { return static_cast<std::size_t>(pos); }

    std::string text_;
    int width_;
    int pos_ = 0;
};

}  // namespace

int enter_field(Ui& ui, const FieldLayout& layout, std::string_view initial, std::string& result) {
    // A width below 1 is treated as 1, so the buffer always has a position for the cursor.
    int width = std::max(layout.width, 1);
    FieldBuffer field(initial, width);
    bool inserting = false;
    ui.screen.normal_cursor();
    for (;;) {
        ui.screen.put_text(field.text(), layout.row, layout.col, layout.attr);
        ui.screen.set_cursor(layout.row, layout.col + field.cursor());
        KeyCode code = ui.keys.wait();
        std::uint8_t ch = char_of(code);
        // Only real character keys are looked up among the exit characters, so Enter or Esc cannot
        // end editing by this path.
        bool exit_char = is_character_key(code) &&
                         layout.exit_chars.find(static_cast<char>(ch)) != std::string_view::npos;
        if (is_exit(layout.exit_keys, code) || exit_char) {
            if (inserting) ui.screen.normal_cursor();
            result = field.text();
            // For an all-blank field npos + 1 wraps to 0, and the result is left empty.
            result.erase(result.find_last_not_of(' ') + 1);
            return code == 0 ? -1 : code;
        }
        switch (code) {
            case key::right:
                field.move_to(field.cursor() + 1);
                continue;
            case key::left:
                field.move_to(field.cursor() - 1);
                continue;
            case key::home:
                field.move_to(0);
                continue;
            case key::end:
                field.end();
                continue;
            case key::ctrl_right:
                field.next_word();
                continue;
            case key::ctrl_left:
                field.previous_word();
                continue;
            case key::tab:
                field.move_to(field.cursor() + 5);
                continue;
            case key::shift_tab:
                field.move_to(field.cursor() - 5);
                continue;
            case key::backspace:
                field.backspace();
                continue;
            case key::del:
                field.delete_here();
                continue;
            case key::f6:
                field.blank_to_end();
                continue;
            case key::ins:
                inserting = !inserting;
                if (inserting)
                    ui.screen.insert_cursor();
                else
                    ui.screen.normal_cursor();
                continue;
            default:
                break;
        }
        // A key that reaches this point is neither an exit nor an editing key; it beeps unless it
        // is a character within the allowed ranges.
        if (!is_character_key(code) || !in_ranges(layout.allowed, ch)) {
            ui.screen.beep();
            continue;
        }
        if (!inserting)
            field.overtype(static_cast<char>(ch));
        else if (!field.insert(static_cast<char>(ch)))
            ui.screen.beep();
    }
}

}  // namespace marquet
