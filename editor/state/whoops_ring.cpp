/*
 * Stores saved records oldest first and drops the front when ten are held; take_last returns the
 * newest, or an empty vector when none remain.
 */
#include "editor/state/whoops_ring.h"

namespace kalmir {

void WhoopsRing::save(std::span<const std::uint8_t> record) {
    if (records_.size() == capacity) records_.pop_front();
    records_.emplace_back(record.begin(), record.end());
}

std::vector<std::uint8_t> WhoopsRing::take_last() {
    if (records_.empty()) return {};
    auto r = std::move(records_.back());
    records_.pop_back();
    return r;
}

}  // namespace kalmir
