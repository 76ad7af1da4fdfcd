/*
 * Exercises the scene's tutorial host from request to close: whether a step may be shown, when it
 * counts as shown, and what runs when it closes. Message steps are marked as shown when they
 * appear, action steps only when their hand is pressed. One step can be on screen at a time, and a
 * refused request returns false without being kept. Closing first stores the flag and logs the
 * event, then calls the caller's handler, which may show the next step. The shared fixture
 * supplies the canvas and records closed steps.
 */
#include "App/Help/HelpScene.h"

#include "App/Data/DevDataHelper.h"
#include "App/Help/HelpContainer.h"
#include "App/Help/HelpFixture.h"
#include "App/Help/HelpUtils.h"
#include "Host/Engine.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quorvane::Kestravon::App::Help {
namespace {

using HelpSceneTest = HelpFixture;

// A tap on the empty top left of the screen, away from the presenter and the hand.
constexpr Host::Vector2 Background {30.0f, 300.0f};

TEST_F(HelpSceneTest, AMessageStepCountsAsShownAtOnceAndClosesOnAnyTap)
{
    Testing::LogCapture log;
    ASSERT_TRUE(Show(HelpType::HELP_01_ROOM_GREETINGS));
    EXPECT_TRUE(HelpUtils::IsHelpShown(HelpType::HELP_01_ROOM_GREETINGS));
    EXPECT_EQ(log.Lines().front(), "[HelpScene] ShowHelp : 'HELP_01_ROOM_GREETINGS'");
    // Asked again while its view is still open.
    EXPECT_FALSE(Host().ShowHelp(HelpType::HELP_01_ROOM_GREETINGS));

    TapAt(Background);
    EXPECT_EQ(closed, std::vector {HelpType::HELP_01_ROOM_GREETINGS});
    EXPECT_EQ(Host().ShownView(), nullptr);
    // Still refused after the view is gone, now because the stored flag says the step was shown.
    // The handler is not called for a refused request, so closed keeps its single entry.
    EXPECT_FALSE(Show(HelpType::HELP_01_ROOM_GREETINGS));
    EXPECT_TRUE(closed.size() == 1);
}

TEST_F(HelpSceneTest, AStepAskedForWhileAnotherIsOnScreenIsDroppedNotQueued)
{
    ASSERT_TRUE(Show(HelpType::HELP_01_ROOM_GREETINGS));
    Testing::LogCapture log;
    EXPECT_FALSE(Show(HelpType::HELP_02_ROOM_BASE_ITEMS));
    // The request is logged before it is refused, so both lines appear in this order.
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> {"[HelpScene] ShowHelp : 'HELP_02_ROOM_BASE_ITEMS'", "Help overlapping"}));
    // A refused step is not marked as shown, which is why the same request succeeds once the first
    // view is closed.
    EXPECT_FALSE(HelpUtils::IsHelpShown(HelpType::HELP_02_ROOM_BASE_ITEMS));

    View().Close();
    game.AdvanceFrames(1);
    EXPECT_EQ(closed, std::vector {HelpType::HELP_01_ROOM_GREETINGS});
    EXPECT_TRUE(Show(HelpType::HELP_02_ROOM_BASE_ITEMS));
}

TEST_F(HelpSceneTest, AnActionStepIsShownUntilItsHandIsPressedAndOnlyTheHandClosesIt)
{
    Testing::AnalyticsRecorder analytics;
    ASSERT_TRUE(Show(HelpType::HELP_03_ROOM_PRESS_UPGRDES));
    // An action step is marked only on its press; otherwise a player who left early would never be
    // asked again.
    EXPECT_FALSE(HelpUtils::IsHelpShown(HelpType::HELP_03_ROOM_PRESS_UPGRDES));

    TapAt(Background);
    TapAt(game.Driver().CanvasCentreOf("HelpView/Face/Bubble"));
    EXPECT_TRUE(closed.empty());
    EXPECT_NE(Host().ShownView(), nullptr);

    game.Driver().Tap("HelpView/Hand");
    EXPECT_EQ(closed, std::vector {HelpType::HELP_03_ROOM_PRESS_UPGRDES});
    EXPECT_TRUE(HelpUtils::IsHelpShown(HelpType::HELP_03_ROOM_PRESS_UPGRDES));
    ASSERT_EQ(analytics.events.size(), 1u);
    // The event name is the prefix followed by the first eight letters of the step's name, here
    // HELP_03_.
    EXPECT_EQ(analytics.events[0].name, "HELP_CLOSED_HELP_03_");
}

