#include "platform/page_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <new>
#include <string>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t commit_step = std::size_t{2} << 20;
constexpr std::size_t smallest_reserve = std::size_t{1} << 20;

std::size_t page_size() {
    static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t round_up(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

void* reserve_range(std::size_t bytes) {
    void* p = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

}  // namespace

PageBuffer::PageBuffer(std::size_t bytes, std::size_t commit_limit) : limit_(commit_limit) {
    if (bytes == 0) return;
    void* p = reserve_range(bytes);
    if (!p) {
        // Not that much address space (a ulimit): find the most there is and take half of
        // it, so that the rest of the program still has room.
        std::size_t most = bytes / 2;
        while (most >= smallest_reserve) {
            if (void* probe = reserve_range(most)) {
                ::munmap(probe, most);
                break;
            }
            most /= 2;
        }
        bytes = most / 2;
        p = bytes >= smallest_reserve ? reserve_range(bytes) : nullptr;
        if (!p) return;
    }
    data_ = static_cast<std::uint8_t*>(p);
    reserved_ = bytes;
}

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      reserved_(std::exchange(other.reserved_, 0)),
      committed_(std::exchange(other.committed_, 0)),
      limit_(other.limit_) {}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        reserved_ = std::exchange(other.reserved_, 0);
        committed_ = std::exchange(other.committed_, 0);
        limit_ = other.limit_;
    }
    return *this;
}

PageBuffer::~PageBuffer() {
    release();
}

void PageBuffer::commit(std::size_t bytes) {
    if (bytes > reserved_ || bytes > limit_) throw std::bad_alloc();
    if (bytes <= committed_) return;
    const std::size_t page = page_size();
    const std::size_t need = round_up(bytes, page);
    // 2 MB at a time (a few hundred system calls for hundreds of megabytes), within the
    // reserve and the limit.
    std::size_t upto = std::min(round_up(bytes, commit_step), round_up(reserved_, page));
    if (limit_ != no_limit) upto = std::min(upto, round_up(limit_, page));
    auto make_usable = [&](std::size_t end) {
        return ::mprotect(data_ + committed_, end - committed_, PROT_READ | PROT_WRITE) == 0;
    };
    if (!make_usable(upto)) {
        // perhaps the whole step was too much: the pages asked for alone
        if (upto == need || !make_usable(need)) throw std::bad_alloc();
        upto = need;
    }
#ifdef MADV_POPULATE_WRITE
    // the pages of the step taken in one call rather than one fault per page as they are
    // filled (where the system cannot, they come as they are touched)
    ::madvise(data_ + committed_, upto - committed_, MADV_POPULATE_WRITE);
#endif
    committed_ = upto;
}

void PageBuffer::release() {
    if (data_) ::munmap(data_, reserved_);
    data_ = nullptr;
    reserved_ = 0;
    committed_ = 0;
}

std::size_t memory_available() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::size_t kb = 0;
    std::size_t total_kb = 0;
    int found = 0;
    while (meminfo >> key >> kb) {
        if (key == "MemAvailable:" || key == "SwapFree:") {
            total_kb += kb;
            ++found;
        }
        meminfo.ignore(64, '\n');
    }
    return found ? total_kb * 1024 : PageBuffer::no_limit;
}

}  // namespace platform
