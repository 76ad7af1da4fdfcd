/*
 * Loads two scenes in one run and checks that the start-up picture covers the first, swallowing a
 * press on the menu button until it goes, and is absent from the second.
 */
#include "App/Scene/SplashBlocker.h"

#include "App/Scene/SceneFixture.h"

namespace Quorvane::Kestravon::App::Scene {
namespace {

class SplashBlockerTest : public Testing::SceneFixture {
protected:
    // The reset is static, so this state outlives each test's game; clearing it on both sides
    // keeps the tests independent of their order.
    void SetUp() override { SplashBlocker::ResetForTests(); }
    void TearDown() override { SplashBlocker::ResetForTests(); }
};

TEST_F(SplashBlockerTest, TheStartPictureTakesPressesUntilItGoesAndOnlyInTheFirstScene)
{
    StartGame();
    LookChosenAndFirstStepsSeen();
    game.Engine().LoadScene("Room1");
    game.AdvanceFrames(2);
    ASSERT_TRUE(game.Driver().IsVisible("Room1/Splash"));
    game.Driver().Tap("Room1/TopPanel/Buttons/Menu");
    EXPECT_FALSE(game.Driver().Exists("Room1/MenuDialog")) << "the picture takes the press";
    game.Driver().AdvanceSeconds(0.3f);
    EXPECT_FALSE(game.Driver().Exists("Room1/Splash"));
    game.Driver().Tap("Room1/TopPanel/Buttons/Menu");
    EXPECT_TRUE(game.Driver().IsVisible("Room1/MenuDialog"));

    game.Engine().LoadScene("Bank");
    game.AdvanceFrames(2);
    EXPECT_FALSE(game.Driver().Exists("Bank/Splash"));
}

} // namespace
} // namespace Quorvane::Kestravon::App::Scene
