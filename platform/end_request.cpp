/*
 * Keeps two sig_atomic_t flags a signal handler may set: whether end requests are taken, and the
 * last signal noted, which each switch clears.
 */
#include "platform/end_request.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t taking = 0;
volatile std::sig_atomic_t noted = 0;

}  // namespace

void take_end_requests(bool on) noexcept {
    noted = 0;
    taking = on ? 1 : 0;
}

bool note_end_request(int signal) noexcept {
    if (!taking || (signal != SIGHUP && signal != SIGTERM)) return false;
    noted = signal;
    return true;
}

int end_request() noexcept {
    return noted;
}

}  // namespace platform
