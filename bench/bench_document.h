#pragma once
// The 50 MB document the editor's benchmarks work on (made once in the temporary directory
// and kept), and an editor with the document loaded.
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
#include "tests/support/editor_harness.h"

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

// An editor with the default memory and the largest read buffer, holding the document.
inline std::unique_ptr<testing::EditorHarness> load_document() {
    const Geometry g = Geometry::make(100, 6);
    auto h = std::make_unique<testing::EditorHarness>(testing::EditorSetup{
        .geometry = g,
        .records = MemoryPlan::make(MemoryPlan::default_memory, 9, g.record_size).line_area_records,
        .read_buffer_k = 9});
    LoadRequest req;
    req.name = document_path();
    auto r = load_file(*h->ed, req);
    if (r.status != LoadStatus::ok) throw std::runtime_error("load failed");
    return h;
}

}  // namespace kalmir::bench
