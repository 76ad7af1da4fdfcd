/*
 * Loads room layouts on a bare canvas and checks what a room does with its stored state:
 * redirecting the player, showing furniture and asking questions. Each test writes upgrades,
 * programs, settings or the clock first, then loads the room or calls UpdateUpgradesVisibility,
 * which both refreshes the furniture and raises the messages.
 */
#include "App/Scene/UpgradeScene.h"

#include "App/Data/App.h"
#include "App/Data/DevDataHelper.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/UpgradeSceneView.h"
#include "App/ScreenFixture.h"
#include "App/Shop/PurchaseTestSupport.h"
#include "Host/Services/Settings.h"
#include "Library/Constants.h"
#include "Library/L10n/TextHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::App::Scene {
namespace {

using PlayerState::Upgrades::UpgradeType;
using U = UpgradeType;

class UpgradeSceneTest : public Testing::ScreenFixture {
protected:
    UpgradeScene& LoadRoom(const std::string& name = "Room1")
    {
        LoadContent(name);
        return *UpgradeScene::Of(engine);
    }
    std::string MessageText() const
    {
        auto* message = MessageDialog();
        return message == nullptr ? "<no message>" : TextAt(message->GetNode(), "Panel/Message");
    }
    static std::string Text(const char* key) { return Library::L10n::TextHelper::GetText(key); }
    // Each app is saved unfinished, then given progress equal to its whole size and saved again,
    // which is what makes it count as complete.
    void AddCompleteApps(int count)
    {
        for (int i = 0; i < count; ++i) {
            Data::App app;
            host.Data().SaveApp(app);
            app.AppendProgress(app.GetSize());
            host.Data().SaveApp(app);
        }
    }
    // A hidden piece keeps its node, so tests ask the view IsShown; nullptr means that no such
    // node or view exists.
    UpgradeSceneView* ViewOf(const std::string& upgrade) const
    {
        Host::Scene::Node* node = canvas->Find("Content/Furniture/" + upgrade);
        return node == nullptr ? nullptr : node->GetComponent<UpgradeSceneView>();
    }
};

TEST_F(UpgradeSceneTest, ARoomThatIsNotTheCurrentOneSendsThePlayerHome)
{
    LoadRoom("Room2");
    ASSERT_FALSE(host.ScenesRequested().empty());
    EXPECT_EQ(host.ScenesRequested().back(), "Room1");
}

TEST_F(UpgradeSceneTest, FurnitureStandsWhileItsUpgradeIsActiveAndNothingReplacesIt)
{
    Testing::PlaceUpgrades({U::ROOM1_TABLE_1, U::ROOM1_PC_1});
    auto& room = LoadRoom();
    EXPECT_TRUE(ViewOf("ROOM1_TABLE_1")->IsShown());
    EXPECT_TRUE(ViewOf("ROOM1_PC_1")->IsShown());
    EXPECT_FALSE(ViewOf("ROOM1_FRIDGE_1")->IsShown());

    Testing::PlaceUpgrades({U::ROOM1_PC_2});
    // Placing an upgrade leaves the loaded room as it was until this call. The monitor is not
    // placed itself: it shows along with ROOM1_PC_2.
    room.UpdateUpgradesVisibility();
    EXPECT_FALSE(ViewOf("ROOM1_PC_1")->IsShown());
    EXPECT_TRUE(ViewOf("ROOM1_PC_2")->IsShown());
    EXPECT_TRUE(ViewOf("ROOM1_PC_2_MONITOR")->IsShown());
}

TEST_F(UpgradeSceneTest, AnAwardAwaitedFromAnEventIsAskedAboutOncePerVisit)
{
    // Everything before the first medal is bought: the next upgrade is the medal.
    for (int type = static_cast<int>(U::ROOM1); type < static_cast<int>(U::ROOM1_MEDAL_1); ++type) {
        // The loop relies on the enum listing the upgrades in order, with the medal right after
        // the last one bought here.
        PlayerState::Upgrades::UpgradeUtils::SetUpgradePurchased(static_cast<UpgradeType>(type), true);
    }
    auto& room = LoadRoom();
    EXPECT_EQ(MessageDialog(), nullptr) << "not while the room starts";
    room.UpdateUpgradesVisibility();
    EXPECT_EQ(MessageText(), Text("competition_await_message"));
    AnswerMessage(false);
    room.UpdateUpgradesVisibility();
    EXPECT_EQ(MessageDialog(), nullptr);
}

TEST_F(UpgradeSceneTest, TheRatingIsAskedAfterFiveCompleteProgramsAndAgainADayLaterOnATenthMove)
{
    AddCompleteApps(4);
    auto& room = LoadRoom();
    EXPECT_EQ(MessageDialog(), nullptr);

    AddCompleteApps(1);
    room.UpdateUpgradesVisibility();
    ASSERT_EQ(MessageText(), Text("rate_app"));
    AnswerMessage(false);
    // Declining stores the earliest time for the next question, exactly one day of ticks ahead of
    // the unmoved clock.
    EXPECT_EQ(host.Data().GetLong(UpgradeScene::NextRateTimePref), host.ClockTicks() + Library::Constants::TicksPerDay);

    auto& settings = engine.Settings();
    host.AdvanceClock(Library::Constants::TicksPerDay);
    // Now the day has passed but the count is 9, so only the move condition holds the question
    // back.
    settings.SetInt(CommonScene::ChangeScenesCountPref, 9);
    room.UpdateUpgradesVisibility();
    EXPECT_EQ(MessageDialog(), nullptr) << "not a tenth move";
    settings.SetInt(CommonScene::ChangeScenesCountPref, 10);
    // One tick back leaves the clock just short of the stored time with the count at 10; the tick
    // added below lands exactly on it, which is enough to ask.
    host.AdvanceClock(-1);
    room.UpdateUpgradesVisibility();
    EXPECT_EQ(MessageDialog(), nullptr) << "not yet a day";
    host.AdvanceClock(1);
    room.UpdateUpgradesVisibility();
    ASSERT_EQ(MessageText(), Text("rate_app"));
    AnswerMessage(true);
    EXPECT_EQ(host.Data().GetLong(UpgradeScene::RateAppPref), 1);
    room.UpdateUpgradesVisibility();
    EXPECT_EQ(MessageDialog(), nullptr) << "never again once accepted";
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
