#pragma once
// What the loading and saving benchmarks share: the 50 MB document (sentences in lines of
// 40..100 characters, CR LF ended, with a printer marker now and then; made once in the
// temporary directory and kept there for later runs), a machine of virtual parts and the
// document loaded into an editor.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "editor/files/loader.h"
#include "editor/state/editor.h"
#include "platform/virtual_console.h"

namespace kalmir {

inline constexpr std::size_t target_bytes = 50u << 20;

inline const std::string& document_path() {
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() / "kalmir-bench-50mb.txt").string();
        if (std::filesystem::exists(p) && std::filesystem::file_size(p) >= target_bytes) return p;
        std::mt19937 rng(1);
        const char* words[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog",
                               "letter", "office", "printer", "margin", "paragraph", "Sincerely,"};
        std::string text;
        text.reserve(target_bytes + 200);
        while (text.size() < target_bytes) {
            std::size_t len = 40 + rng() % 61, start = text.size();
            while (text.size() - start < len) {
                if (rng() % 50 == 0) text += "\xFF\x03";
                text += words[rng() % std::size(words)];
                text += ' ';
            }
            text += "\r\n";
        }
        std::ofstream(p, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        return p;
    }();
    return path;
}

struct Machine {
    platform::VirtualConsole console;
    platform::DosFileSystem files{platform::DriveTable{}};
    platform::CapturePrinter printer;
    platform::FixedClock clock{platform::DosDateTime{}};
    platform::SystemShell shell;
    platform::Services sys{console, files, printer, clock, shell};
};

inline std::unique_ptr<Editor> load_document(Machine& m) {
    Geometry g = Geometry::make(100, 6);
    MemoryPlan plan = MemoryPlan::make(MemoryPlan::default_memory, 9, g.record_size);
    auto ed = std::make_unique<Editor>(m.sys, DefaultsRecord::factory(), StartupOptions{}, g, plan);
    LoadRequest req;
    req.name = document_path();
    if (load_file(*ed, req).status != LoadStatus::ok) throw std::runtime_error("load failed");
    return ed;
}

}  // namespace kalmir
