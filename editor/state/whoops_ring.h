#pragma once
// WhoopsRing: the last ten lines deleted, so that Ctrl W can bring them back.
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace kalmir {

class WhoopsRing {
  public:
    static constexpr std::size_t capacity = 10;

    // Keeps a copy of a deleted record (its bytes); the oldest falls out when full.
    void save(std::span<const std::uint8_t> record);
    bool empty() const { return records_.empty(); }
    std::size_t size() const { return records_.size(); }
    // The most recently saved record, removed from the ring.
    std::vector<std::uint8_t> take_last();

  private:
    std::deque<std::vector<std::uint8_t>> records_;
};

}  // namespace kalmir
