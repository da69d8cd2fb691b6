/*
 * Checks that while a QuietStderr lives, both stdio output and raw writes to descriptor 2 are
 * discarded, and that output shows again once it is gone.
 */
#include "platform/quiet_stderr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

TEST(QuietStderr, SwallowsWhatIsWrittenWhileItLives) {
    ::testing::internal::CaptureStderr();
    std::fputs("before ", stderr);
    {
        QuietStderr quiet;
        std::fputs("hidden ", stderr);
        ASSERT_EQ(::write(STDERR_FILENO, "raw ", 4), 4);
    }
    std::fputs("after", stderr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "before after");
}

}  // namespace
}  // namespace platform
