/*
 * Plays the frame around a room through real taps and simulated time, and checks which nodes of
 * the scene are shown. Each test opens a scene, changes the player's state or taps the top panel,
 * lets frames pass and then looks the dialog or the row up by its path.
 */
#include "App/Scene/FrameConnections.h"

#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneFixture.h"

namespace Quorvane::Kestravon::App::Scene {
namespace {

// The frame opens the player's screens and the row of places.
class FrameConnectionsTest : public Testing::SceneFixture { };

TEST_F(FrameConnectionsTest, AFirstStartAsksForTheLookAndALaterOneDoesNot)
{
    StartGame();
    game.Engine().LoadScene("Room1");
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_TRUE(game.Driver().IsVisible("Room1/PlayerViewDialog"));

    // A stored 1 is the only difference between the two loads of Room1, so it alone keeps the
    // dialog from being built again.
    Store().SetLong(CommonScene::PlayerViewDialogShownPref, 1);
    game.Engine().LoadScene("Room1");
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_FALSE(game.Driver().Exists("Room1/PlayerViewDialog"));
}

TEST_F(FrameConnectionsTest, ALevelUpOpensTheNewLevelDialogAndThePortraitTheStatistics)
{
    Open("Room1");
    game.Driver().Tap(At("TopPanel/Portrait"));
    EXPECT_TRUE(game.Driver().IsVisible(At("PlayerStatsDialog")));

    Open("Conference");
    PlayerState::PlayerStateContainer::AddExp(1000);
    game.AdvanceFrames(1);
    EXPECT_TRUE(game.Driver().IsVisible(At("NewLevelDialog")));
}

TEST_F(FrameConnectionsTest, TheLocationsButtonSlidesThePlacesInAndOut)
{
    Open("Conference");
    ReadHelpThrough();
    const std::string row = At("TopPanel/LocationRow/LocationButtons/Row");
    EXPECT_FALSE(game.Driver().IsVisible(row));
    game.Driver().Tap(At("TopPanel/Buttons/Locations"));
    // The row slides, so its visibility is read only after half a second of game time.
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_TRUE(game.Driver().IsVisible(row + "/Office"));
    EXPECT_FALSE(game.Driver().IsVisible(row + "/Conference")) << "not the place on screen";

    game.Driver().Tap(At("TopPanel/Buttons/Locations"));
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_FALSE(game.Driver().IsVisible(row));
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
