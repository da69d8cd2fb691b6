#pragma once
// Hangup and terminate as requests the program answers itself. While the program takes
// them, the handler of SIGHUP or SIGTERM only notes the signal (and wakes the program) instead
// of ending it; the program then keeps what must be kept (the editor writes its changed
// files beside the originals) and ends. Without a program taking them the signals end the
// program at once, as before.
namespace platform {

// The program takes hangup and terminate requests from now on, or no longer; either way a
// request noted before is forgotten.
void take_end_requests(bool on) noexcept;
// For the signal handler (async-signal-safe): notes the signal when the program takes such
// requests and says so; false means the handler ends the program as usual.
bool note_end_request(int signal) noexcept;
// The signal noted (SIGHUP or SIGTERM), or 0.
int end_request() noexcept;

}  // namespace platform
