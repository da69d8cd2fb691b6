// The one-line field editor.
#include "editor/keys/field_editor.h"

#include <algorithm>
#include <optional>
#include <string>

#include "editor/keys/keyboard.h"
#include "editor/screen/screen.h"
#include "editor/screen/screen_output.h"
#include "editor/state/editor.h"

namespace kalmir {
namespace {

// Shows the pending screen changes before blocking for a key, so each draw made between keys is
// visible while the field waits.
platform::KeyCode next_key(Editor& ed) {
    present_screen(ed);
    return read_key(ed);
}

// A key that types a character into a field: a printable character, or any character
// entered on the Alt number pad (scan 0) except the bytes that carry line ends and markers.
bool typed_character(platform::KeyCode k) {
    const std::uint8_t ch = platform::char_of(k);
    if (ch == 0 || is_special_key(k)) return false;
    if (platform::scan_of(k) == 0) return !is_reserved_character(ch);
    // Keys that carry a scan code must give a printable byte: 0x20 and up, except 0x7F.
    return ch >= 0x20 && ch != 0x7F;
}

// Edits a copy of the text in buf_, padded with blanks to exactly width_ characters, so every
// position 0..width_-1 exists. pos_ is the cursor's index in buf_ and offset_ is the first index
// shown. run draws, then passes each key to handle until a key ends the field. finish then writes
// buf_ back to the caller's string.
class FieldEditor {
  public:
    FieldEditor(Editor& ed, const FieldLayout& layout, std::string& text)
        : ed_(ed), layout_(layout), text_(text), initial_(text) {
        // A width of zero or less counts as 1, so buf_ and the cursor range are never empty. For
        // example, text "abc" in a width of 5 becomes "abc  ", and longer text is cut at the
        // width.
        width_ = std::max(layout.width, 1);
        buf_ = text.substr(0, static_cast<std::size_t>(width_));
        buf_.resize(static_cast<std::size_t>(width_), ' ');
        // With layout.visible at 0, the field shows up to screen column 79. At col 1 and width 59
        // that gives min(59, 78) = 59; at col 30 it gives 49.
        visible_ = layout.visible > 0 ? layout.visible : std::min(width_, 79 - layout.col);
        visible_ = std::clamp(visible_, 1, width_);
        // In ruler mode the field starts scrolled like the current file's window, so the ruler
        // positions line up with text columns. With no file open it starts at 0.
        if (ruler()) offset_ = ed.files.empty() ? 0 : ed.cur().hscroll;
        pos_ = std::clamp(layout.start_pos, 0, width_ - 1);
        step_ = std::clamp<int>(ed.defaults.h_displacement(), 1, 70);
    }

    FieldOutcome run() {
        if (layout_.mode == FieldMode::read_only)
            hide_cursor(ed_);
        else
            cursor_normal(ed_);
        draw();
        for (;;) {
            const platform::KeyCode k = next_key(ed_);
            // handle returns a result only for keys that end the field. Any other key has already
            // moved the cursor or edited buf_, and the loop redraws.
            if (auto done = handle(k)) {
                finish(*done);
                return {*done, k, pos_};
            }
            draw();
        }
    }

  private:
    bool ruler() const { return layout_.mode == FieldMode::ruler; }
    bool panel() const {
        return layout_.mode == FieldMode::panel || layout_.mode == FieldMode::read_only;
    }
    bool changeable() const { return layout_.mode != FieldMode::read_only; }
    std::size_t at(int i) const { return static_cast<std::size_t>(i); }
    int last_non_blank() const {
        auto p = buf_.find_last_not_of(' ');
        return p == std::string::npos ? -1 : static_cast<int>(p);
    }

    std::optional<FieldResult> handle(platform::KeyCode k) {
        switch (k) {
            case key::f10:
                return FieldResult::accepted;
            case key::enter:
                // In panel and read-only modes, Enter moves on to the next field. Only F10 accepts
                // there.
                return panel() ? FieldResult::next : FieldResult::accepted;
            case key::esc:
                return FieldResult::escape;
            case key::tab:
                if (panel()) return FieldResult::next;
                // Tab moves 10 positions but stops at the last position instead of wrapping.
                pos_ = std::min(pos_ + 10, width_ - 1);
                return {};
            case key::shift_tab:
                if (panel()) return FieldResult::previous;
                pos_ = std::max(pos_ - 10, 0);
                return {};
            case key::right:
                pos_ = std::min(pos_ + 1, width_ - 1);
                return {};
            case key::left:
                pos_ = std::max(pos_ - 1, 0);
                return {};
            case key::home:
                pos_ = 0;
                return {};
            case key::end:
                // End goes one past the last non-blank character. It never goes past width_ - 1,
                // so in a full field the cursor sits on the last character.
                pos_ = std::min(last_non_blank() + 1, width_ - 1);
                return {};
            case key::ctrl_right:
                word_right();
                return {};
            case key::ctrl_left:
                word_left();
                return {};
            case key::ins:
                if (!changeable()) return {};
                insert_ = !insert_;
                insert_ ? cursor_insert(ed_) : cursor_normal(ed_);
                return {};
            default:
                break;
        }
        // In read-only mode the editing keys fall through unhandled. On the command line, any key
        // left over ends the field with other_key for the caller to run; elsewhere it is ignored.
        if (changeable() && edit(k)) return {};
        if (layout_.command_line) return FieldResult::other_key;
        return {};
    }

