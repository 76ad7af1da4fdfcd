/*
 * Checks how a scroll list follows a drag, glides after the release and answers the wheel, using
 * pointer events queued on a headless driver. Flick and Wheel turn gestures into events and run
 * the frames that process them, and Moved turns the list's normalised position back into pixels.
 * Pointer y grows downwards, so an upward drag lowers y and raises Moved.
 */
#include "Host/Controls/ScrollArea.h"

#include "Host/Controls/Canvas.h"
#include "Host/Controls/Image.h"
#include "Host/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Controls {
namespace {

// A list 400 x 400 at the canvas centre (canvas y 440 to 840) over content 800 high, so the
// content can move 400 pixels.
class ScrollAreaTest : public ::testing::Test {
protected:
    ScrollAreaTest()
    {
        Scene::Node& canvas = engine.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        Scene::Node& viewport = engine.CreateNode("List", &canvas);
        viewport.SetSizeDelta({400.0f, 400.0f});
        viewport.AddComponent<Mask>();
        viewport.AddComponent<Image>();
        Scene::Node& content = engine.CreateNode("Content", &viewport);
        // Anchored and pivoted at the top edge, the content starts with its top in view and its
        // extra 400 pixels below.
        content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content.SetPivot({0.5f, 1.0f});
        content.SetSizeDelta({0.0f, 800.0f});
        area = &viewport.AddComponent<ScrollArea>();
        area->content = &content;
        driver.AdvanceFrames(1);
    }

    // Drags upwards by step pixels a frame for frames frames, then lets go in the next frame.
    void Flick(float step, int frames)
    {
        // Starts 40 pixels above the list's lower edge, which leaves room to drag: Flick(40, 6)
        // ends at y 560, still inside.
        Vector2 at {360.0f, 800.0f};
        driver.Backend().Queue(Input::PointerDown {at});
        driver.AdvanceFrames(1);
        for (int i = 0; i < frames; ++i) {
            at.y -= step;
            driver.Backend().Queue(Input::PointerMove {at});
            driver.AdvanceFrames(1);
        }
        driver.Backend().Queue(Input::PointerUp {at});
        driver.AdvanceFrames(1);
    }
    // How far the content has moved up, in pixels.
    float Moved() const { return (1.0f - area->VerticalPosition()) * 400.0f; }
    void Wheel(Vector2 at, Vector2 notches)
    {
        driver.Backend().Queue(Input::PointerScroll {at, notches});
        driver.AdvanceFrames(1);
    }

    HeadlessDriver driver;
    Engine& engine = driver.GetEngine();
    ScrollArea* area = nullptr;
};

TEST_F(ScrollAreaTest, ALetGoListGlidesOnSlowingDownUntilItStops)
{
    Flick(12.0f, 5);
    // Dragged 60 pixels, and already gliding in the frame of the release.
    float released = Moved();
    EXPECT_GT(released, 60.0f);
    ASSERT_GT(area->Velocity().y, 0.0f);

    std::vector<float> steps;
    float last = released;
    // The cap of 600 frames keeps a glide that never ends from hanging the test; the check after
    // the loop then fails instead.
    for (int frame = 0; frame < 600 && area->Velocity().y != 0.0f; ++frame) {
        driver.AdvanceFrames(1);
        steps.push_back(Moved() - last);
        last = Moved();
    }
    EXPECT_EQ(area->Velocity().y, 0.0f) << "it comes to rest";
    ASSERT_GT(steps.size(), 10u);
    EXPECT_GT(steps.front(), 0.0f);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LE(steps[i], steps[i - 1] + 1e-4f) << "frame " << i;
    }
    EXPECT_GT(last, released + 50.0f);
    // Short of the end, so the list stopped by slowing down and not by running out of content.
    EXPECT_LT(last, 400.0f);
}

TEST_F(ScrollAreaTest, AGlideStopsAtTheEndAndAtANewPress)
{
    // The drag covers 240 pixels, so the glide has to cover the other 160.
    Flick(40.0f, 6);
    driver.AdvanceSeconds(3.0f);
    EXPECT_NEAR(area->VerticalPosition(), 0.0f, 1e-5f);
    EXPECT_EQ(area->Velocity().y, 0.0f);

    area->SetVerticalPosition(1.0f);
    Flick(12.0f, 5);
    driver.AdvanceFrames(2);
    // Without a glide still under way, the press below would have nothing to stop.
    ASSERT_GT(area->Velocity().y, 0.0f);
    driver.Backend().Queue(Input::PointerDown {{360.0f, 600.0f}});
    driver.AdvanceFrames(1);
    // Read after the frame that handles the press, so movement up to that point does not count.
    float held = Moved();
    driver.AdvanceFrames(10);
    EXPECT_FLOAT_EQ(Moved(), held);
}

TEST_F(ScrollAreaTest, WithoutInertiaALetGoListStaysWhereItWasLeft)
{
    area->inertia = false;
    Flick(12.0f, 5);
    driver.AdvanceFrames(30);
    EXPECT_NEAR(Moved(), 60.0f, 1e-3f);
}

TEST_F(ScrollAreaTest, TheWheelMovesTheListOverItByAStepANotchWithinItsEnds)
{
    const Vector2 over {360.0f, 640.0f};
    // A notch is worth 60 pixels, and negative notches move towards the end. Five notches back
    // from 60 would give -240, which is held at 0, and fifty forward from 0 would give 3000, held
    // at 400.
    Wheel(over, {0.0f, -2.0f});
    EXPECT_NEAR(Moved(), 120.0f, 1e-3f);
    Wheel(over, {0.0f, 1.0f});
    EXPECT_NEAR(Moved(), 60.0f, 1e-3f);
    Wheel(over, {0.0f, 5.0f});
    EXPECT_NEAR(Moved(), 0.0f, 1e-3f);
    Wheel(over, {0.0f, -50.0f});
    EXPECT_NEAR(Moved(), 400.0f, 1e-3f);
    // Beside the list, nothing moves.
    Wheel({30.0f, 640.0f}, {0.0f, 3.0f});
    EXPECT_NEAR(Moved(), 400.0f, 1e-3f);
}

TEST_F(ScrollAreaTest, AHorizontalListTurnsTheWheelSideways)
{
    area->vertical = false;
    area->horizontal = true;
    Scene::Node& content = *area->content;
    content.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content.SetPivot({0.0f, 0.5f});
    // The width is 1000 in a 400 wide list, so the range is 600 pixels and one notch moves a tenth
    // of it. The height stays 0 because the anchors already stretch the content from bottom to
    // top.
    content.SetSizeDelta({1000.0f, 0.0f});
    driver.AdvanceFrames(1);
    Wheel({360.0f, 640.0f}, {0.0f, -1.0f});
    EXPECT_NEAR(area->HorizontalPosition() * 600.0f, 60.0f, 1e-3f);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Controls
