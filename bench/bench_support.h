#pragma once
// What the loading and saving benchmarks share: the bench document (50 MB unless another size
// is asked for; sentences in lines of 40..100 characters, CR LF ended, with a printer marker now
// and then; made once in the temporary directory and kept there for later runs), and an editor
// holding it.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "editor/files/loader.h"
#include "tests/support/editor_harness.h"

namespace kalmir {

// A document of `mb` megabytes (made once, kept in the temporary directory).
inline const std::string& document_path(std::size_t mb = 50) {
    static std::map<std::size_t, std::string> made;
    auto& path = made[mb];
    if (!path.empty()) return path;
    const std::size_t target_bytes = mb << 20;
    path =
        (std::filesystem::temp_directory_path() / ("kalmir-bench-" + std::to_string(mb) + "mb.txt"))
            .string();
    if (std::filesystem::exists(path) && std::filesystem::file_size(path) >= target_bytes)
        return path;
    std::mt19937 rng(1);
    const char* words[] = {"the",     "quick",  "brown",     "fox",       "jumps",
                           "over",    "lazy",   "dog",       "letter",    "office",
                           "printer", "margin", "paragraph", "Sincerely,"};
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
    std::ofstream(path, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return path;
}

// An editor with the default memory and the largest read buffer, holding the document.
inline std::unique_ptr<testing::EditorHarness> load_document(std::size_t mb = 50) {
    const Geometry g = Geometry::make(100, 6);
    auto h = std::make_unique<testing::EditorHarness>(testing::EditorSetup{
        .geometry = g,
        .records = MemoryPlan::make(MemoryPlan::default_memory, 9, g.record_size).line_area_records,
        .read_buffer_k = 9});
    LoadRequest req;
    req.name = document_path(mb);
    if (load_file(*h->ed, req).status != LoadStatus::ok) throw std::runtime_error("load failed");
    return h;
}

}  // namespace kalmir