TEST_F(HelpSceneTest, TheHostHandlesTheCloseBeforeTheCallersHandler)
{
    Testing::AnalyticsRecorder analytics;
    Testing::LogCapture log;
    bool storedBeforeHandler = false;
    // The lambda checks from inside the handler that the flag is stored and the event is already
    // sent. Checking after the tap could not tell which came first.
    ASSERT_TRUE(Host().ShowHelp(HelpType::HELP_16_ROOM_PRESS_START_AUCTION,
        [&](const Help& help) { storedBeforeHandler = HelpUtils::IsHelpShown(help) && analytics.events.size() == 1; }));
    game.Driver().Tap("HelpView/Hand");
    EXPECT_TRUE(storedBeforeHandler);
    EXPECT_TRUE(log.HasLineStartingWith("[HelpScene] OnHelpClosed : 'HELP_16_ROOM_PRESS_START_AUCTION'"));
}

TEST_F(HelpSceneTest, ClosingAStepLogsTheFirstEightLettersOfItsName)
{
    Testing::AnalyticsRecorder analytics;
    ASSERT_TRUE(Show(HelpType::HELP_40_BANK_ACCOUNT_OPEN));
    View().Close();
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "HELP_CLOSED_HELP_40_");
}

TEST_F(HelpSceneTest, ACloseHandlerChainsTheNextStepAndAShownNextEndsTheChainSilently)
{
    // Marked in advance so that the chain has an end: HELP_02 names HELP_03 as its successor, and
    // that request will be refused.
    HelpUtils::SetHelpShown(HelpType::HELP_03_ROOM_PRESS_UPGRDES, true);
    std::vector<bool> nextShown;
    // The handler passes itself on and captures by reference, so it must live as long as a step of
    // the chain is open. ShowHelp succeeds from inside it, so the closing view no longer counts as
    // being on screen by then.
    HelpCloseHandler chain = [&](const Help& help) {
        closed.push_back(help.Type);
        if (help.NextType != HelpType::NONE) {
            nextShown.push_back(Host().ShowHelp(help.NextType, chain));
        }
    };
    ASSERT_TRUE(Host().ShowHelp(HelpType::HELP_01_2_ROOM_PASPORT_INFO, chain));
    // Each tap closes one step: the first opens 01_3 (true), the second opens HELP_02 (true), the
    // third asks for HELP_03 and gets false.
    TapAt(Background);
    TapAt(Background);
    TapAt(Background);
    EXPECT_EQ(closed,
        (std::vector {HelpType::HELP_01_2_ROOM_PASPORT_INFO, HelpType::HELP_01_3_ROOM_PASPORT_INFO_NO_BG,
            HelpType::HELP_02_ROOM_BASE_ITEMS}));
    EXPECT_EQ(nextShown, (std::vector {true, true, false}));
    EXPECT_EQ(Host().ShownView(), nullptr);
}

TEST_F(HelpSceneTest, AnActionStepLeftWithoutPressingItsHandIsShownAgainNextTime)
{
    ASSERT_TRUE(Show(HelpType::HELP_07_ROOM_PRESS_PC));
    // The next scene also names its node Canvas, because the fixture's Host() looks the host up
    // through that name.
    engine.RegisterScene("Next", [](Host::Engine& next) { next.CreateNode("Canvas"); });
    engine.LoadScene("Next");
    game.AdvanceFrames(1);
    EXPECT_EQ(Host().ShownView(), nullptr);
    // Leaving the scene removes the view without closing it, so neither the handler runs nor the
    // flag is set.
    EXPECT_TRUE(closed.empty());
    EXPECT_FALSE(HelpUtils::IsHelpShown(HelpType::HELP_07_ROOM_PRESS_PC));
    EXPECT_TRUE(Show(HelpType::HELP_07_ROOM_PRESS_PC));
}

TEST_F(HelpSceneTest, ASceneWithoutAHostGetsOneMadeWhenFirstAskedFor)
{
    HelpScene& host = Host();
    EXPECT_EQ(&Host(), &host);
    // The host that was made has no parent; it is not placed under the canvas it was asked for
    // with.
    EXPECT_EQ(host.GetNode().Parent(), nullptr);
}

