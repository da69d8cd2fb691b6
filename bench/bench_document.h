#pragma once
// The 50 MB document the editor's benchmarks work on (made once in the temporary directory
// and kept), a machine of virtual parts, and an editor with the document loaded.
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "editor/files/loader.h"
#include "editor/state/editor.h"
#include "platform/virtual_console.h"

namespace kalmir::bench {

inline constexpr std::size_t document_bytes = 50u << 20;

// A text of sentences in lines of 40..100 characters, CR LF ended, with a marker now and then.
inline const std::string& document_path() {
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() / "kalmir-bench-50mb.txt").string();
        if (std::filesystem::exists(p) && std::filesystem::file_size(p) >= document_bytes) return p;
        std::mt19937 rng(1);
        const char* words[] = {"the",     "quick",  "brown",     "fox",       "jumps",
                               "over",    "lazy",   "dog",       "letter",    "office",
                               "printer", "margin", "paragraph", "Sincerely,"};
        std::string text;
        text.reserve(document_bytes + 200);
        while (text.size() < document_bytes) {
            std::size_t len = 40 + rng() % 61, start = text.size();
            while (text.size() - start < len) {
                if (rng() % 50 == 0) text += "\xFF\x03";
                text += words[rng() % std::size(words)];
                text += ' ';
            }
            text += "\r\n";
        }
        std::ofstream(p, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return p;
    }();
    return path;
}

inline long peak_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct Machine {
    platform::VirtualConsole console;
    platform::DosFileSystem files{platform::DriveTable{}};
    platform::CapturePrinter printer;
    platform::FixedClock clock{platform::DosDateTime{}};
    platform::SystemShell shell;
    platform::Services sys{console, files, printer, clock, shell};
};

inline std::unique_ptr<Editor> make_editor(Machine& m) {
    Geometry g = Geometry::make(100, 6);
    MemoryPlan plan = MemoryPlan::make(MemoryPlan::default_memory, 9, g.record_size);
    return std::make_unique<Editor>(m.sys, DefaultsRecord::factory(), StartupOptions{}, g, plan);
}

inline std::unique_ptr<Editor> load_document(Machine& m) {
    auto ed = make_editor(m);
    LoadRequest req;
    req.name = document_path();
    auto r = load_file(*ed, req);
    if (r.status != LoadStatus::ok) throw std::runtime_error("load failed");
    return ed;
}

}  // namespace kalmir::bench
