/*
 * Checks that hangup and terminate are noted as end requests only after take_end_requests(true),
 * that interrupt never is, and that end_request() returns the noted signal.
 */
#include "platform/end_request.h"

#include <gtest/gtest.h>

#include <csignal>

namespace platform {
namespace {

TEST(EndRequest, NotedOnlyWhileTheProgramTakesThem) {
    EXPECT_FALSE(note_end_request(SIGHUP)) << "nobody takes them: the signal ends the program";
    EXPECT_EQ(end_request(), 0);
    take_end_requests(true);
    EXPECT_FALSE(note_end_request(SIGINT)) << "only hangup and terminate";
    EXPECT_TRUE(note_end_request(SIGTERM));
    EXPECT_EQ(end_request(), SIGTERM);
    take_end_requests(false);
}

}  // namespace
}  // namespace platform
