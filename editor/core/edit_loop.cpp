#include "editor/core/edit_loop.h"

#include "editor/core/abort.h"
#include "editor/core/editor.h"
#include "editor/core/screen.h"

namespace kalmir {

void dispatch_key(Editor& ed, const CommandTable& commands, KeyCode key) {
    if (key == 0xABCD) return;  // the no-operation key
    if (auto it = commands.first.find(key); it != commands.first.end()) {
        it->second(ed);
        return;
    }
    if (auto it = commands.second.find(key); it != commands.second.end()) {
        it->second(ed);
        return;
    }
    if ((key >> 8) == 0xFF) {
        if (auto it = commands.special.find(static_cast<std::uint8_t>(key & 0xFF));
            it != commands.special.end()) {
            it->second(ed);
        }
        return;
    }
}

void edit_loop(Editor& ed, const CommandTable& commands) {
    open_edit_screen(ed);
    while (!ed.files.empty()) {
        refresh_screen(ed);
        auto key = ed.sys.console.wait_key(platform::wait_forever);
        if (!key) continue;
        if (key->code != 0x011B) dismiss_startup_banner(ed);
        try {
            dispatch_key(ed, commands, key->code);
        } catch (const AbortToLoop& abort) {
            report_abort(ed, abort);
        }
    }
    close_edit_screen(ed);
}

}  // namespace kalmir
