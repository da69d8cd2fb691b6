#include "editor/print/printer_sink.h"

#include <algorithm>

namespace kalmir {

std::unique_ptr<platform::Printer> open_engine_printer(std::string_view setting) {
    // Offers never wait whatever the printer's time-out; the sink times a stall itself. The
    // time-out is how long a print command may take to end when the run is handed over.
    return platform::open_printer(setting);
}

SinkStatus PrinterSink::push() {
    if (pending_.empty()) return SinkStatus::ok;
    // An offer takes what the printer accepts at once; the sink keeps the rest.
    auto r = printer_.offer(pending_);
    std::size_t taken = std::min(r.value, pending_.size());
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken));
    auto now = std::chrono::steady_clock::now();
    if (taken > 0 || pending_.empty()) stalled_ = false;
    if (!r.ok() && r.error != platform::DosError::drive_not_ready) {
        stalled_ = false;
        return SinkStatus::failed;
    }
    if (pending_.empty()) return SinkStatus::ok;
    if (!stalled_) {
        stalled_ = true;
        stalled_since_ = now;
    }
    if (now - stalled_since_ >= stall_limit_) {
        stalled_ = false;  // the user is asked; the next try times a fresh stall
        return SinkStatus::failed;
    }
    return SinkStatus::busy;
}

SinkWrite PrinterSink::write(std::span<const std::uint8_t> bytes) {
    if (pending_.size() >= block_bytes) {
        SinkStatus s = push();
        if (pending_.size() >= block_bytes) return {0, s == SinkStatus::ok ? SinkStatus::busy : s};
    }
    std::size_t n = std::min(bytes.size(), block_bytes * 2 - pending_.size());
    pending_.insert(pending_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    return {n, n == bytes.size() ? SinkStatus::ok : SinkStatus::busy};
}

SinkStatus PrinterSink::flush() {
    return push();
}

SinkStatus PrinterSink::close() {
    // The gathered bytes go first; then the run is handed over, one try per call.
    SinkStatus s = push();
    if (s != SinkStatus::ok) return s;
    auto r = printer_.hand_over();
    if (!r.ok()) return SinkStatus::failed;  // a later call tries the hand-over again
    return r.value == platform::HandOver::done ? SinkStatus::ok : SinkStatus::busy;
}

void PrinterSink::abandon() {
    // One offer of what is gathered and one try at the hand-over; a printer that is not done
    // at once (a print command still running) is stopped.
    push();
    pending_.clear();
    stalled_ = false;
    auto r = printer_.hand_over();
    if (!r.ok() || r.value != platform::HandOver::done) printer_.abandon();
}

}  // namespace kalmir
