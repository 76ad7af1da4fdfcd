/*
 * Checks which control gets a press when controls overlap, hide, let presses through, are clipped
 * by a mask or move between two clicks. A test queues pointer events on the driver's backend, and
 * they take effect when a frame is advanced. Click handlers append a name to one shared list, so
 * its contents show both who was clicked and in what order.
 */
#include "Host/Input/PointerRouter.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/ScrollArea.h"
#include "Host/Controls/Text.h"
#include "Host/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Input {
namespace {

using Controls::Button;
using Controls::Image;
using Scene::Node;

// A canvas with two overlapping buttons: "Back" (drawn first) and "Front" on top of its right half.
class PointerRouterTest : public ::testing::Test {
protected:
    PointerRouterTest()
    {
        canvas.AddComponent<Controls::Canvas>();
        // Offsets count from the canvas centre, so Back spans x 260 to 460 and Front x 360 to 560,
        // both y 590 to 690. The tests' points follow from this: 290 hits Back alone and 420 hits
        // both.
        back = &MakeButton("Back", {0.0f, 0.0f}, {200.0f, 100.0f});
        front = &MakeButton("Front", {100.0f, 0.0f}, {200.0f, 100.0f});
        back->OnClick.Add([this] { clicks.push_back("Back"); });
        front->OnClick.Add([this] { clicks.push_back("Front"); });
        driver.AdvanceFrames(1);
    }

    // The Image is what the pointer hits: its raycastTarget and alphaThreshold decide in the tests
    // below whether the button's node takes a press.
    Button& MakeButton(const char* name, Vector2 position, Vector2 size, Node* parent = nullptr)
    {
        Node& node = engine.CreateNode(name, parent != nullptr ? parent : &canvas);
        node.SetAnchoredPosition(position);
        node.SetSizeDelta(size);
        node.AddComponent<Image>();
        return node.AddComponent<Button>();
    }

    // Canvas pixels: the canvas centre is (360, 640); y grows downwards.
    void TapAt(Vector2 point)
    {
        // Press and release sit in the same frame, so a tap takes one frame of the clock; that
        // makes two taps in a row a double press in the later tests.
        driver.Backend().Queue(PointerDown {point});
        driver.Backend().Queue(PointerUp {point});
        driver.AdvanceFrames(1);
    }

