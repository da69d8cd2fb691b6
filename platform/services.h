#pragma once
// Everything a program reaches of the machine, in one place, so that tests can hand in a
// virtual console, a capturing printer and a fixed clock.
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/printer.h"
#include "platform/shell.h"

namespace platform {

struct Services {
    Console& console;
    DosFileSystem& files;
    Printer& printer;
    Clock& clock;
    Shell& shell;
};

}  // namespace platform
