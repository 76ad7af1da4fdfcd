/*
 * Checks that log lines reach the sinks attached at the time, in the order written and with
 * trailing spaces kept, and that a file sink which can't be opened is refused with -1.
 */
#include "Host/Log.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Support/LogCapture.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Host {
namespace {

TEST(LogTest, EveryLineReachesTheCaptureAndTheFileInOrder)
{
    Testing::TempDir dir;
    Testing::LogCapture capture;
    const auto path = (dir.Path() / "game.log").string();
    const int fileSink = Log::AddFileSink(path);
    ASSERT_GE(fileSink, 0);

    Log::Write("[DataHelper] Load : ");
    Log::Write("[DataHelper] OnDestroy : ");
    // From here on lines go to the capture but not to the file, so the file ends after two lines
    // and the third getline below fails.
    Log::RemoveSink(fileSink);
    Log::Write("after removal");

    EXPECT_EQ(capture.Lines(),
              (std::vector<std::string>{"[DataHelper] Load : ", "[DataHelper] OnDestroy : ", "after removal"}));
    std::ifstream file(path);
    std::string first, second, third;
    std::getline(file, first);
    std::getline(file, second);
    EXPECT_EQ(first, "[DataHelper] Load : ");
    EXPECT_EQ(second, "[DataHelper] OnDestroy : ");
    EXPECT_FALSE(std::getline(file, third));
}

TEST(LogTest, AnUnwritableFileIsReportedNotFatal)
{
    EXPECT_EQ(Log::AddFileSink("/nonexistent-folder/x/game.log"), -1);
}

} // namespace
} // namespace Quorvane::Kestravon::Host