    // The keys that change the text; false when k is none of them.
    bool edit(platform::KeyCode k) {
        switch (k) {
            case key::backspace:
                // Backspace at position 0 changes nothing but still counts as handled.
                if (pos_ > 0) {
                    --pos_;
                    remove_at(pos_);
                }
                return true;
            case key::del:
                remove_at(pos_);
                return true;
            case key::f6:
            case key::alt_e:
                std::fill(buf_.begin() + pos_, buf_.end(), ' ');
                return true;
            case key::f5:
                std::fill(buf_.begin(), buf_.end(), ' ');
                pos_ = 0;
                return true;
            default:
                break;
        }
        if (!typed_character(k)) return false;
        const char ch = static_cast<char>(platform::char_of(k));
        if (insert_) {
            // Insert mode drops the last blank to make room, so the text keeps width_ characters.
            // When the last character is not blank, inserting would push text off the end, so the
            // key is refused with a beep. For example, width 3 "ab " with x typed at 0 gives
            // "xab".
            if (buf_.back() != ' ') {
                ed_.sys.console.beep();
                return true;
            }
            buf_.pop_back();
            buf_.insert(at(pos_), 1, ch);
        } else {
            buf_[at(pos_)] = ch;
        }
        // The cursor stops on the last position, so typing there keeps overwriting that character.
        pos_ = std::min(pos_ + 1, width_ - 1);
        return true;
    }

    void remove_at(int p) {
        // The erase shifts the rest of the field left, and the blank pushed at the end keeps buf_
        // at width_ characters.
        buf_.erase(at(p), 1);
        buf_.push_back(' ');
    }

    void word_right() {
        // Skips the rest of the current word, then the blanks after it. When only blanks follow,
        // the cursor stays where it is.
        int p = pos_;
        while (p < width_ && buf_[at(p)] != ' ')
            ++p;
        while (p < width_ && buf_[at(p)] == ' ')
            ++p;
        if (p < width_) pos_ = p;
    }

    void word_left() {
        // Skips blanks to the left, then the word before them, landing on that word's first
        // character or on 0.
        int p = pos_;
        while (p > 0 && buf_[at(p - 1)] == ' ')
            --p;
        while (p > 0 && buf_[at(p - 1)] != ' ')
            --p;
        pos_ = p;
    }

    // Keeps the cursor inside the shown part, moving it in steps of the displacement; in
    // ruler mode the text window moves with it.
    void follow_cursor() {
        int offset = offset_;
        // Scrolling left first snaps the offset down to a multiple of step_, then moves whole
        // steps. With step 10, offset 25 and pos 3, the offset goes 25 → 20 → 10 → 0.
        while (pos_ < offset)
            offset = offset % step_ ? offset - offset % step_ : offset - step_;
        offset = std::max(offset, 0);
        while (pos_ >= offset + visible_)
            offset += step_;
        // The cap keeps the shown part inside buf_. With width 59, visible 40, step 10 and pos 45,
        // the offset goes 0 → 10, and the cap of 19 leaves it at 10.
        offset = std::min(offset, width_ - visible_);
        if (offset == offset_) return;
        offset_ = offset;
        // The file's hscroll follows the field, and the window and ruler are drawn again so the
        // ruler stays in line with the text.
        if (ruler() && !ed_.files.empty()) {
            ed_.cur().hscroll = offset;
            redraw_window(ed_);
            draw_ruler(ed_, ed_.screen.ruler_with_stops);
        }
    }

    void draw() {
        follow_cursor();
        put_text(ed_, layout_.row, layout_.col,
                 std::string_view(buf_).substr(at(offset_), at(visible_)), ed_.screen.field_attr);
        const int screen_col = layout_.col + pos_ - offset_;
        if (ruler()) mark_ruler_cursor(ed_, ScreenColumn{screen_col});
        place_cursor(ed_, layout_.row, ScreenColumn{screen_col});
    }

    void finish(FieldResult result) {
        if (result == FieldResult::escape && !layout_.command_line) {
            // Outside the command line, Esc puts the initial text back and redraws the field, so
            // the restored text shows before returning. On the command line, Esc keeps what was
            // typed.
            buf_ = initial_.substr(0, at(width_));
            buf_.resize(at(width_), ' ');
            draw();
        }
        const int last = last_non_blank();
        // Only trailing blanks are dropped; leading and inner blanks stay. A field of all blanks
        // gives empty text.
        text_ = buf_.substr(0, at(last + 1));
        if (layout_.mode == FieldMode::read_only) show_cursor(ed_);
        cursor_from_insert_toggle(ed_);
    }

    Editor& ed_;
    const FieldLayout& layout_;
    std::string& text_;
    const std::string initial_;
    std::string buf_;
    int width_ = 1;
    int visible_ = 1;
    int offset_ = 0;
    int pos_ = 0;
    int step_ = 3;
    // Each field starts in overtype, whatever mode the text editing is in; Ins toggles it only for
    // this field.
    bool insert_ = false;
};

}  // namespace

FieldOutcome edit_field(Editor& ed, const FieldLayout& layout, std::string& text) {
    return FieldEditor(ed, layout, text).run();
}

}  // namespace kalmir
