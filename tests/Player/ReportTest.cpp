/*
 * Fills reports by hand and checks when Report::Failed calls a run failed, judged by how and where
 * it ended, its faults and its missing steps.
 */
#include "Player/Report.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Player {
namespace {

TEST(ReportTest, ARunPassesOnlyWhenItEndsWhereThePathIsKnownToEnd)
{
    struct Case {
        const char* outcome;
        const char* stoppedAt;
        const char* knownStop;
        bool failed;
    };
    // Without a known stop only a finished run passes. With one, the run has to be stuck at
    // exactly that step, so even finishing the plan counts as a failure.
    const Case cases[] = {
        {"finished", "the end of the plan", "", false},
        {"stuck", "buy food", "", true},
        {"out of frames", "buy food", "", true},
        {"stuck", "leave the first flat", "leave the first flat", false},
        {"stuck", "sell a program", "leave the first flat", true}, // stuck before the known stop
        {"stuck", "reach the Bank", "leave the first flat", true}, // got past it: the data is old
        {"finished", "the end of the plan", "leave the first flat", true},
    };
    for (const auto& c : cases) {
        Report report;
        report.outcome = c.outcome;
        report.stoppedAt = c.stoppedAt;
        report.knownStop = c.knownStop;
        EXPECT_EQ(report.Failed(), c.failed) << c.outcome << " at " << c.stoppedAt << ", known " << c.knownStop;
    }
}

TEST(ReportTest, AnErrorLineOrAMissingExpectedStepFailsAFinishedRun)
{
    Report report;
    report.outcome = "finished";
    // The last field decides: a missing step marked false does not fail the run, one marked true
    // does.
    report.stepsMissing.push_back({"HELP_49_CC_COMPLETE", "no screen asks for it", false});
    EXPECT_FALSE(report.Failed());
    report.stepsMissing.push_back({"HELP_09_ROOM_APP_PROGRESS", "not shown", true});
    EXPECT_TRUE(report.Failed());
    // Taking the expected step out again leaves the fault line as the only possible reason for the
    // failure.
    report.stepsMissing.pop_back();
    report.faults.push_back("[Dispatcher] Update : boom");
    EXPECT_TRUE(report.Failed());
}

} // namespace
} // namespace Quorvane::Kestravon::Player
