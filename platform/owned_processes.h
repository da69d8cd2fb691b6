#pragma once
// The process groups of commands the program started and still waits for (a print command),
// kept where a signal handler can reach them: when a signal ends the program, the terminal
// session ends them too, so that no such command outlives it.
#include <sys/types.h>

namespace platform {

// Notes a group as owned; false when the table is full (then only the owner ends it).
bool own_process_group(pid_t group);
// The group's leader has been reaped: it is no longer the program's to end.
void release_process_group(pid_t group);
// Asks every owned group to end (SIGTERM, and SIGCONT for a stopped one). Safe in a signal
// handler.
void end_owned_process_groups();

}  // namespace platform
