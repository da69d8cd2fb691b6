// The real outputs of the print engine: the printer sink over the platform's printer (busy
// while the printer takes nothing, failed after the stall limit), output files, and the
// temporary copy file that nobody else can see, made in the temp drive's directory.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <filesystem>
#include <thread>

#include "editor/print/file_sink.h"
#include "editor/print/printer_sink.h"
#include "editor/print/system_outputs.h"
#include "platform/temp_file.h"
#include "tests/editor/print_test_support.h"
#include "tests/support/temp_dir.h"

namespace kalmir::testing {
namespace {

using test_support::TempDir;

// Copies each character of the string into one byte, so the bytes handed to a sink can be compared
// with what the printer received.
Bytes bytes_of(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// A single write, flush and close yields exactly one printer job holding the written bytes; the
// job count is checked after close, when the hand-over has run.
TEST(PrintOutputs, ThePrinterSinkGathersBytesAndHandsThemOnAtTheEnd) {
    platform::CapturePrinter printer;
    PrinterSink sink(printer);
    Bytes text = bytes_of("hello");
    EXPECT_EQ(sink.write(text).status, SinkStatus::ok);
    EXPECT_EQ(sink.flush(), SinkStatus::ok);
    EXPECT_EQ(sink.close(), SinkStatus::ok);
    EXPECT_EQ(Bytes(printer.bytes()), text);
    EXPECT_EQ(printer.jobs(), 1);
}

// A printer whose hand-over takes a few calls, as a print command that is still running.
class SlowPrinter : public platform::CapturePrinter {
  public:
    // Number of hand_over calls still answered with pending; each such call uses one up, and once
    // it reaches zero the base printer's real hand-over runs.
    int pending_calls = 0;
    platform::DosResult<platform::HandOver> hand_over() override {
        if (pending_calls > 0) {
            --pending_calls;
            return platform::HandOver::pending;
        }
        return CapturePrinter::hand_over();
    }
};

// With two pending hand-overs the first close already passes the bytes to the printer (they are in
// printer.bytes()) but returns busy. The second close is busy too, and the third reaches the real
// hand-over and returns ok. So close never blocks, and a caller must keep calling it until it
// stops saying busy.
TEST(PrintOutputs, ClosingThePrinterSinkStepsThroughTheHandOverWithoutWaiting) {
    SlowPrinter printer;
    printer.pending_calls = 2;
    PrinterSink sink(printer);
    Bytes text = bytes_of("page");
    sink.write(text);
    EXPECT_EQ(sink.close(), SinkStatus::busy);  // the bytes are offered, the command runs
    EXPECT_EQ(Bytes(printer.bytes()), text);
    EXPECT_EQ(sink.close(), SinkStatus::busy);
    EXPECT_EQ(sink.close(), SinkStatus::ok);
    EXPECT_EQ(printer.jobs(), 1);

    // One failing hand-over makes that close report failed. The job is not lost, because the next
    // close hands over again and the job count becomes 2.
    printer.fail_hand_overs(1);  // a failing command: a later close tries again
    sink.write(text);
    EXPECT_EQ(sink.close(), SinkStatus::failed);
    EXPECT_EQ(sink.close(), SinkStatus::ok);
    EXPECT_EQ(printer.jobs(), 2);
}

// With no pending hand-overs, abandon completes the hand-over at once, so the partial print counts
// as a job. With one pending call the sink stops the command and counts it as abandoned instead of
// waiting.
TEST(PrintOutputs, AnAbortedPrintIsHandedOnWhenThatIsDoneAtOnceElseGivenUp) {
    SlowPrinter printer;
    PrinterSink sink(printer);
    sink.write(bytes_of("half"));
    sink.abandon();
    EXPECT_EQ(printer.jobs(), 1);
    EXPECT_EQ(printer.abandoned(), 0);

    printer.pending_calls = 1;
    sink.write(bytes_of("more"));
    sink.abandon();  // never waits for the command: it is stopped
    EXPECT_EQ(printer.abandoned(), 1);
}

// With a one-hour stall limit, two refusals give busy, busy, then ok, and all bytes arrive. With a
// zero limit the first refusal is already past the limit, so that flush reports failed, and a
// later flush sends the rest.
TEST(PrintOutputs, APrinterThatTakesNothingIsBusyUntilTheStallLimit) {
    platform::CapturePrinter printer;
    Bytes text = bytes_of("abc");
    {
        PrinterSink sink(printer, std::chrono::hours(1));
        sink.write(text);
        printer.fail_next(2);  // not ready twice
        EXPECT_EQ(sink.flush(), SinkStatus::busy);
        EXPECT_EQ(sink.flush(), SinkStatus::busy);
        EXPECT_EQ(sink.flush(), SinkStatus::ok);
        EXPECT_EQ(Bytes(printer.bytes()), text);
    }
    {
        PrinterSink sink(printer, std::chrono::milliseconds(0));
        sink.write(text);
        printer.fail_next(1);
        EXPECT_EQ(sink.flush(), SinkStatus::failed);
        // after the user's key the rest goes
        EXPECT_EQ(sink.flush(), SinkStatus::ok);
    }
}

// Twice block_bytes are taken whole while the printer accepts. Once the printer refuses, a
// one-byte write takes nothing and reports busy, and the retry is accepted. The final size of
// block.size() + 1 shows the refused byte arrived exactly once.
TEST(PrintOutputs, AFullPrinterBufferRefusesMore) {
    platform::CapturePrinter printer;
    PrinterSink sink(printer, std::chrono::hours(1));
    Bytes block(PrinterSink::block_bytes * 2, 'x');
    EXPECT_EQ(sink.write(block).taken, block.size());
    printer.fail_next(1);
    SinkWrite w = sink.write(bytes_of("y"));
    EXPECT_EQ(w.taken, 0u);
    EXPECT_EQ(w.status, SinkStatus::busy);
    EXPECT_EQ(sink.write(bytes_of("y")).status, SinkStatus::ok);
    EXPECT_EQ(sink.flush(), SinkStatus::ok);
    EXPECT_EQ(printer.bytes().size(), block.size() + 1);
}

// The pipe command never reads its input, so writes fill the pipe and start returning busy. The 1
// ms sleeps let the 100 ms stall limit run out, after which a write reports failed instead of
// blocking. The loop bound stops the test if failed never comes.
TEST(PrintOutputs, ACommandThatNeverReadsIsBusyAndThenFailsWithoutBlocking) {
    auto printer = open_engine_printer("|sleep 1");
    PrinterSink sink(*printer, std::chrono::milliseconds(100));
    Bytes chunk(512, 'x');
    bool was_busy = false;
    SinkStatus last = SinkStatus::ok;
    for (int i = 0; i < 100000 && last != SinkStatus::failed; ++i) {
        last = sink.write(chunk).status;
        if (last == SinkStatus::busy) {
            was_busy = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    EXPECT_TRUE(was_busy);
    EXPECT_EQ(last, SinkStatus::failed);
}

// On the 12-line small sheet the page is "Head 1" and a blank line (the header, with % as page 1),
// then "a" and 7 blank lines (8 text lines), then a blank line and "- 1 -" (the footer): 12 lines
// in all.
TEST(PrintOutputs, AFilePrinterOfThePlatformTakesThePrint) {
    TempDir dir(TempDir::Cwd::enter);
    auto printer = open_engine_printer((dir.path() / "out.prn").string());
    platform::DosFileSystem files{platform::DriveTable{}};
    SystemPrintOutputs outputs(files, *printer);
    ScriptedInteraction ui;
    DefaultsRecord defaults = small_sheet();
    PrintJob job(defaults, files, outputs, ui);
    Bytes doc = decode("a\n");
    EXPECT_EQ(job.start_print({}, doc), PrintOutcome::completed);
    Bytes expected = decode("Head 1\n\na\n" + blank(7) + "\n- 1 -\n");
    EXPECT_EQ(dir.read("out.prn"), std::string(expected.begin(), expected.end()));
}

TEST(PrintOutputs, OutputFilesAndTheTemporaryFile) {
    TempDir dir(TempDir::Cwd::enter);
    std::filesystem::create_directory(dir.path() / "tmp");
    // Drive D is mapped to the tmp subdirectory, so the copy file created on 'D' below is expected
    // to be made there.
    platform::DosFileSystem files{platform::DriveTable{"D=" + (dir.path() / "tmp").string()}};
    platform::CapturePrinter printer;
    SystemPrintOutputs outputs(files, printer);

    // A plain name is created in the current directory, which TempDir entered. A name under a
    // directory that does not exist must fail instead of creating that directory.
    auto file = outputs.create_file("OUT.PRN");
    ASSERT_TRUE(file);
    Bytes text = bytes_of("text");
    file.value->write(text);
    EXPECT_EQ(file.value->close(), SinkStatus::ok);
    EXPECT_EQ(dir.read("OUT.PRN"), "text");
    EXPECT_FALSE(outputs.create_file("NO/SUCH/DIR/OUT.PRN"));

    auto copy = outputs.create_copy_file('D');
    ASSERT_TRUE(copy);
    // the temporary file is in no directory: nobody can open, replace or leave it behind
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "tmp"));
    // One write of 100000 bytes must be taken whole. Reading into a buffer 10 bytes larger after
    // rewind returns exactly the count written, so the file holds nothing extra.
    Bytes big(100000, 'z');
    EXPECT_EQ(copy.value->write(big).status, SinkStatus::ok);
    EXPECT_EQ(copy.value->rewind(), platform::DosError::none);
    Bytes back(big.size() + 10);
    auto got = copy.value->read(back);
    ASSERT_TRUE(got);
    EXPECT_EQ(got.value, big.size());
    EXPECT_TRUE(std::equal(big.begin(), big.end(), back.begin()));

    // Drive E points to a path that does not exist, so creating the copy file there fails.
    platform::DosFileSystem missing{platform::DriveTable{"E=/no/such/place"}};
    SystemPrintOutputs nowhere(missing, printer);
    EXPECT_FALSE(nowhere.create_copy_file('E'));
}

// The test is skipped where the device is absent, since nothing else here reproduces a disk that
// takes nothing.
TEST(PrintOutputs, AFileSinkKeepsWhatAFullDiskRefused) {
    // /dev/full takes nothing: every write fails, and a retry offers the same bytes again
    auto fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0) GTEST_SKIP() << "no /dev/full";
    FileSink sink{platform::DosFile(fd)};
    Bytes text = bytes_of("abc");
    // The write reports ok while the flushes fail, so the bytes reach the device only at flush.
    // The repeated failed flush and the failed close show the refused bytes are still held and
    // offered again.
    EXPECT_EQ(sink.write(text).status, SinkStatus::ok);
    EXPECT_EQ(sink.flush(), SinkStatus::failed);
    EXPECT_EQ(sink.flush(), SinkStatus::failed);
    EXPECT_EQ(sink.close(), SinkStatus::failed);
}

}  // namespace
}  // namespace kalmir::testing
