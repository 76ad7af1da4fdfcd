/*
 * Writes five log lines while a LogWatch is alive and expects three back, whole and in order: the
 * failed update, the failed database command and the failed start. The scene load and the refused
 * service call do not count as faults.
 */
#include "Player/LogWatch.h"

#include "Host/Log.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Player {
namespace {

TEST(LogWatchTest, KeepsTheLinesThatReportAFault)
{
    LogWatch watch;
    Host::Log::Write("[Dispatcher] Update Room1/Content : boom");
    Host::Log::Write("[SqliteDataContainer] ExecuteCommand : error = disk full");
    Host::Log::Write("[Engine] LoadScene : Room1");
    Host::Log::Write("[ServiceHelper] SendCoins : success='False'; error='not signed in'");
    Host::Log::Write("[Program] Run : cannot start : no assets");
    EXPECT_EQ(watch.Faults(),
        (std::vector<std::string> {"[Dispatcher] Update Room1/Content : boom",
            "[SqliteDataContainer] ExecuteCommand : error = disk full", "[Program] Run : cannot start : no assets"}));
}

} // namespace
} // namespace Quorvane::Kestravon::Player
