#include "editor/print/print_job.h"

#include <algorithm>
#include <cstdio>

#include "editor/print/print_document.h"
#include "editor/print/print_messages.h"
#include "editor/text/stream_reader.h"
#include "platform/file_identity.h"

namespace kalmir {

std::string print_message::beginning_copy(int number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number % 100);
    return std::string("Beginning copy number ") + digits + " - Press Ctrl\\ to abort.";
}

PrintJob::PrintJob(const DefaultsRecord& defaults, const platform::DosFileSystem& files,
                   PrintOutputs& outputs, PrintInteraction& ui)
    : defaults_(defaults), files_(files), outputs_(outputs), ui_(ui) {}

PrintJob::~PrintJob() = default;

bool PrintJob::pauses_on_printer() const {
    // The pause is for sheets fed by hand: only output straight to the printer, and never
    // in a print started by a program option.
    return request_.pause && request_.output_file.empty() && !request_.startup;
}

PrintOutcome PrintJob::start_print(const PrintRequest& request,
                                   std::span<const std::uint8_t> internal_stream) {
    if (in_progress()) {
        ui_.ask(print_message::already_printing);
        return PrintOutcome::refused;
    }
    request_ = request;
    request_.copies = std::max<std::uint16_t>(request_.copies, 1);
    request_.spacing = std::clamp(request_.spacing, 0, 2);
    bool foreground = request_.input_file.empty() || request_.startup;
    state_ = foreground ? PrintState::foreground : PrintState::background;
    outcome_ = PrintOutcome::running;

    // Everything starts from the defaults: the page format and the header and footer texts.
    text_lines_ = std::max<int>(defaults_.page_text_lines(), 1);
    header_ = HeaderText::from_stored(defaults_.header_text());
    footer_ = HeaderText::from_stored(defaults_.footer_text());
    emit_.emplace(defaults_);
    phase_ = Phase::header_start;
    page_number_ = 1;
    pending_page_.reset();
    lines_used_ = 0;
    text_lines_printed_ = 0;
    pages_printed_ = 0;
    text_ended_ = false;
    line_start_ = true;
    blank_lines_left_ = 0;
    copy_phase_ = false;
    page_marks_.clear();
    copy_bytes_ = 0;
    copies_made_ = 0;

    if (!open_everything(internal_stream) || !locate_start()) return outcome_;
    if (pauses_on_printer() && request_.copies == 1 &&
        ui_.ask(print_message::align_paper) == PrintKey::escape) {
        finish(PrintOutcome::aborted);
        return outcome_;
    }
    if (!foreground) {
        ui_.show_function_keys();
        return outcome_;
    }
    emit_->set_echo(&ui_);
    ui_.echo_start();
    progress_.start(document_->size(), ui_);
    ui_.show(request_.startup ? print_message::printing_file : print_message::printing_internal,
             false);
    run_foreground();
    return outcome_;
}

// The temporary file, the document and the output. False when the print ended.
bool PrintJob::open_everything(std::span<const std::uint8_t> internal_stream) {
    // Printing a file into itself would empty it before it is read.
    if (!request_.input_file.empty() && !request_.output_file.empty() &&
        platform::same_file(files_, request_.input_file, request_.output_file)) {
        ui_.ask(print_message::cannot_open_output);
        finish(PrintOutcome::aborted);
        return false;
    }
    if (request_.copies > 1) {
        auto copy = outputs_.create_copy_file(request_.temp_drive);
        if (!copy) {
            ui_.ask(print_message::cannot_open_temporary);
            finish(PrintOutcome::aborted);
            return false;
        }
        copy_ = std::move(copy.value);
        target_ = copy_.get();
    }
    if (request_.input_file.empty()) {
        document_ = PrintDocument::of_bytes(internal_stream);
    } else {
        ui_.show(print_message::reading_file, false);
        auto doc = PrintDocument::open(files_, request_.input_file);
        if (!doc) {
            ui_.ask(print_message::cannot_find_input);
            finish(PrintOutcome::aborted);
            return false;
        }
        document_ = std::move(doc.value);
    }
    if (request_.copies == 1) {
        if (request_.output_file.empty()) {
            output_ = outputs_.open_printer();
        } else {
            auto file = request_.append_output ? outputs_.append_file(request_.output_file)
                                               : outputs_.create_file(request_.output_file);
            if (!file) {
                ui_.ask(print_message::cannot_open_output);
                finish(PrintOutcome::aborted);
                return false;
            }
            output_ = std::move(file.value);
        }
        target_ = output_.get();
    }
    return true;
}

// Goes to the first line or page to print and reads what stands before the first text
// line: page lines set the first page number, definitions are read in. False when the print
// ended.
bool PrintJob::locate_start() {
    PrintDocument& doc = *document_;
    if (request_.part && request_.first > 1) {
        ReaderSettings skip;
        skip.unit = request_.unit;
        skip.from = static_cast<std::uint16_t>(request_.first - 1);
        skip.page_text_lines = text_lines_;
        auto reached = skip_to_from(doc.input(), skip);
        if (!reached) {
            ui_.ask(doc.error() != platform::DosError::none ? print_message::cannot_find_input
                                                            : print_message::empty_file);
            finish(PrintOutcome::aborted);
            return false;
        }
        // The first page is numbered one more than the pages passed over.
        if (request_.unit == CountUnit::pages)
            page_number_ = static_cast<std::uint16_t>(*reached + 1);
    }
    while (true) {
        doc.settle();
        if (doc.at_page_line()) {
            PageLine line = doc.take_page_line();
            if (line.kind == PageLine::Kind::number) page_number_ = line.value;
            if (line.kind == PageLine::Kind::adjustment)
                page_number_ = static_cast<std::uint16_t>(page_number_ + line.value);
        } else if (doc.at_special_line()) {
            take_special_line();
        } else {
            break;
        }
    }
    if (doc.peek() == PrintDocument::end) {
        ui_.ask(doc.error() != platform::DosError::none ? print_message::cannot_find_input
                                                        : print_message::empty_file);
        finish(PrintOutcome::aborted);
        return false;
    }
    return true;
}

