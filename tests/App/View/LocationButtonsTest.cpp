/*
 * Tests the row of buttons that takes the player from place to place: when it opens, which buttons
 * it offers and what a move costs. Every test starts in the first room, with the row laid over it
 * on the same canvas. The row refuses to open until a game is published, so OpenRow publishes one
 * before it loads the row. Moves are checked through the scenes requested from the host, the toast
 * and the energy left.
 */
#include "App/View/LocationButtonsParent.h"

#include "App/AppConstants.h"
#include "App/Coding/ProgrammSales.h"
#include "App/Data/DevDataHelper.h"
#include "App/Data/Game.h"
#include "App/DevContext.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerBars.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/ScreenFixture.h"
#include "App/View/LocationButtonScript.h"
#include "Library/L10n/TextHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::App::View {
namespace {

using PlayerState::PlayerStateContainer;

class LocationButtonsTest : public Testing::ScreenFixture {
protected:
    // The first room is loaded before the row, which makes it the room on screen, and a frame
    // passes before the row is looked up.
    LocationButtonsParent& LoadRow()
    {
        LoadContent("Room1");
        engine.Layouts().Instantiate("Scenes/LocationButtons", canvas);
        host.AdvanceFrames(1);
        return *OnScreen<LocationButtonsParent>();
    }
    static std::string Text(const char* key) { return Library::L10n::TextHelper::GetText(key); }
    static void PublishAGame()
    {
        Data::Game game;
        DevContext::DevDataHelper().SaveProgramm(game);
        // Progress equal to the game's whole size finishes it in one go, before it is published.
        game.AppendProgress(game.GetSize());
        Coding::ProgrammSales::PublishGame(game);
    }
    // The row slid in, after the first published game.
    LocationButtonsParent& OpenRow()
    {
        PublishAGame();
        auto& row = LoadRow();
        row.SetVisible(true);
        // Thirty frames are enough for the slide to finish; the first test finds Progress at 1
        // after the same wait.
        host.AdvanceFrames(30);
        return row;
    }
    Host::Scene::Node& Button(const std::string& place) const { return *canvas->Find("LocationButtons/Row/" + place); }
};

TEST_F(LocationButtonsTest, TheFirstRoomKeepsThePlayerInUntilTheFirstGameIsPublished)
{
    auto& row = LoadRow();
    row.SetVisible(true);
    // The refusal shows at once, in the row's state and in the toast, so no frames are advanced.
    EXPECT_FALSE(row.Visible());
    EXPECT_EQ(ToastText(), Text("panel_need_publish_game"));

    // The same row is asked again without reloading, so the condition has to be checked at each
    // SetVisible and not just when the row is made.
    PublishAGame();
    row.SetVisible(true);
    host.AdvanceFrames(30);
    EXPECT_TRUE(row.Visible());
    EXPECT_EQ(row.Progress(), 1.0f);
}

TEST_F(LocationButtonsTest, OnlyPlacesToGoAreOfferedAndTheHeadquartersWaitForTheOffice)
{
    auto& row = OpenRow();
    EXPECT_TRUE(Button("Headquarter").Find("Lock")->ActiveSelf()) << "the headquarters are drawn locked";
    EXPECT_FALSE(Button("Room1").ActiveSelf()) << "the room on screen";
    EXPECT_FALSE(Button("Room2").ActiveSelf()) << "not the player's home";
    EXPECT_TRUE(Button("Shop").ActiveSelf());

    // Energy is the last of the three bars. It must still be 10000 after the press: a locked place
    // shows a toast, requests no scene and costs nothing.
    Testing::SetBars(host.Data(), 100000, 20000, 10000);
    Press(*canvas, "LocationButtons/Row/Headquarter");
    EXPECT_EQ(ToastText(), Text("panel_need_buy_office"));
    EXPECT_TRUE(host.ScenesRequested().empty());
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 10000);

    // The office bought: the lock goes and the button leads there.
    row.SetInteractableButton(Scene::SceneType::Headquarter, true);
    EXPECT_FALSE(Button("Headquarter").Find("Lock")->ActiveSelf());
    Press(*canvas, "LocationButtons/Row/Headquarter");
    ASSERT_FALSE(host.ScenesRequested().empty());
    EXPECT_EQ(host.ScenesRequested().back(), "Headquarters");
}

TEST_F(LocationButtonsTest, AMoveCostsItsEnergyEvenWhenLittleIsLeft)
{
    OpenRow();
    // Only 30 energy is left. The move takes it down to 0, not below, and the shop is requested
    // all the same.
    Testing::SetBars(host.Data(), 100000, 20000, 30);
    Press(*canvas, "LocationButtons/Row/Shop");
    EXPECT_EQ(PlayerStateContainer::GetEnergy(), 0);
    ASSERT_FALSE(host.ScenesRequested().empty());
    EXPECT_EQ(host.ScenesRequested().back(), "Shop");
}

} // namespace
} // namespace Quorvane::Kestravon::App::View
