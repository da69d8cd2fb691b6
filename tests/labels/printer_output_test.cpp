/*
 * Tests sending bytes to the printer and handing a finished run over, and the message shown while
 * the printer refuses. WatchingPrinter wraps CapturePrinter and records screen row 20 on every
 * offer and hand-over. This lets each test see what the user was shown at the moment of each try.
 * It can also make a set number of hand-overs report pending before CapturePrinter's own failures
 * and success apply.
 */
#include "labels/printer_output.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace marquet {
namespace {

// Notes what row 20 of the screen says each time the program tries to print or to hand
// the run over.
class WatchingPrinter : public platform::CapturePrinter {
  public:
    explicit WatchingPrinter(const platform::CellScreen& screen) : screen_(screen) {}
    // The snapshot is taken before delegating, so it shows the screen as it was before this try's
    // outcome.
    platform::DosResult<std::size_t> offer(std::span<const std::uint8_t> bytes) override {
        seen.push_back(screen_.row_text(20));
        return CapturePrinter::offer(bytes);
    }
    platform::DosResult<platform::HandOver> hand_over() override {
        seen.push_back(screen_.row_text(20));
        // Pending answers are used up first; only then does CapturePrinter's failure count apply.
        if (pending_hand_overs > 0) {
            --pending_hand_overs;
            return platform::HandOver::pending;
        }
        return CapturePrinter::hand_over();
    }
    std::vector<std::string> seen;
    int pending_hand_overs = 0;

  private:
    // Only a reference is held, so the screen must outlive the printer.
    const platform::CellScreen& screen_;
};

class PrinterOutputTest : public testing::UiTest {};

TEST_F(PrinterOutputTest, MessageWhileThePrinterRefusesThenCleared) {
    WatchingPrinter printer(console.screen());
    printer.fail_next(2);
    EXPECT_TRUE(send_to_printer(ui, printer, "abc"));
    // Two refusals and one success make three offers. The first try shows no message; from the
    // second try on, it is shown at column 25.
    ASSERT_EQ(printer.seen.size(), 3u);
    EXPECT_EQ(printer.seen[0].find("Make sure"), std::string::npos);
    EXPECT_EQ(printer.seen[1].substr(25, 29), "Make sure your printer is on.");
    EXPECT_EQ(printer.seen[2].substr(25, 29), "Make sure your printer is on.");
    // The message is removed once the bytes are taken.
    EXPECT_EQ(text_at(20, 0, 80), "");
    EXPECT_EQ(std::string(printer.bytes().begin(), printer.bytes().end()), "abc");
}

TEST_F(PrinterOutputTest, OtherKeysAreDroppedAndEscGivesUp) {
    platform::CapturePrinter printer;
    printer.fail_next(100);
    press({key::f1, key::esc});
    EXPECT_FALSE(send_to_printer(ui, printer, "abc"));
    EXPECT_TRUE(printer.bytes().empty());
    // The Esc hint is on row 21, starting at the same column as the message.
    EXPECT_EQ(text_at(21, 25, 40), "(Press Esc to stop printing.)");
    EXPECT_EQ(printer.abandoned(), 0) << "what to do with the run is the caller's";
}

TEST_F(PrinterOutputTest, AFailingHandOverIsRetriedWithTheMessage) {
    // A slow hand-over shows nothing; a failing one shows the message until it works.
    WatchingPrinter printer(console.screen());
    printer.pending_hand_overs = 2;
    printer.fail_hand_overs(2);
    EXPECT_TRUE(finish_printing(ui, printer));
    // Two pending answers, two failures and one success make five hand-overs. Only the two tries
    // after the first failure show the message; a pending answer shows nothing.
    ASSERT_EQ(printer.seen.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(printer.seen[i].find("Make sure"), std::string::npos) << i;
    EXPECT_EQ(printer.seen[3].substr(25, 29), "Make sure your printer is on.");
    EXPECT_EQ(printer.seen[4].substr(25, 29), "Make sure your printer is on.");
    EXPECT_EQ(text_at(20, 0, 80), "") << "cleared once the printer has the run";
    EXPECT_EQ(printer.jobs(), 1);
    EXPECT_EQ(printer.abandoned(), 0);
}

TEST_F(PrinterOutputTest, EscWhileTheRunIsHandedOverGivesItUp) {
    WatchingPrinter printer(console.screen());
    printer.pending_hand_overs = 1000;
    press({key::f1, key::esc});
    EXPECT_FALSE(finish_printing(ui, printer));
    EXPECT_EQ(printer.jobs(), 0);
    EXPECT_EQ(printer.abandoned(), 1);
    // The Esc is consumed by finish_printing, so it cannot answer a later question.
    EXPECT_EQ(console.keys_left(), 0u) << "the Esc is taken, not left for the next question";
}

}  // namespace
}  // namespace marquet
