// The copy phase of PrintJob: the temporary file holds one copy of the output; it is sent
// to the printer or the output file once for every copy, stopping for the paper at the page
// ends noted while it was written.
#include <algorithm>

#include "editor/print/print_job.h"
#include "editor/print/print_messages.h"

namespace kalmir {
namespace {

constexpr std::size_t copy_buffer_bytes = 512;

}  // namespace

PrintStep PrintJob::copy_start_step() {
    SinkStatus s = copy_->flush();
    if (s != SinkStatus::ok) return wait_or_fail(s, print_message::cannot_send);
    if (copy_->rewind() != platform::DosError::none) {
        return retry_after(print_message::cannot_reopen_temporary) ? PrintStep::advanced
                                                                   : PrintStep::ended;
    }
    if (!output_) {
        if (request_.output_file.empty()) {
            output_ = outputs_.open_printer();
        } else {
            auto file = request_.append_output ? outputs_.append_file(request_.output_file)
                                               : outputs_.create_file(request_.output_file);
            if (!file) {
                return retry_after(print_message::cannot_open_copy_output) ? PrintStep::advanced
                                                                           : PrintStep::ended;
            }
            output_ = std::move(file.value);
        }
    }
    target_ = output_.get();
    copy_phase_ = true;
    copies_made_ = 0;
    copy_position_ = 0;
    next_mark_ = 0;
    copy_buffer_.assign(copy_buffer_bytes, 0);
    copy_at_ = copy_end_ = 0;
    rewind_pending_ = false;
    ui_.show(print_message::beginning_copy(1), false);
    phase_ = Phase::copy;
    return PrintStep::advanced;
}

PrintStep PrintJob::copy_step() {
    if (rewind_pending_) {
        if (copy_->rewind() != platform::DosError::none) {
            return retry_after(print_message::cannot_rewind_temporary) ? PrintStep::advanced
                                                                       : PrintStep::ended;
        }
        rewind_pending_ = false;
        copy_position_ = 0;
        next_mark_ = 0;
        copy_at_ = copy_end_ = 0;
        ui_.show(print_message::beginning_copy(copies_made_ + 1), false);
        return PrintStep::advanced;
    }
    if (next_mark_ < page_marks_.size() && page_marks_[next_mark_] == copy_position_) {
        // a page ends here: the page goes out, then the user changes the paper
        SinkStatus s = target_->flush();
        if (s != SinkStatus::ok) return wait_or_fail(s, print_message::cannot_write_copy);
        if (ui_.ask(print_message::align_paper) == PrintKey::escape) {
            finish(PrintOutcome::aborted);
            return PrintStep::ended;
        }
        ++next_mark_;
        return PrintStep::advanced;
    }
    if (copy_at_ == copy_end_) {
        auto r = copy_->read(copy_buffer_);
        if (!r) {
            return retry_after(print_message::cannot_read_temporary) ? PrintStep::advanced
                                                                     : PrintStep::ended;
        }
        copy_at_ = 0;
        copy_end_ = r.value;
        if (copy_end_ == 0) {
            // the end of one copy
            ++copies_made_;
            if (copies_made_ < request_.copies)
                rewind_pending_ = true;
            else
                phase_ = Phase::complete;
        }
        return PrintStep::advanced;
    }
    // One byte at a time to the printer, whole buffers to a file; never past a page end.
    std::size_t n = request_.output_file.empty() ? 1 : copy_end_ - copy_at_;
    if (next_mark_ < page_marks_.size())
        n = std::min<std::size_t>(
            n, static_cast<std::size_t>(page_marks_[next_mark_] - copy_position_));
    emit_->raw(std::span<const std::uint8_t>(copy_buffer_).subspan(copy_at_, n));
    copy_at_ += n;
    copy_position_ += n;
    return deliver();
}

}  // namespace kalmir
