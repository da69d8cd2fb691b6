#include "labels/printer_output.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace marquet {
namespace {

// Notes what row 20 of the screen says each time the program tries to print.
class WatchingPrinter : public platform::CapturePrinter {
  public:
    explicit WatchingPrinter(const platform::CellScreen& screen) : screen_(screen) {}
    platform::DosResult<std::size_t> write(std::span<const std::uint8_t> bytes) override {
        seen.push_back(screen_.row_text(20));
        return CapturePrinter::write(bytes);
    }
    std::vector<std::string> seen;

  private:
    const platform::CellScreen& screen_;
};

class PrinterOutputTest : public testing::UiTest {};

TEST_F(PrinterOutputTest, MessageWhileThePrinterRefusesThenCleared) {
    WatchingPrinter printer(console.screen());
    printer.fail_next(2);
    EXPECT_TRUE(send_to_printer(ui, printer, "abc"));
    ASSERT_EQ(printer.seen.size(), 3u);
    EXPECT_EQ(printer.seen[0].find("Make sure"), std::string::npos);
    EXPECT_EQ(printer.seen[1].substr(25, 29), "Make sure your printer is on.");
    EXPECT_EQ(printer.seen[2].substr(25, 29), "Make sure your printer is on.");
    EXPECT_EQ(text_at(20, 0, 80), "");
    EXPECT_EQ(std::string(printer.bytes().begin(), printer.bytes().end()), "abc");
}

TEST_F(PrinterOutputTest, OtherKeysAreDroppedAndEscGivesUp) {
    platform::CapturePrinter printer;
    printer.fail_next(100);
    press({key::f1, key::esc});
    EXPECT_FALSE(send_to_printer(ui, printer, "abc"));
    EXPECT_TRUE(printer.bytes().empty());
    EXPECT_EQ(text_at(21, 25, 40), "(Press Esc to stop printing.)");
}

}  // namespace
}  // namespace marquet
