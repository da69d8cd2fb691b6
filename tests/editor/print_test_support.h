#pragma once
// Print engine tests: a readable notation for documents and printed bytes, a scripted
// PrintInteraction, outputs that collect what is printed (and can refuse it), and a
// PrintRun that puts them together with a small page format.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "editor/config/defaults_record.h"
#include "editor/print/print_interaction.h"
#include "editor/print/print_job.h"
#include "editor/print/print_sink.h"
#include "platform/dos_files.h"

namespace kalmir::testing {

using Bytes = std::vector<std::uint8_t>;

// The notation, for documents and for printed output alike:
//   a line break          CR LF
//   <Mk>                  printer marker k: 0xFF k
//   <St>                  special line of type t: 0xFF (t + 12)
//   <PG> <PG=n> <PG+n>    page line: 0x0C; absolute page n: 0x0C 0x0A n; relative +n: 0x0C 0x07 n
//   <ESC> <xHH> <RUN c n> the byte 0x1B; the byte HH; 0xFE c n (c a character, n decimal)
//   <CR> <LF>             the bytes alone
// Everything else stands for itself.
inline Bytes decode(std::string_view text) {
    Bytes out;
    auto put16 = [&out](unsigned v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            out.push_back(0x0D);
            out.push_back(0x0A);
            continue;
        }
        if (c != '<') {
            out.push_back(static_cast<std::uint8_t>(c));
            continue;
        }
        std::size_t close = text.find('>', i);
        std::string tag(text.substr(i + 1, close - i - 1));
        i = close;
        if (tag == "ESC") {
            out.push_back(0x1B);
        } else if (tag == "CR") {
            out.push_back(0x0D);
        } else if (tag == "LF") {
            out.push_back(0x0A);
        } else if (tag == "PG") {
            out.push_back(0x0C);
        } else if (tag.rfind("PG=", 0) == 0) {
            out.insert(out.end(), {0x0C, 0x0A});
            put16(static_cast<unsigned>(std::stoul(tag.substr(3))));
        } else if (tag.rfind("PG+", 0) == 0) {
            out.insert(out.end(), {0x0C, 0x07});
            put16(static_cast<unsigned>(std::stoul(tag.substr(3))));
        } else if (tag.rfind("RUN ", 0) == 0) {
            out.push_back(0xFE);
            out.push_back(static_cast<std::uint8_t>(tag[4]));
            out.push_back(static_cast<std::uint8_t>(std::stoul(tag.substr(6))));
        } else if (tag[0] == 'x') {
            out.push_back(static_cast<std::uint8_t>(std::stoul(tag.substr(1), nullptr, 16)));
        } else if (tag[0] == 'M') {
            out.push_back(0xFF);
            out.push_back(static_cast<std::uint8_t>(std::stoul(tag.substr(1))));
        } else if (tag[0] == 'S') {
            out.push_back(0xFF);
            out.push_back(static_cast<std::uint8_t>(std::stoul(tag.substr(1)) + 12));
        } else {
            ADD_FAILURE() << "unknown tag <" << tag << ">";
        }
    }
    return out;
}

// Printed bytes shown readably: CR LF as a line break, other control bytes as <xHH>, ESC
// as <ESC>, so that a failing comparison shows the pages line by line.
inline std::string visible(const Bytes& bytes) {
    std::string s;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::uint8_t b = bytes[i];
        if (b == 0x0D && i + 1 < bytes.size() && bytes[i + 1] == 0x0A) {
            s += '\n';
            ++i;
        } else if (b == 0x1B) {
            s += "<ESC>";
        } else if (b < 0x20 || b >= 0x7F || b == '<') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<x%02X>", b);
            s += hex;
        } else {
            s += static_cast<char>(b);
        }
    }
    return s;
}

inline std::string visible(std::string_view notation) {
    return visible(decode(notation));
}

// `count` line breaks.
inline std::string blank(int count) {
    return std::string(static_cast<std::size_t>(count), '\n');
}

