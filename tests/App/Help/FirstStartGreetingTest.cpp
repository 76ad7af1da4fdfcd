/*
 * Starts a new save directly in a later scene and checks the order of the two things that want the
 * screen: the look dialog first, then that scene's greeting. The same test runs for every scene in
 * the parameter list.
 */
#include "App/Help/HelpScene.h"
#include "App/Help/HelpView.h"
#include "App/Scene/SceneFixture.h"

#include <string>

namespace Quorvane::Kestravon::App::Help {
namespace {

// A new save started in a scene other than the first room: the look is chosen first, and the
// scene's greeting comes after it instead of over the look dialog.
struct FirstScene {
    const char* scene;
    HelpType greeting;
};

class FirstStartGreetingTest : public Testing::SceneFixture, public ::testing::WithParamInterface<FirstScene> {
protected:
    // No view on screen is reported as NONE, so both states can be compared by name, which also
    // makes failures readable.
    HelpType Shown()
    {
        HelpView* view = HelpScene::Of(Root()).ShownView();
        return view == nullptr ? HelpType::NONE : view->GetHelp().Type;
    }
};

TEST_P(FirstStartGreetingTest, TheGreetingWaitsForTheLook)
{
    StartGame();
    scene = GetParam().scene;
    game.Engine().LoadScene(scene);
    game.Driver().AdvanceSeconds(0.5f);
    const std::string look = At("PlayerViewDialog");
    ASSERT_TRUE(game.Driver().IsVisible(look)) << "a new save chooses its look first";
    EXPECT_EQ(HelpTypeNames.NameOf(Shown()), "NONE") << "no step over the look dialog";

    // Pages through the walkthrough until its button disappears; the limit of 10 keeps a button
    // that never goes away from hanging the test.
    for (int step = 0; step < 10 && game.Driver().IsVisible(look + "/Walkthrough/Next"); ++step) {
        game.Driver().Tap(look + "/Walkthrough/Next");
    }
    game.Driver().Tap(look + "/Panel/Ok");
    game.AdvanceFrames(1);
    ASSERT_FALSE(game.Driver().Exists(look));
    EXPECT_EQ(HelpTypeNames.NameOf(Shown()), HelpTypeNames.NameOf(GetParam().greeting));
}

// The scene name becomes part of the test name, so it must be unique and made of characters that
// gtest accepts there, such as letters.
INSTANTIATE_TEST_SUITE_P(Scenes, FirstStartGreetingTest,
    ::testing::Values(FirstScene {"Bank", HelpType::HELP_39_BANK_PRESS_ACCOUNT_GREETINGS},
        FirstScene {"Conference", HelpType::HELP_45_CC_GREETINGS},
        FirstScene {"Shop", HelpType::HELP_24_SHOP_GREETINGS}),
    [](const ::testing::TestParamInfo<FirstScene>& param) { return std::string(param.param.scene); });

} // namespace
} // namespace Quorvane::Kestravon::App::Help
