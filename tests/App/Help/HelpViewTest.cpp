/*
 * Checks the tutorial view as the player meets it: which parts are visible, where hand, presenter
 * and bubble stand, what closes the step and when the voice is heard. Each test shows a step
 * through the scene's host and then reads nodes by path or taps them. Positions are compared in
 * canvas pixels on a 720 by 1280 screen, whose origin is the top left, whereas scene and anchored
 * positions count y upwards from the centre. A test that shows several steps closes each one
 * first, because an open step blocks the next.
 */
#include "App/Help/HelpView.h"

#include "App/Help/HelpContainer.h"
#include "App/Help/HelpFixture.h"
#include "App/Help/HelpTarget.h"
#include "App/Help/HelpUtils.h"
#include "App/Help/HelpViewSkin.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Host/Engine.h"
#include "Library/L10n/TextHelper.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Quorvane::Kestravon::App::Help {
namespace {

using HelpViewTest = HelpFixture;

// A missing node counts as hidden, and so does one whose parent is inactive.
bool Visible(Host::Engine& engine, const char* path)
{
    Host::Scene::Node* node = engine.Find(path);
    return node != nullptr && node->ActiveInHierarchy();
}

// Where a node's pivot is on the canvas, in pixels from the top left.
Host::Vector2 OnCanvas(Host::Engine& engine, const char* path)
{
    // Find's result is used unchecked, so the path must exist.
    return engine.Camera().WorldToCanvas(engine.Find(path)->Position());
}

TEST_F(HelpViewTest, AMessageStepHasTheNextButtonAndShadeAndAnActionStepOnlyTheHand)
{
    struct Case {
        HelpType step;
        bool hand;
    };
    for (const Case& c :
        {Case {HelpType::HELP_02_ROOM_BASE_ITEMS, false}, Case {HelpType::HELP_07_ROOM_PRESS_PC, true}}) {
        SCOPED_TRACE(HelpTypeNames.NameOf(c.step));
        ASSERT_TRUE(Show(c.step));
        EXPECT_EQ(Visible(engine, "HelpView/Hand"), c.hand);
        EXPECT_EQ(Visible(engine, "HelpView/Face/Bubble/Next"), !c.hand);
        EXPECT_EQ(Visible(engine, "HelpView/Shade"), !c.hand);
        EXPECT_TRUE(Visible(engine, "HelpView/Face/Presenter"));
        EXPECT_EQ(game.Driver().TextOf("HelpView/Face/Bubble/Text"),
            Library::L10n::TextHelper::GetText(HelpContainer::Get(c.step).TextKey));
        // Without closing and a frame in between, the second case would be refused as overlapping.
        View().Close();
        game.AdvanceFrames(1);
    }
}

TEST_F(HelpViewTest, TheNextButtonAndTheFaceCloseAMessageStepAndTheButtonClicks)
{
    for (const char* control : {"HelpView/Face/Bubble/Next", "HelpView/Face/Presenter"}) {
        SCOPED_TRACE(control);
        // The first pass leaves the step marked as shown, and the second would be refused without
        // this reset. The played clips and closed steps are emptied too, so that each control is
        // judged alone.
        HelpUtils::SetHelpShown(HelpType::HELP_11_ROOM_APP_COMPLETE, false);
        game.Driver().Backend().Audio().ClearPlayed();
        closed.clear();
        ASSERT_TRUE(Show(HelpType::HELP_11_ROOM_APP_COMPLETE));
        game.Driver().Tap(control);
        EXPECT_EQ(closed, std::vector {HelpType::HELP_11_ROOM_APP_COMPLETE});
        bool clicked = PlayedClips() == std::vector<std::string> {"ui_click1"};
        // Both controls close the step, but only the button makes the click; the presenter closes
        // it silently.
        EXPECT_EQ(clicked, std::string(control).ends_with("Next"));
        game.AdvanceFrames(1);
    }
}

TEST_F(HelpViewTest, ThePresenterOfTheStepsKindIsShownAndHeardHalfASecondLater)
{
    ASSERT_TRUE(Show(HelpType::HELP_24_SHOP_GREETINGS));
    ASSERT_NE(View().Skin(), nullptr);
    EXPECT_EQ(View().Skin()->viewType, HelpViewType::Shop);
    EXPECT_EQ(game.Driver().PictureOf("HelpView/Face/Presenter"), "Help/presenter_shop");

    // 0.4 seconds is still silent, and 0.4 + 0.2 = 0.6 is past the half second, so the delay is
    // bracketed without depending on an exact frame.
    game.Driver().AdvanceSeconds(0.4f);
    EXPECT_TRUE(PlayedClips().empty());
    game.Driver().AdvanceSeconds(0.2f);
    ASSERT_EQ(PlayedClips(), std::vector<std::string> {"voice_shop"});
    // The voice is played at twice the constant.
    EXPECT_FLOAT_EQ(game.Driver().Backend().Audio().Played()[0].volume, 2 * HelpView::VoiceVolume);

    // Closing stops the voice that is playing.
    View().Close();
    EXPECT_TRUE(game.Driver().Backend().Audio().Playing().empty());
}

TEST_F(HelpViewTest, AViewClosedBeforeHalfASecondNeverSpeaks)
{
    ASSERT_TRUE(Show(HelpType::HELP_02_ROOM_BASE_ITEMS));
    // Closed at 0.3 seconds, then run on to 1.3: the delayed voice must have been cancelled with
    // the view.
    game.Driver().AdvanceSeconds(0.3f);
    View().Close();
    game.Driver().AdvanceSeconds(1.0f);
    EXPECT_TRUE(PlayedClips().empty());
}

TEST_F(HelpViewTest, ALeftStepMirrorsThePresenterButNotTheTextAndRaisesItByItsShift)
{
    Testing::LogCapture log;
    float restY = 0.0f;
    {
        ASSERT_TRUE(Show(HelpType::HELP_02_ROOM_BASE_ITEMS));
        // The resting height comes from a step without a shift and is the base for the comparison
        // below.
        restY = engine.Find("HelpView/Face")->AnchoredPosition().y;
        View().Close();
        game.AdvanceFrames(1);
    }
    // Left, raised by -0.5 scene units.
    ASSERT_TRUE(Show(HelpType::HELP_33_ROOM_PRESS_FOOD));
    Host::Scene::Node& face = *engine.Find("HelpView/Face");
    // The a entry of the transform is its horizontal scale, negative when mirrored. Text and
    // button sit inside the mirrored face, so they must be mirrored once more to read the right
    // way round.
    EXPECT_LT(face.LocalToWorld().a, 0.0f);
    EXPECT_GT(engine.Find("HelpView/Face/Bubble/Text")->LocalToWorld().a, 0.0f);
    EXPECT_GT(engine.Find("HelpView/Face/Bubble/Next")->LocalToWorld().a, 0.0f);
    // A negative shift lowers the face, because anchored y counts upwards: half a scene unit,
    // converted to pixels.
    EXPECT_FLOAT_EQ(face.AnchoredPosition().y, restY - 0.5f * engine.Camera().PixelsPerUnit());
    EXPECT_EQ(log.Lines().back(), "[HelpView] SetHelp : l=True; ys=-0.5");
}

TEST_F(HelpViewTest, TheHandStandsAtItsPositionFromTheScreenCentreKeptOnTheScreen)
{
    // (0, -3) is on the screen; (6.2, H - 0.9) of a landscape screen is past the right edge.
    ASSERT_TRUE(Show(HelpType::HELP_07_ROOM_PRESS_PC));
    float unit = engine.Camera().PixelsPerUnit();
    Host::Vector2 at = OnCanvas(engine, "HelpView/Hand");
    EXPECT_NEAR(at.x, 360.0f, 0.01f);
    // The centre is at (360, 640). Three units below it are added, since canvas y grows downwards.
    EXPECT_NEAR(at.y, 640.0f + 3.0f * unit, 0.01f);
    View().Close();
    game.AdvanceFrames(1);

    ASSERT_TRUE(Show(HelpType::HELP_22_ROOM_PRESS_LOCATIONS));
    game.AdvanceFrames(1);
    Host::Scene::Node& handNode = *engine.Find("HelpView/Hand");
    Host::Rect local = handNode.LocalRect();
    // Two opposite corners are enough to bound an unrotated rectangle; the 0.01 allows for
    // rounding.
    for (Host::Vector2 corner : {Host::Vector2 {local.x, local.y}, Host::Vector2 {local.Right(), local.Bottom()}}) {
        Host::Vector2 canvas = engine.Camera().WorldToCanvas(handNode.LocalToWorld().Apply(corner));
        EXPECT_GE(canvas.x, -0.01f);
        EXPECT_LE(canvas.x, 720.01f);
        EXPECT_GE(canvas.y, -0.01f);
        EXPECT_LE(canvas.y, 1280.01f);
    }
    // The hand that was moved back onto the screen must still take the tap that closes its step.
    game.Driver().Tap("HelpView/Hand");
    EXPECT_EQ(closed.back(), HelpType::HELP_22_ROOM_PRESS_LOCATIONS);
}

TEST_F(HelpViewTest, TheHandPointsAtTheControlMarkedForTheStep)
{
    Host::Scene::Node& button = engine.CreateNode("Upgrades", engine.Find("Canvas"));
    button.SetAnchoredPosition({-200.0f, 300.0f});
    button.SetSizeDelta({120.0f, 80.0f});
    // A marked control overrides the step's own position. That position lies right of the centre,
    // at x = 2.5, so a hand found left of it can only have come from the control.
    button.AddComponent<HelpTarget>().help = HelpType::HELP_03_ROOM_PRESS_UPGRDES;
    game.AdvanceFrames(1);

    ASSERT_TRUE(Show(HelpType::HELP_03_ROOM_PRESS_UPGRDES));
    Host::Vector2 at = OnCanvas(engine, "HelpView/Hand");
    // The anchored (-200, 300) becomes 360 - 200 = 160 and 640 - 300 = 340 on the canvas.
    EXPECT_NEAR(at.x, 360.0f - 200.0f, 0.01f);
    EXPECT_NEAR(at.y, 640.0f - 300.0f, 0.01f);
}

// The node's rectangle on the canvas, in pixels from the top left.
Host::Rect CanvasRect(Host::Engine& engine, const std::string& path)
{
    const Host::Scene::Node& node = *engine.Find(path);
    const Host::Rect local = node.LocalRect();
    const Host::Vector2 a = engine.Camera().WorldToCanvas(node.LocalToWorld().Apply({local.x, local.y}));
    const Host::Vector2 b = engine.Camera().WorldToCanvas(node.LocalToWorld().Apply({local.Right(), local.Bottom()}));
    // The y axis turns over on the way to the canvas, and a mirrored node swaps left and right, so
    // either corner may be the smaller one. Minimum and absolute difference give a positive size
    // in each case, as long as the node is not rotated.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool Overlap(const Host::Rect& a, const Host::Rect& b)
{
    // Strict comparisons let rectangles that merely touch pass as separate: one ending at 10 does
    // not overlap one starting at 10.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

TEST_F(HelpViewTest, ThePresenterAndTheBubbleStepAsideFromTheControlTheHandPointsAt)
{
    // Where the step's bubble stands at rest: the middle of the screen, a little low.
    for (float y : {-40.0f, 120.0f}) {
        SCOPED_TRACE(y);
        Host::Scene::Node& computer = engine.CreateNode("Computer", engine.Find("Canvas"));
        // The two heights put the control at 640 + 40 = 680 and at 640 - 120 = 520 on the canvas,
        // so the bubble has to give way both to a control a little below the middle and to one
        // above it.
        computer.SetAnchoredPosition({20.0f, y});
        computer.SetSizeDelta({190.0f, 190.0f});
        computer.AddComponent<HelpTarget>().help = HelpType::HELP_07_ROOM_PRESS_PC;
        HelpUtils::SetHelpShown(HelpType::HELP_07_ROOM_PRESS_PC, false);
        game.AdvanceFrames(1);
        ASSERT_TRUE(Show(HelpType::HELP_07_ROOM_PRESS_PC));
        game.AdvanceFrames(1);
        const Host::Rect control = CanvasRect(engine, "Canvas/Computer");
        EXPECT_FALSE(Overlap(CanvasRect(engine, "HelpView/Face/Bubble"), control));
        EXPECT_FALSE(Overlap(CanvasRect(engine, "HelpView/Face/Presenter"), control));
        const Host::Rect bubble = CanvasRect(engine, "HelpView/Face/Bubble");
        // Stepping aside must not push the bubble off the top or the bottom of the screen.
        EXPECT_GE(bubble.y, 0.0f);
        EXPECT_LE(bubble.Bottom(), 1280.0f);
        View().Close();
        // Removed before the next pass, which would otherwise have two controls marked for the
        // same step and sharing one path.
        computer.Destroy();
        game.AdvanceFrames(1);
    }
}

TEST_F(HelpViewTest, TheNextButtonOfEveryMessageStepIsOnTheScreen)
{
    for (HelpType step : {HelpType::HELP_02_ROOM_BASE_ITEMS, HelpType::HELP_09_ROOM_APP_PROGRESS}) {
        SCOPED_TRACE(HelpTypeNames.NameOf(step));
        ASSERT_TRUE(Show(step));
        game.AdvanceFrames(1);
        const Host::Rect next = CanvasRect(engine, "HelpView/Face/Bubble/Next");
        EXPECT_GE(next.x, 0.0f);
        EXPECT_LE(next.Right(), 720.0f);
        // The tap proves more than the bounds do: the button must also be reachable and close its
        // own step.
        game.Driver().Tap("HelpView/Face/Bubble/Next");
        EXPECT_EQ(closed.back(), step) << "its next button closes it";
    }
}

// A screen that keeps working under the see-through passport step.
class GuidedScreen : public Host::Scene::ComponentOf<GuidedScreen>, public HelpGuidedScreen {
public:
    // Keeps the view that the tutorial hands over, so the test can close the step from the
    // screen's side. The pointer is not owned and stays null until a step is shown.
    void SetPlayerButtonsForHelp(HelpView& view) override { guide = &view; }
    HelpView* guide = nullptr;
};

TEST_F(HelpViewTest, ThePassportStepWithoutBackgroundLetsTheScreenBelowBeUsed)
{
    Host::Scene::Node& stats = engine.CreateNode("Stats", engine.Find("Canvas"));
    // The button fills the whole screen, so a tap anywhere reaches it unless something of the
    // tutorial lies on top.
    stats.SetSizeDelta({720.0f, 1280.0f});
    stats.AddComponent<Host::Controls::Image>();
    auto& close = stats.AddComponent<Host::Controls::Button>();
    auto& screen = stats.AddComponent<GuidedScreen>();
    int clicks = 0;
    close.OnClick.Add([&] { ++clicks; });
    game.AdvanceFrames(1);

    ASSERT_TRUE(Show(HelpType::HELP_01_3_ROOM_PASPORT_INFO_NO_BG));
    EXPECT_EQ(screen.guide, &View());
    for (const char* hidden : {"HelpView/Face/Bubble", "HelpView/Shade", "HelpView/Face/Presenter", "HelpView/Hand"}) {
        EXPECT_FALSE(Visible(engine, hidden)) << hidden;
    }
    TapAt({360.0f, 640.0f});
    // The click arrives at the screen below and the step stays open; a normal message step would
    // have closed on this tap.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(closed.empty());

    // Its voice stays silent: only the passport is seen and used.
    game.Driver().AdvanceSeconds(1.0f);
    EXPECT_TRUE(PlayedClips().empty());
    // With neither button nor hand visible, the guided screen ends the step through the view it
    // was given.
    screen.guide->Close();
    EXPECT_EQ(closed, std::vector {HelpType::HELP_01_3_ROOM_PASPORT_INFO_NO_BG});
}

TEST_F(HelpViewTest, ThePassportInformationStepDarkensTheScreen)
{
    ASSERT_TRUE(Show(HelpType::HELP_01_2_ROOM_PASPORT_INFO));
    Host::Color shade = engine.Find("HelpView/Shade")->GetComponent<Host::Controls::Image>()->color;
    // Black at 0.8 opacity, so the room stays faintly visible behind the information.
    EXPECT_EQ(shade, (Host::Color {0.0f, 0.0f, 0.0f, 0.8f}));
}

TEST_F(HelpViewTest, AViewClosesOnlyOnce)
{
    ASSERT_TRUE(Show(HelpType::HELP_02_ROOM_BASE_ITEMS));
    // The reference is taken once, because View() expects a step on screen and would fail after
    // the first Close. No frame runs between the two calls, so the object is used before the
    // engine has had a frame to remove it.
    HelpView& view = View();
    view.Close();
    view.Close();
    EXPECT_EQ(closed.size(), 1u);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Help