// Answers the engine's questions from a script and notes everything it shows.
class ScriptedInteraction : public PrintInteraction {
  public:
    std::deque<PrintKey> answers;  // for ask(); `other` when used up
    // Keys found by poll_key: the n-th poll (from 0) finds polled_keys[n].
    std::map<int, PrintKey> polled_keys;
    std::vector<std::string> log;  // "ask: ...", "show: ...", "bell: ...", "keys"
    std::string echo;
    int progress_cells = 0;
    std::vector<int> progress_filled;
    int polls = 0;
    int printer_waits = 0;

    void show(std::string_view message, bool bell) override {
        log.push_back((bell ? "bell: " : "show: ") + std::string(message));
    }
    PrintKey ask(std::string_view message) override {
        log.push_back("ask: " + std::string(message));
        if (answers.empty()) return PrintKey::other;
        PrintKey k = answers.front();
        answers.pop_front();
        return k;
    }
    void show_function_keys() override { log.push_back("keys"); }
    PrintKey poll_key() override {
        auto it = polled_keys.find(polls++);
        return it == polled_keys.end() ? PrintKey::none : it->second;
    }
    void wait_for_printer() override { ++printer_waits; }
    void echo_start() override { echo.clear(); }
    void echo_char(std::uint8_t c) override { echo += static_cast<char>(c); }
    void echo_new_line() override { echo += '\n'; }
    void progress_start(int cells) override { progress_cells = cells; }
    void progress_fill(int index) override { progress_filled.push_back(index); }

    // The messages asked, in order.
    std::vector<std::string> asked() const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind("ask: ", 0) == 0) out.push_back(l.substr(5));
        return out;
    }
};

// What the fake outputs hold, and how they misbehave.
struct OutputState {
    Bytes printer;
    int printer_jobs = 0;
    // The next writes to the printer or an output file take nothing and say busy, or fail;
    // likewise for the temporary file.
    int busy_writes = 0;
    int failed_writes = 0;
    int copy_failed_writes = 0;
    std::size_t take_limit = SIZE_MAX;  // most bytes one write takes
    std::map<std::string, Bytes> files;
    std::set<std::string> refused_names;  // create_file fails for these (as often as asked)
    int refused_creates = 0;              // the next create_file calls fail
    bool refuse_copy_file = false;
    int good_rewinds = 0;  // rewinds that succeed before the failed ones
    int failed_rewinds = 0;
    int failed_reads = 0;
    int copy_files_open = 0;
    Bytes copy_contents;  // the temporary file as last written
};

class CollectingSink : public CopyFile {
  public:
    CollectingSink(OutputState& state, Bytes& bytes, bool is_printer, bool is_copy = false)
        : state_(state), bytes_(bytes), printer_(is_printer), copy_(is_copy) {}
    SinkWrite write(std::span<const std::uint8_t> bytes) override {
        if (!copy_ && state_.busy_writes > 0) {
            --state_.busy_writes;
            return {0, SinkStatus::busy};
        }
        int& failures = copy_ ? state_.copy_failed_writes : state_.failed_writes;
        if (failures > 0) {
            --failures;
            return {0, SinkStatus::failed};
        }
        std::size_t n = std::min(bytes.size(), state_.take_limit);
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        return {n, n == bytes.size() ? SinkStatus::ok : SinkStatus::busy};
    }
    SinkStatus flush() override { return SinkStatus::ok; }
    SinkStatus close() override {
        if (printer_) ++state_.printer_jobs;
        return SinkStatus::ok;
    }
    platform::DosError rewind() override {
        if (state_.good_rewinds > 0) {
            --state_.good_rewinds;
        } else if (state_.failed_rewinds > 0) {
            --state_.failed_rewinds;
            return platform::DosError::general_failure;
        }
        read_at_ = 0;
        return platform::DosError::none;
    }
    platform::DosResult<std::size_t> read(std::span<std::uint8_t> buffer) override {
        if (state_.failed_reads > 0) {
            --state_.failed_reads;
            return platform::DosError::read_fault;
        }
        std::size_t n = std::min(buffer.size(), bytes_.size() - read_at_);
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(read_at_), n, buffer.begin());
        read_at_ += n;
        return n;
    }

  private:
    OutputState& state_;
    Bytes& bytes_;
    bool printer_;
    bool copy_;
    std::size_t read_at_ = 0;
};

