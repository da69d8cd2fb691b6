#pragma once
// Shared pieces of the editor's unit tests: a temporary working directory, a machine of
// virtual parts, and an Editor built on them.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/files/loader.h"
#include "editor/state/editor.h"
#include "platform/services.h"
#include "platform/virtual_console.h"

namespace kalmir::testing {

// Makes a fresh directory and makes it the current one for the test's lifetime.
class TempDir {
  public:
    TempDir() {
        old_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "kalmir-test-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        std::filesystem::current_path(old_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, std::string_view bytes) const {
        auto p = path_ / name;
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::filesystem::path old_;
    std::filesystem::path path_;
};

class RecordingShell : public platform::Shell {
  public:
    int run(std::string_view command) override {
        commands.emplace_back(command);
        return 0;
    }
    std::vector<std::string> commands;
};

struct Machine {
    platform::VirtualConsole console;
    platform::DosFileSystem files{platform::DriveTable{}};
    platform::CapturePrinter printer;
    platform::FixedClock clock{platform::DosDateTime{1990, 6, 15, 5, 9, 30, 0, 0}};
    RecordingShell shell;
    platform::Services sys{console, files, printer, clock, shell};
};

// An Editor with the factory defaults and the given geometry and LineArea size.
inline std::unique_ptr<Editor> make_editor(Machine& m, Geometry g = Geometry::make(100, 6),
                                           std::size_t records = 10000, int read_buffer_k = 3) {
    MemoryPlan plan;
    plan.read_buffer = static_cast<std::size_t>(read_buffer_k + 1) * 1024;
    plan.line_area_records = records;
    return std::make_unique<Editor>(m.sys, DefaultsRecord::factory(), StartupOptions{}, g, plan);
}

// The text of each record of the current file, Start and End excluded; special lines
// appear as "<name>".
inline std::vector<std::string> file_lines(const Editor& ed) {
    std::vector<std::string> out;
    const FileState& f = ed.cur();
    for (RecordIndex i = f.first + 1; i < f.end; ++i) {
        auto r = ed.lines[i];
        if (r.is_special())
            out.push_back("<" + std::string(special_line_name(r.type())) + ">");
        else
            out.emplace_back(r.text_view());
    }
    return out;
}

}  // namespace kalmir::testing
