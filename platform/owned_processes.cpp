#include "platform/owned_processes.h"

#include <signal.h>

#include <array>
#include <atomic>

namespace platform {
namespace {

// Lock-free slots, 0 when free: a signal handler may read them at any moment.
std::array<std::atomic<pid_t>, 16> owned{};

}  // namespace

bool own_process_group(pid_t group) {
    for (auto& slot : owned) {
        pid_t expected = 0;
        if (slot.compare_exchange_strong(expected, group)) return true;
    }
    return false;
}

void release_process_group(pid_t group) {
    for (auto& slot : owned) {
        pid_t expected = group;
        slot.compare_exchange_strong(expected, 0);
    }
}

void end_owned_process_groups() {
    for (auto& slot : owned) {
        pid_t group = slot.load();
        if (group <= 0) continue;
        ::kill(-group, SIGTERM);
        ::kill(-group, SIGCONT);
    }
}

}  // namespace platform
