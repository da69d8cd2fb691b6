#pragma once
// PrintJob: the print engine. It lays a document out on sheets (header area, text area,
// footer area, all made of CR LF lines), turns printer markers into escape codes, passes
// every text character through the translation table and sends the result to the printer,
// to a file or, for several copies, to a temporary file that is then sent once per copy.
//
// It is driven step by step: start_print sets a job up; a print of the internal file (and
// any print started by a program option) then runs to its end inside start_print, polling
// the keys before every step; a print of a file on disk returns at once and advances one
// step for each print_step call, which the editor makes while it waits for a key. It knows
// nothing of the editor or the screen: all it shows and asks goes through PrintInteraction,
// all it prints through PrintOutputs.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "editor/config/defaults_record.h"
#include "editor/print/header_text.h"
#include "editor/print/print_emitter.h"
#include "editor/print/print_interaction.h"
#include "editor/print/print_request.h"
#include "editor/print/print_sink.h"
#include "editor/print/progress_bar.h"
#include "platform/dos_files.h"

namespace kalmir {

class PrintDocument;
struct Definition;
struct PageLine;

enum class PrintState { idle, background, foreground };

enum class PrintStep {
    idle,      // no print in progress
    advanced,  // one step done
    waiting,   // the output takes nothing for now; try again later
    ended,     // the print ended (completed or aborted) in this step
};

enum class PrintOutcome {
    running,    // a background print goes on
    completed,  // "Print file completed ..."
    aborted,    // "Printing aborted...."
    refused,    // another print was in progress: nothing started
};

class PrintJob {
  public:
    // The page format, header and footer texts, printer codes and translation table are
    // taken from `defaults` when a print starts. All four must outlive the job.
    PrintJob(const DefaultsRecord& defaults, const platform::DosFileSystem& files,
             PrintOutputs& outputs, PrintInteraction& ui);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts a print. With a blank input file the document is `internal_stream`, the stream
    // form of the file being edited, which needs to live only until this call returns.
    // Foreground prints end before it returns (completed or aborted); a background print
    // returns `running`.
    PrintOutcome start_print(const PrintRequest& request,
                             std::span<const std::uint8_t> internal_stream = {});
    // Advances a print by one step: one text character (or a run of plain ones), one line
    // end, one marker, one header or footer character, one chunk of a copy.
    PrintStep print_step();
    // Up to `max_steps` steps, stopping early when the output is not ready or the print ends.
    PrintStep advance(int max_steps);
    // Ctrl \ in the editor: ends a print in progress as aborted.
    void abort_print();
    // The editor is ending while a print runs in the background: the rest of it is printed
    // now as a foreground print is (Esc halts, Ctrl \ aborts), without echo or progress bar,
    // so that leaving the editor loses no print.
    void run_to_end();

    PrintState state() const { return state_; }
    bool in_progress() const { return state_ != PrintState::idle; }
    // How the last print ended.
    PrintOutcome outcome() const { return outcome_; }

  private:
    enum class Phase {
        header_start,
        header,
        body,
        fill,
        footer_start,
        footer,
        page_end,
        page_pause,
        complete,
        copy_start,
        copy,
        closing,
    };

    // print_job.cpp: setting up, stepping, output, the end.
    bool open_everything(std::span<const std::uint8_t> internal_stream);
    bool locate_start();
    void run_foreground();
    PrintStep step();
    PrintStep deliver();
    // Asks the user to fix a failed output: true to try again, false when Esc ended the print.
    bool retry_after(std::string_view message);
    PrintStep wait_or_fail(SinkStatus status, std::string_view message);
    void finish(PrintOutcome outcome);
    bool pauses_on_printer() const;

    // page_cycle.cpp: the pages.
    void start_area(bool footer);
    void area_step(bool footer);
    void body_step();
    void body_line_end();
    void body_text(int c);
    void fill_step();
    void page_end_step();
    PrintStep page_pause_step();
    void complete_step();
    PrintStep closing_step();
    // Reads what stands at the read place and prints nothing: special lines, definitions,
    // No Print regions.
    void take_silent_lines();
    void take_special_line();
    void adopt(const Definition& definition);
    void set_pending(const PageLine& line);

    // copy_phase.cpp: the copies.
    PrintStep copy_start_step();
    PrintStep copy_step();

    const DefaultsRecord& defaults_;
    const platform::DosFileSystem& files_;
    PrintOutputs& outputs_;
    PrintInteraction& ui_;

    PrintState state_ = PrintState::idle;
    PrintOutcome outcome_ = PrintOutcome::completed;
    PrintRequest request_;
    bool stepping_ = false;  // a step is running (guards against steps from inside a prompt)

    std::unique_ptr<PrintDocument> document_;
    std::unique_ptr<PrintSink> output_;  // the printer or the output file
    std::unique_ptr<CopyFile> copy_;     // several copies: the temporary file
    PrintSink* target_ = nullptr;        // where printed bytes go now
    std::optional<PrintEmitter> emit_;
    ProgressBar progress_;

    // The page cycle.
    Phase phase_ = Phase::header_start;
    int text_lines_ = 1;  // text lines per page
    HeaderText header_;
    HeaderText footer_;
    HeaderCursor area_{{}};
    int blank_lines_left_ = 0;  // blank header or footer lines still to print
    bool line_start_ = true;
    std::uint16_t page_number_ = 1;
    std::optional<std::uint16_t> pending_page_;
    int lines_used_ = 0;
    std::uint32_t text_lines_printed_ = 0;
    std::uint32_t pages_printed_ = 0;
    bool text_ended_ = false;

    // The copies.
    bool copy_phase_ = false;
    std::vector<std::uint64_t> page_marks_;  // offsets in the temporary file of page ends
    std::uint64_t copy_bytes_ = 0;           // bytes put into the temporary file
    std::uint64_t copy_position_ = 0;        // bytes of the current copy sent
    std::size_t next_mark_ = 0;
    int copies_made_ = 0;
    bool rewind_pending_ = false;
    std::vector<std::uint8_t> copy_buffer_;
    std::size_t copy_at_ = 0;
    std::size_t copy_end_ = 0;
};

}  // namespace kalmir
