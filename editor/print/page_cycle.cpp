// The page cycle of PrintJob: header area, text area, footer area, over and over. Every
// function here is one step (or part of one).
#include <algorithm>

#include "editor/print/print_document.h"
#include "editor/print/print_job.h"
#include "editor/print/print_messages.h"
#include "editor/text/stream_form.h"

namespace kalmir {
namespace {

using stream_form::is_marker_code;
using stream_form::marker_prefix;
constexpr int form_feed = stream_form::ff;
constexpr int line_feed = stream_form::lf;
constexpr std::uint8_t space = ' ';
// The most plain text characters printed in one step.
constexpr std::size_t longest_run = 256;

// Bytes printed as they are, one after the other: not line ends, page or marker bytes.
constexpr bool plain_byte(std::uint8_t b) {
    return b != stream_form::cr && b != stream_form::lf && b != stream_form::ff &&
           b != stream_form::marker_prefix;
}

}  // namespace

void PrintJob::set_pending(const PageLine& line) {
    switch (line.kind) {
        case PageLine::Kind::plain:
            break;
        case PageLine::Kind::number:
            pending_page_ = line.value;
            break;
        case PageLine::Kind::adjustment:
            pending_page_ = static_cast<std::uint16_t>(page_number_ + 1 + line.value);
            break;
    }
}

void PrintJob::adopt(const Definition& d) {
    std::optional<HeaderText> text;
    if (!d.too_long) text = pack_definition(d.lines);
    if (!text) {
        // the old text stays in force
        ui_.show(print_message::definition_too_large, true);
        return;
    }
    (d.footer ? footer_ : header_) = std::move(*text);
}

// At a special line (or a pair that is none): definitions are read in, No Print regions
// passed over, the rest ignored (page lines too: this is not the start of a line).
void PrintJob::take_special_line() {
    PrintDocument& doc = *document_;
    emit_->release_held();
    auto type = doc.take_special_line();
    if (!type) return;
    switch (*type) {
        case SpecialLineType::begin_header:
            adopt(doc.take_definition(false));
            break;
        case SpecialLineType::begin_footer:
            adopt(doc.take_definition(true));
            break;
        case SpecialLineType::begin_no_print:
            doc.skip_no_print();
            break;
        default:
            break;
    }
}

void PrintJob::take_silent_lines() {
    PrintDocument& doc = *document_;
    while (true) {
        doc.settle();
        if (!doc.at_special_line()) return;
        take_special_line();
    }
}

void PrintJob::start_area(bool footer) {
    // A definition standing at a page boundary applies to the page that begins there.
    if (!footer) take_silent_lines();
    const HeaderText& text = footer ? footer_ : header_;
    area_ = HeaderCursor(text.bytes());
    line_start_ = true;
    blank_lines_left_ = request_.headers ? 0 : text.line_count();
    emit_->begin_area();
    phase_ = footer ? Phase::footer : Phase::header;
}

// One step of the header or footer area.
void PrintJob::area_step(bool footer) {
    auto area_done = [&] {
        emit_->end_area();
        if (footer) {
            phase_ = Phase::page_end;
        } else {
            phase_ = Phase::body;
            lines_used_ = 0;
            line_start_ = true;
        }
    };
    if (!request_.headers) {
        // Headers and footers off: the areas keep their height, as blank lines.
        if (blank_lines_left_ == 0) {
            area_done();
            return;
        }
        emit_->newlines(1);
        --blank_lines_left_;
        return;
    }
    if (line_start_) {
        line_start_ = false;
        HeaderItem first = area_.peek().kind;
        if (request_.left_spaces > 0 && first != HeaderItem::line_end && first != HeaderItem::end)
            emit_->untranslated(space, request_.left_spaces);
    }
    auto item = area_.next();
    switch (item.kind) {
        case HeaderItem::character:
            emit_->character(item.value);
            break;
        case HeaderItem::page_number:
            emit_->page_number(page_number_);
            break;
        case HeaderItem::marker:
            emit_->marker(item.value);
            break;
        case HeaderItem::line_end:
            emit_->release_held();
            emit_->newlines(1);
            line_start_ = true;
            break;
        case HeaderItem::end:
            area_done();
            break;
    }
}

void PrintJob::body_step() {
    PrintDocument& doc = *document_;
    doc.settle();  // a long line is not kept whole
    progress_.add(1);
    if (text_ended_) {
        // ended from outside (a mail-merge record skipped): a line begun is finished
        if (!line_start_) {
            body_line_end();
            return;
        }
        emit_->release_held();
        phase_ = Phase::fill;
        return;
    }
    if (line_start_) {
        if (doc.at_page_line()) {
            // a page line ends the text area; the rest of it is blank
            emit_->release_held();
            set_pending(doc.take_page_line());
            phase_ = Phase::fill;
            return;
        }
        if (doc.at_special_line()) {
            take_special_line();
            return;
        }
        int c = doc.peek();
        if (c == PrintDocument::end) {
            emit_->release_held();
            text_ended_ = true;
            phase_ = Phase::fill;
            return;
        }
        line_start_ = false;
        if (request_.left_spaces > 0 && !doc.is_line_end(c))
            emit_->untranslated(space, request_.left_spaces);
    }
    int c = doc.peek();
    if (c == marker_prefix) {
        if (is_marker_code(doc.input().peek_at(1))) {
            doc.get();
            emit_->marker(doc.get());
        } else {
            take_special_line();
        }
        return;
    }
    if (c == PrintDocument::end) {
        // the last line had no line end
        text_ended_ = true;
        body_line_end();
        return;
    }
    doc.get();
    if (doc.is_line_end(c)) {
        doc.finish_line_end(c);
        body_line_end();
        return;
    }
    body_text(c);
}

void PrintJob::body_text(int c) {
    // A form feed inside a line and a line feed alone are blanks, as the loader reads them.
    emit_->character(c == form_feed || c == line_feed ? space : static_cast<std::uint8_t>(c));
    // Plain characters that follow go in the same step.
    if (!emit_->plain()) return;
    auto avail = document_->input().available();
    std::size_t n = 0;
    std::size_t limit = std::min(avail.size(), longest_run);
    while (n < limit && plain_byte(avail[n]))
        ++n;
    if (n == 0) return;
    emit_->characters(avail.first(n));
    document_->input().advance(n);
    progress_.add(n);
}

void PrintJob::body_line_end() {
    emit_->release_held();
    int n = std::min(1 + request_.spacing, text_lines_ - lines_used_);
    emit_->newlines(n);
    lines_used_ += n;
    ++text_lines_printed_;
    line_start_ = true;
    if (request_.part && request_.unit == CountUnit::lines && request_.amount > 0 &&
        text_lines_printed_ >= request_.amount) {
        text_ended_ = true;
    }
    if (text_ended_) {
        phase_ = Phase::fill;
    } else if (lines_used_ >= text_lines_ && document_->peek() != form_feed) {
        // the text area is full (a page line right here ends it itself)
        phase_ = Phase::footer_start;
    }
}

void PrintJob::fill_step() {
    if (lines_used_ >= text_lines_) {
        phase_ = Phase::footer_start;
        return;
    }
    emit_->newlines(1);
    ++lines_used_;
}

void PrintJob::page_end_step() {
    PrintDocument& doc = *document_;
    if (!text_ended_) {
        // Nothing but lines that print nothing may be left: then this was the last page,
        // and no blank page follows it.
        take_silent_lines();
        if (doc.peek() == PrintDocument::end || doc.only_page_lines_left()) text_ended_ = true;
    }
    if (text_ended_) {
        if (doc.error() != platform::DosError::none) {
            ui_.ask(print_message::cannot_find_input);
            finish(PrintOutcome::aborted);
            return;
        }
        phase_ = Phase::complete;
        return;
    }
    ++pages_printed_;
    page_number_ = pending_page_ ? *pending_page_ : static_cast<std::uint16_t>(page_number_ + 1);
    pending_page_.reset();
    if (request_.part && request_.unit == CountUnit::pages && request_.amount > 0 &&
        pages_printed_ >= request_.amount) {
        phase_ = Phase::complete;
        return;
    }
    lines_used_ = 0;
    if (pauses_on_printer() && copy_) {
        // the copies stop here for the paper
        page_marks_.push_back(copy_bytes_);
        phase_ = Phase::header_start;
    } else {
        phase_ = pauses_on_printer() ? Phase::page_pause : Phase::header_start;
    }
}

PrintStep PrintJob::page_pause_step() {
    // The page must be out before the user is asked to change the paper.
    SinkStatus s = target_->flush();
    if (s != SinkStatus::ok) return wait_or_fail(s, print_message::cannot_send);
    if (ui_.ask(print_message::align_paper) == PrintKey::escape) {
        finish(PrintOutcome::aborted);
        return PrintStep::ended;
    }
    phase_ = Phase::header_start;
    return PrintStep::advanced;
}

void PrintJob::complete_step() {
    if (state_ == PrintState::foreground) progress_.complete();
    if (copy_ && !copy_phase_) {
        phase_ = Phase::copy_start;
        return;
    }
    // One form feed after the print (after the last copy).
    if (request_.form_feed_at_end) emit_->control(form_feed);
    phase_ = Phase::closing;
}

PrintStep PrintJob::closing_step() {
    std::string_view failure =
        copy_phase_ ? print_message::cannot_write_copy : print_message::cannot_send;
    SinkStatus s = target_->flush();
    if (s != SinkStatus::ok) return wait_or_fail(s, failure);
    // The output is handed on step by step: a print command may take a while to end.
    s = output_->close();
    if (s != SinkStatus::ok) return wait_or_fail(s, failure);
    output_.reset();
    finish(PrintOutcome::completed);
    return PrintStep::ended;
}

}  // namespace kalmir
