#pragma once
// The 50 MB document the loading and saving benchmarks share: sentences in lines of 40..100
// characters, CR LF ended, with a printer marker now and then. Made once in the temporary
// directory and kept there for later runs.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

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

}  // namespace kalmir
