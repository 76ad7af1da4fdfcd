/*
 * Scales a node over time and checks the values on the way, the end value and the completion
 * handler. A scaling starts either from the node's present scale or from a given one, and frames
 * carry it to the target.
 */
#include "Library/View/GameScalingObject.h"

#include <gtest/gtest.h>

#include "Host/HeadlessDriver.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

TEST(GameScalingObjectTest, ScalesFromTheCurrentScaleAndCompletesOnce)
{
    Host::HeadlessDriver driver;
    auto& scaler = driver.GetEngine().CreateNode("Badge").AddComponent<GameScalingObject>();
    scaler.GetNode().SetLocalScale({2, 2});
    scaler.SetDuration(1.0f);
    driver.AdvanceFrames();
    int completed = 0;
    scaler.Scale({4, 0, 1}, [&] { ++completed; });
    // Half of the second has passed: x is midway from 2 to 4 and y midway from 2 to 0.
    driver.AdvanceFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(scaler.GetNode().LocalScale().x, 3.0f);
    EXPECT_FLOAT_EQ(scaler.GetNode().LocalScale().y, 1.0f);
    // Two of these frames finish the scaling; the other two show that the handler isn't called
    // again.
    driver.AdvanceFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(scaler.GetNode().LocalScale().x, 4.0f);
    EXPECT_EQ(completed, 1);
}

TEST(GameScalingObjectTest, AGivenStartIsShownAtOnceAndAZeroDurationEndsOnTheNextFrame)
{
    Host::HeadlessDriver driver;
    auto& scaler = driver.GetEngine().CreateNode("Badge").AddComponent<GameScalingObject>();
    scaler.SetDuration(0.0f);
    driver.AdvanceFrames();
    bool completed = false;
    scaler.Scale({0, 0, 1}, {1, 1, 1}, [&] { completed = true; });
    EXPECT_EQ(scaler.GetNode().LocalScale().x, 0.0f);
    // Even with game time standing still, a scaling without duration ends on the next frame.
    driver.GetEngine().Time().SetTimeScale(0.0f);
    driver.AdvanceFrames();
    EXPECT_EQ(scaler.GetNode().LocalScale().x, 1.0f);
    EXPECT_TRUE(completed);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
