/*
 * Raises three real signals in the test's own process and expects StopSignals to record them in a
 * flag, where their default action would end the process.
 */
#include "Main/StopSignals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace Quorvane::Kestravon::Main {
namespace {

TEST(StopSignalsTest, AStopRequestOnlySetsTheFlagWhileTheProgramRuns)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // A new object each round must clear the flag the last round set.
        const StopSignals stopSignals;
        EXPECT_FALSE(StopSignals::Requested());
        std::raise(signal);
        EXPECT_TRUE(StopSignals::Requested());
    }
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL) << "the previous handler is back";
}

} // namespace
} // namespace Quorvane::Kestravon::Main