void PrintJob::run_foreground() {
    while (in_progress()) {
        PrintKey key = ui_.poll_key();
        if (key == PrintKey::abort) {
            finish(PrintOutcome::aborted);
            break;
        }
        if (key == PrintKey::escape) {
            PrintKey answer = ui_.ask(request_.merge_record ? print_message::merge_halt_question
                                                            : print_message::halt_question);
            if (answer == PrintKey::escape) {
                finish(PrintOutcome::aborted);
                break;
            }
            if (answer == PrintKey::skip && request_.merge_record && !copy_phase_) {
                // The rest of this record's document is left out as if its text ended
                // here: the page is finished, so the next record begins on a new sheet.
                text_ended_ = true;
            }
            ui_.show(print_message::printing_file, false);
        }
        if (print_step() == PrintStep::waiting) ui_.wait_for_printer();
    }
}

PrintStep PrintJob::print_step() {
    if (!in_progress() || stepping_) return in_progress() ? PrintStep::waiting : PrintStep::idle;
    stepping_ = true;
    PrintStep r = step();
    stepping_ = false;
    return r;
}

PrintStep PrintJob::advance(int max_steps) {
    PrintStep r = in_progress() ? PrintStep::advanced : PrintStep::idle;
    for (int i = 0; i < max_steps && r == PrintStep::advanced; ++i)
        r = print_step();
    return r;
}

void PrintJob::abort_print() {
    if (in_progress()) finish(PrintOutcome::aborted);
}

void PrintJob::run_to_end() {
    if (state_ != PrintState::background) return;
    state_ = PrintState::foreground;
    progress_ = ProgressBar{};  // none is shown
    ui_.show(print_message::printing_file, false);
    run_foreground();
}

PrintStep PrintJob::step() {
    // Bytes of an earlier step that the output did not take yet go first.
    if (emit_->has_queued()) {
        PrintStep r = deliver();
        if (r != PrintStep::advanced) return r;
    }
    switch (phase_) {
        case Phase::header_start:
            start_area(false);
            break;
        case Phase::header:
            area_step(false);
            break;
        case Phase::body:
            body_step();
            break;
        case Phase::fill:
            fill_step();
            break;
        case Phase::footer_start:
            start_area(true);
            break;
        case Phase::footer:
            area_step(true);
            break;
        case Phase::page_end:
            page_end_step();
            break;
        case Phase::page_pause:
            return page_pause_step();
        case Phase::complete:
            complete_step();
            break;
        case Phase::copy_start:
            return copy_start_step();
        case Phase::copy:
            return copy_step();
        case Phase::closing:
            return closing_step();
    }
    if (!in_progress()) return PrintStep::ended;
    return emit_->has_queued() ? deliver() : PrintStep::advanced;
}

// Hands the queued bytes to the output.
PrintStep PrintJob::deliver() {
    while (emit_->has_queued()) {
        SinkWrite w = target_->write(emit_->queued());
        emit_->consumed(w.taken);
        if (target_ == copy_.get()) copy_bytes_ += w.taken;
        if (w.status == SinkStatus::ok) continue;
        return wait_or_fail(
            w.status, copy_phase_ ? print_message::cannot_write_copy : print_message::cannot_send);
    }
    return PrintStep::advanced;
}

PrintStep PrintJob::wait_or_fail(SinkStatus status, std::string_view message) {
    if (status == SinkStatus::busy) return PrintStep::waiting;
    if (status == SinkStatus::ok) return PrintStep::advanced;
    // Any key tries again at the next step; Esc gives up.
    return retry_after(message) ? PrintStep::advanced : PrintStep::ended;
}

bool PrintJob::retry_after(std::string_view message) {
    if (ui_.ask(message) != PrintKey::escape) return true;
    finish(PrintOutcome::aborted);
    return false;
}

void PrintJob::finish(PrintOutcome outcome) {
    // An aborted print sends nothing more: what the output holds is handed on as it is, or
    // given up when that cannot be done at once. A completed print closed its output.
    if (output_) output_->abandon();
    output_.reset();
    copy_.reset();  // the temporary file goes with its handle
    document_.reset();
    target_ = nullptr;
    state_ = PrintState::idle;
    outcome_ = outcome;
    std::string_view message =
        outcome == PrintOutcome::completed ? print_message::completed : print_message::aborted;
    // one record of a mail merge: the merge waits once, after its last record
    if (request_.startup || (request_.merge_record && outcome == PrintOutcome::completed))
        ui_.show(message, request_.startup);
    else
        ui_.ask(message);
    ui_.show_function_keys();
}

}  // namespace kalmir