// The temporary file: collected like the rest, and counted while it is open.
class CollectingCopyFile : public CollectingSink {
  public:
    explicit CollectingCopyFile(OutputState& state)
        : CollectingSink(state, state.copy_contents, false, true), state_(state) {
        state.copy_contents.clear();
        ++state.copy_files_open;
    }
    ~CollectingCopyFile() override { --state_.copy_files_open; }

  private:
    OutputState& state_;
};

class CollectingOutputs : public PrintOutputs {
  public:
    OutputState state;

    std::unique_ptr<PrintSink> open_printer() override {
        return std::make_unique<CollectingSink>(state, state.printer, true);
    }
    platform::DosResult<std::unique_ptr<PrintSink>> create_file(std::string_view name) override {
        std::string n(name);
        if (state.refused_creates > 0 || state.refused_names.count(n)) {
            if (state.refused_creates > 0) --state.refused_creates;
            return platform::DosError::access_denied;
        }
        state.files[n].clear();
        return std::unique_ptr<PrintSink>(
            std::make_unique<CollectingSink>(state, state.files[n], false));
    }
    platform::DosResult<std::unique_ptr<CopyFile>> create_copy_file(char) override {
        if (state.refuse_copy_file) return platform::DosError::access_denied;
        return std::unique_ptr<CopyFile>(std::make_unique<CollectingCopyFile>(state));
    }
};

// Puts a header or footer text (lines in the notation) into the defaults.
inline void set_area_text(DefaultsRecord& d, bool footer, std::string_view notation, int lines) {
    Bytes text = decode(notation);
    auto field = d.field(footer ? dflt::footer_text : dflt::header_text);
    std::fill(field.begin(), field.end(), 0);
    std::copy(text.begin(), text.end(), field.begin());
    std::copy(end_mark.begin(), end_mark.end(),
              field.begin() + static_cast<std::ptrdiff_t>(text.size()));
    d.set_byte(footer ? dflt::footer_lines : dflt::header_lines, static_cast<std::uint8_t>(lines));
    d.set_word(footer ? dflt::footer_bytes : dflt::header_bytes,
               static_cast<std::uint16_t>(text.size()));
}

// A small sheet: 12 lines, a header of two lines ("Head %" and a blank line), a footer of
// two (a blank line and "- % -"), 8 text lines.
inline DefaultsRecord small_sheet() {
    DefaultsRecord d = DefaultsRecord::factory();
    d.set_byte(dflt::page_lines, 12);
    d.set_byte(dflt::page_text_lines, 8);
    set_area_text(d, false, "Head %\n\n", 2);
    set_area_text(d, true, "\n- % -\n", 2);
    return d;
}

struct PrintRun {
    DefaultsRecord defaults = small_sheet();
    ScriptedInteraction ui;
    CollectingOutputs outputs;
    platform::DosFileSystem files{platform::DriveTable{}};
    PrintJob job{defaults, files, outputs, ui};

    // Prints a document (in the notation) as the internal file.
    PrintOutcome print(std::string_view document, const PrintRequest& request = {}) {
        Bytes doc = decode(document);
        return job.start_print(request, doc);
    }
    // Prints a file on disk (in the current directory).
    PrintOutcome print_file(const std::string& name, PrintRequest request = {}) {
        request.input_file = name;
        return job.start_print(request);
    }
    // Steps a background print to its end; the number of steps.
    int run_to_end(int limit = 1000000) {
        int steps = 0;
        while (job.in_progress() && steps < limit) {
            job.print_step();
            ++steps;
        }
        return steps;
    }
    std::string printed() const { return visible(outputs.state.printer); }
    std::string file(const std::string& name) const {
        auto it = outputs.state.files.find(name);
        return it == outputs.state.files.end() ? "<no file>" : visible(it->second);
    }
};

}  // namespace kalmir::testing