    HeadlessDriver driver;
    Engine& engine = driver.GetEngine();
    Node& canvas = engine.CreateNode("Canvas");
    Button* back = nullptr;
    Button* front = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(PointerRouterTest, TheTopmostControlUnderThePointerTakesTheTap)
{
    TapAt({290.0f, 640.0f}); // only the back button
    TapAt({420.0f, 640.0f}); // both: the front one is on top
    TapAt({560.0f, 640.0f}); // nothing there
    EXPECT_EQ(clicks, (std::vector<std::string> {"Back", "Front"}));

    back->GetNode().SetAsLastSibling();
    TapAt({420.0f, 640.0f});
    EXPECT_EQ(clicks.back(), "Back");
}

TEST_F(PointerRouterTest, WhatIsNotATargetPassesThroughAndWhatIsNotInteractableBlocks)
{
    // Switching the target flag off lets presses through the picture, while switching off the
    // button keeps the picture in the way: the press is then swallowed and the list doesn't grow.
    front->GetNode().GetComponent<Image>()->raycastTarget = false;
    TapAt({420.0f, 640.0f});
    EXPECT_EQ(clicks, std::vector<std::string> {"Back"});

    front->GetNode().GetComponent<Image>()->raycastTarget = true;
    front->SetInteractable(false);
    TapAt({420.0f, 640.0f});
    EXPECT_EQ(clicks, std::vector<std::string> {"Back"}) << "a disabled button still covers what is under it";

    front->GetNode().SetActive(false);
    TapAt({420.0f, 640.0f});
    EXPECT_EQ(clicks, (std::vector<std::string> {"Back", "Back"}));
}

TEST_F(PointerRouterTest, ALabelOverAButtonLetsTheTapThroughUnlessItIsMadeATarget)
{
    Node& label = engine.CreateNode("Label", &canvas);
    label.SetAnchoredPosition({0.0f, 0.0f});
    label.SetSizeDelta({200.0f, 100.0f});
    auto& text = label.AddComponent<Controls::Text>();
    text.SetText("Over the back button");
    TapAt({290.0f, 640.0f});
    EXPECT_EQ(clicks, std::vector<std::string> {"Back"});

    text.raycastTarget = true;
    TapAt({290.0f, 640.0f});
    EXPECT_EQ(clicks, std::vector<std::string> {"Back"}) << "a text that is a target covers the button";
}

TEST_F(PointerRouterTest, ReleaseElsewhereIsNoClickAndAlphaThresholdLetsPressesThrough)
{
    driver.Backend().Queue(PointerDown {{290.0f, 640.0f}});
    driver.Backend().Queue(PointerUp {{560.0f, 640.0f}});
    driver.AdvanceFrames(1);
    EXPECT_TRUE(clicks.empty());

    auto& image = *front->GetNode().GetComponent<Image>();
    image.picture = "Ui/round";
    image.alphaThreshold = 0.4f;
    // Transparent on the left half of the picture, opaque on the right.
    driver.Backend().SetAlphaSource([](std::string_view, Vector2 uv) { return uv.x < 0.5f ? 0.0f : 1.0f; });
    // Front starts at x 360 and is 200 wide, so 380 is u = 0.1 with alpha 0, below the 0.4
    // threshold, and falls to Back; 500 is u = 0.7 with alpha 1 and stays on Front.
    TapAt({380.0f, 640.0f});
    TapAt({500.0f, 640.0f});
    EXPECT_EQ(clicks, (std::vector<std::string> {"Back", "Front"}));
}

TEST_F(PointerRouterTest, MaskedAreaTakesPressesOnlyInsideItsRectangleAndADragScrollsInsteadOfClicking)
{
    Node& viewport = engine.CreateNode("List", &canvas);
    viewport.SetAnchoredPosition({0.0f, -300.0f});
    viewport.SetSizeDelta({400.0f, 200.0f});
    viewport.AddComponent<Controls::Mask>();
    viewport.AddComponent<Image>();
    Node& content = engine.CreateNode("Content", &viewport);
    // Content hangs from the viewport's top edge at 840 and is 600 high against a visible 200,
    // which leaves 400 pixels to scroll. Those 400 are the divisor in the expected position below.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 600.0f});
    auto& area = viewport.AddComponent<Controls::ScrollArea>();
    area.content = &content;
    Button& row = MakeButton("Row", {0.0f, -50.0f}, {400.0f, 100.0f}, &content);
    row.OnClick.Add([this] { clicks.push_back("Row"); });
    // A row below the visible area (840 to 1040 on the canvas): cut off by the mask.
    Button& hidden = MakeButton("Hidden", {0.0f, -260.0f}, {400.0f, 100.0f}, &content);
    hidden.OnClick.Add([this] { clicks.push_back("Hidden"); });
    for (Button* each : {&row, &hidden}) {
        // Anchoring to the top centre makes the y offsets count down from the content's top: Row
        // covers 840 to 940 and Hidden 1050 to 1150.
        each->GetNode().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    }
    driver.AdvanceFrames(1);

    TapAt({360.0f, 890.0f}); // first row
    TapAt({360.0f, 1100.0f}); // on "Hidden", outside the mask
    EXPECT_EQ(clicks, std::vector<std::string> {"Row"});
    EXPECT_FLOAT_EQ(area.VerticalPosition(), 1.0f);

    // The pointer rises 180 pixels, from 980 to 800, and the content follows it, so the position
    // falls from 1 (the top) to 1 - 180/400 = 0.55.
    driver.Backend().Queue(PointerDown {{360.0f, 980.0f}});
    driver.Backend().Queue(PointerMove {{360.0f, 930.0f}});
    driver.Backend().Queue(PointerMove {{360.0f, 800.0f}});
    driver.Backend().Queue(PointerUp {{360.0f, 800.0f}});
    driver.AdvanceFrames(1);
    EXPECT_EQ(clicks.size(), 1u) << "a drag is no click";
    EXPECT_NEAR(area.VerticalPosition(), 1.0f - 180.0f / 400.0f, 1e-3f);

    // Dragging far past the end stops at the last row.
    driver.Backend().Queue(PointerDown {{360.0f, 980.0f}});
    // 220 pixels are left to scroll and this drag asks for 880, so the position is held at 0.
    driver.Backend().Queue(PointerMove {{360.0f, 100.0f}});
    driver.Backend().Queue(PointerUp {{360.0f, 100.0f}});
    driver.AdvanceFrames(1);
    EXPECT_NEAR(area.VerticalPosition(), 0.0f, 1e-4f);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Input

namespace Quorvane::Kestravon::Host::Input {
namespace {

// A double click whose first click made the controls slide (a row left its list): the second
// press goes only to the control that took the first click.
TEST_F(PointerRouterTest, ASecondPressOnWhatSlidInUnderTheClickIsDropped)
{
    const Vector2 onFront {420.0f, 640.0f};
    // Handlers run in the order they were added, so the fixture's handler notes the click before
    // this one takes Front away.
    front->OnClick.Add([this] {
        front->GetNode().SetActive(false); // the row leaves; the one behind is under the pointer
        engine.Pointer().ControlsMovedUnderPointer();
    });
    TapAt(onFront);
    TapAt(onFront);
    EXPECT_EQ(clicks, std::vector<std::string> {"Front"}) << "the second click of the double click";

    driver.AdvanceSeconds(static_cast<float>(PointerRouter::DoublePressSeconds) + 0.1f);
    TapAt(onFront);
    EXPECT_EQ(clicks, (std::vector<std::string> {"Front", "Back"})) << "a later press is meant";
}

TEST_F(PointerRouterTest, QuickPressesStayWhereNothingMovedOrOnTheSameControl)
{
    // The first pair has no movement reported, the second pair hits the same control again, and
    // the last point is 130 pixels from the click before it; each of these is reason enough to let
    // a quick press through.
    TapAt({420.0f, 640.0f});
    TapAt({420.0f, 640.0f});
    front->OnClick.Add([this] { engine.Pointer().ControlsMovedUnderPointer(); });
    TapAt({420.0f, 640.0f});
    TapAt({420.0f, 640.0f});
    TapAt({290.0f, 640.0f}); // far enough from the last click
    EXPECT_EQ(clicks, (std::vector<std::string> {"Front", "Front", "Front", "Front", "Back"}));
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Input
