/*
 * Checks the analytics file, which holds one JSON object on each line. The first test drives
 * LocalAnalytics directly on a damaged file; the others start a whole game through GameHost,
 * report events through the game's own calls and read the file back. A started game writes an
 * activation record first, so the reported events follow it. The last test follows a video offer
 * from question to failure when no video is available.
 */
#include "Library/Platform/LocalAnalytics.h"

#include "App/DevContext.h"
#include "Library/Common/AdsHelper.h"
#include "Library/Common/Context.h"
#include "Library/FBEventController.h"
#include "Library/Platform/LocalRewardedVideo.h"
#include "Library/Platform/StandInScreens.h"
#include "Library/Platform/StandInServices.h"
#include "Support/GameHost.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvane::Kestravon::Library::Platform {
namespace {

// The started game's analytics file, one JSON object a line.
std::vector<nlohmann::json> AnalyticsLines(const Testing::GameHost& game)
{
    // Opened anew on each call while the game is still running, so records must have reached the
    // file by then. A line that is not complete JSON makes parse throw and fails the test.
    std::ifstream input(game.DataFolder() / StandInServices::AnalyticsFileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(input, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(LocalAnalyticsTest, ALineCutShortIsEndedBeforeTheNextRecord)
{
    Testing::TempDir dir;
    const auto file = dir.Path() / "analytics.jsonl";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LocalAnalytics opens the file. It deliberately lacks a line end.
    std::ofstream(file, std::ios::binary) << "{\"time\":1,\"event\":\"NO_FO";
    LocalAnalytics analytics(file);
    analytics.ReportActivation();
    // The second record shows that the missing line end is added once: the fragment and two
    // records make exactly three lines, with no blank one between them.
    analytics.ReportActivation();
    std::ifstream input(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(input, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"time\":1,\"event\":\"NO_FO");
    EXPECT_TRUE(nlohmann::json::parse(lines[1]).contains("activation"));
    EXPECT_TRUE(nlohmann::json::parse(lines[2]).contains("activation"));
}

TEST(LocalAnalyticsTest, TheGameStartIsReportedAsActivation)
{
    Testing::GameHost game;
    game.AdvanceFrames(1);
    const auto lines = AnalyticsLines(game);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["activation"], true);
    // The host's clock starts at a fixed value, so the time can be compared exactly.
    EXPECT_EQ(lines[0]["time"], Testing::GameHost::StartTicks);
}

TEST(LocalAnalyticsTest, EventsKeepTheirValueAndParameters)
{
    Testing::GameHost game;
    game.AdvanceFrames(1);
    FBEventController::LogEvent("NO_FOOD");
    FBEventController::LogEvent("NEW_LEVEL", 7);
    FBEventController::LogSumEvent("OFFICE_PURCHASED", 2500.0f);
    FBEventController::LogSumEvent("ORDER_SOLD", 3, 120.5f);

    const auto lines = AnalyticsLines(game);
    ASSERT_EQ(lines.size(), 5u);
    // An event without a number has a null value, while one with just an id has value 0 and
    // carries the id in its parameters. The sum events put the amount in value, so ORDER_SOLD with
    // 3 and 120.5 becomes value 120.5 and id 3.
    const nlohmann::json expected[] = {
        {{"event", "NO_FOOD"}, {"value", nullptr}, {"parameters", nlohmann::json::object()}},
        {{"event", "NEW_LEVEL"}, {"value", 0.0}, {"parameters", {{"id", 7}}}},
        {{"event", "OFFICE_PURCHASED"}, {"value", 2500.0}, {"parameters", nlohmann::json::object()}},
        {{"event", "ORDER_SOLD"}, {"value", 120.5}, {"parameters", {{"id", 3}}}},
    };
    for (std::size_t index = 0; index < std::size(expected); ++index) {
        // The offset skips the activation record. A copy is taken so that its time, which is not
        // under test here, can be erased before comparing whole objects.
        nlohmann::json line = lines[index + 1];
        line.erase("time");
        EXPECT_EQ(line, expected[index]) << index;
    }
}

TEST(LocalAnalyticsTest, AnOfferWithoutVideoShowsInTheFunnel)
{
    Testing::GameHost game;
    game.Engine().Settings().SetInt(StandInServices::VideosAvailablePref, 0);
    // Saved before the restart, so that the run under test begins with no videos available.
    game.Engine().Settings().Save();
    game.Restart();
    game.AdvanceFrames(1);

    App::DevContext::SendVideoAdEvent("RESTORE_FOOD", "VIDEO_QUESTION_OPENED");
    App::DevContext::SendVideoAdEvent("RESTORE_FOOD", "VIDEO_QUESTION_ANSWERED_YES");
    bool rewarded = false;
    Common::Context::AdsHelper()->PlayVideo("RESTORE_FOOD", [&rewarded] { rewarded = true; });
    game.AdvanceFrames(2);

    std::vector<std::string> funnel;
    for (const auto& line : AnalyticsLines(game)) {
        // The activation record has no event field; the default of an empty string lets it be
        // passed over instead of throwing.
        if (line.value("event", "") == "VIDEO_AD") {
            EXPECT_EQ(line["value"], 1.0);
            EXPECT_EQ(line["parameters"]["PLACE"], "RESTORE_FOOD");
            funnel.push_back(line["parameters"]["EVENT_NAME"]);
        }
    }
    // The test sends the first two events itself; VIDEO_FAILED has to come from PlayVideo.
    EXPECT_EQ(
        funnel, (std::vector<std::string> {"VIDEO_QUESTION_OPENED", "VIDEO_QUESTION_ANSWERED_YES", "VIDEO_FAILED"}));
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(game.Driver().Exists(std::string(StandInScreens::OwnCanvasName) + "/RewardedVideo"));
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Platform