TEST_F(HelpSceneTest, EveryNodeReachesTheHostOnItsSceneRootAndAStandInThereTakesTheSteps)
{
    engine.RegisterScene("Room", [](Host::Engine& next) {
        Host::Scene::Node& root = next.CreateNode("Room");
        root.AddComponent<Host::Controls::Canvas>();
        root.AddComponent<HelpScene>();
        next.CreateNode("Content", &root);
        next.CreateNode("Elsewhere");
    });
    engine.LoadScene("Room");
    game.AdvanceFrames(1);
    HelpScene& host = *engine.Find("Room")->GetComponent<HelpScene>();
    EXPECT_EQ(&HelpScene::Of(*engine.Find("Room/Content")), &host);
    // A node outside the scene's canvas, such as the tutorial's own view.
    EXPECT_EQ(&HelpScene::Of(*engine.Find("Elsewhere")), &host);

    std::vector<HelpType> asked;
    host.ReplaceShower([&asked](const Help& help, const HelpCloseHandler&) {
        asked.push_back(help.Type);
        return true;
    });
    EXPECT_TRUE(HelpScene::Of(*engine.Find("Room/Content")).ShowHelp(HelpType::HELP_07_ROOM_PRESS_PC));
    EXPECT_EQ(asked, std::vector {HelpType::HELP_07_ROOM_PRESS_PC});
    EXPECT_EQ(host.ShownView(), nullptr);
    EXPECT_FALSE(HelpUtils::IsHelpShown(HelpType::HELP_07_ROOM_PRESS_PC));

    // An empty function brings the normal showing back.
    host.ReplaceShower({});
    EXPECT_TRUE(host.ShowHelp(HelpType::HELP_07_ROOM_PRESS_PC));
    EXPECT_NE(host.ShownView(), nullptr);
}

// Two screens over one step (the quit question, then the idle pause): the step comes back once
// the last of them is gone, stays the step on screen meanwhile, and a hold kept past the host
// brings nothing back.
TEST_F(HelpSceneTest, AStepStandsAsideUntilTheLastHoldIsLetGo)
{
    EXPECT_EQ(Host().StandAside(), nullptr) << "no step, nothing to hold";
    ASSERT_TRUE(Show(HelpType::HELP_01_ROOM_GREETINGS));
    Host::Scene::Node& view = View().GetNode();
    HelpScene::AsideHold first = Host().StandAside();
    HelpScene::AsideHold second = Host().StandAside();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(view.ActiveSelf());
    // The view is only inactive, not closed, so it still blocks other steps.
    EXPECT_EQ(Host().ShownView(), &View());
    EXPECT_FALSE(Show(HelpType::HELP_02_ROOM_BASE_ITEMS)) << "a step standing aside is still on screen";
    // Releasing the first hold changes nothing while the second is alive; the view returns with
    // the last one.
    first.reset();
    EXPECT_FALSE(view.ActiveSelf());
    second.reset();
    EXPECT_TRUE(view.ActiveSelf());

    HelpScene::AsideHold kept = Host().StandAside();
    ASSERT_NE(kept, nullptr);
    Host().GetNode().Destroy();
    game.AdvanceFrames(1);
    // Lets the hold go after its host has been destroyed and a frame has passed. No expectation
    // follows, because the point is that the release must not touch the host that is gone.
    kept.reset();
}

TEST_F(HelpSceneTest, ATemplateWithoutAViewFailsAndLeavesNothingOnScreen)
{
    HelpScene& host = Host();
    host.helpViewLayout = "Dialogs/Toast";
    // Counted after Host() has been called, since that call may itself add a root node.
    std::size_t roots = engine.RootCount();
    EXPECT_THROW(host.ShowHelp(HelpType::HELP_01_ROOM_GREETINGS), std::invalid_argument);
    // Gives the engine a frame to finish removing the node built from the unsuitable layout before
    // the roots are counted again.
    game.AdvanceFrames(1);
    EXPECT_EQ(engine.RootCount(), roots);
    // A message step is normally marked as soon as it is shown, so this proves that marking comes
    // only after the view was made.
    EXPECT_FALSE(HelpUtils::IsHelpShown(HelpType::HELP_01_ROOM_GREETINGS));
}

} // namespace
} // namespace Quorvane::Kestravon::App::Help
