/*
 * Checks that tweens move, turn and scale a node over game time, report their completion once, and
 * end when their node is destroyed. Each test starts tweens on one node and advances the driver in
 * small steps.
 */
#include "Host/Tweens/TweenRunner.h"

#include "Host/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Tweens {
namespace {

class TweenRunnerTest : public ::testing::Test {
protected:
    // The driver must stay first: members are initialised in order of declaration, and the
    // references below all come out of its engine.
    HeadlessDriver driver;
    Engine& engine = driver.GetEngine();
    Scene::Node& node = engine.CreateNode("Mover");
    TweenRunner& tweens = engine.Tweens();
};

TEST_F(TweenRunnerTest, MoveReachesItsTargetAndCompletesOnce)
{
    int completed = 0;
    tweens.Move(node, {4.0f, 2.0f}, 1.0f).SetEase(Ease::OutQuad).OnComplete([&] { ++completed; });
    driver.AdvanceSeconds(0.5f, 0.05f);
    // Half the duration gives progress 0.5, which is eased before it scales the 4 units of travel
    // from the origin.
    EXPECT_NEAR(node.Position().x, 4.0f * Evaluate(Ease::OutQuad, 0.5f), 1e-3f);
    driver.AdvanceSeconds(1.0f, 0.05f);
    EXPECT_EQ(node.Position(), (Vector2 {4.0f, 2.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.Running(), 0u);
}

TEST_F(TweenRunnerTest, YoyoLoopsGoThereAndBackAndGameTimeStopsThem)
{
    tweens.Rotate(node, 90.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    driver.AdvanceSeconds(1.0f, 0.1f);
    EXPECT_NEAR(node.LocalRotation(), 90.0f, 1e-3f);
    engine.Time().SetTimeScale(0.0f);
    driver.AdvanceSeconds(1.0f, 0.1f);
    EXPECT_NEAR(node.LocalRotation(), 90.0f, 1e-3f) << "stands still while game time stops";
    engine.Time().SetTimeScale(1.0f);
    // Only the way back is left, as the stopped second did not count. The extra 0.05 s covers
    // rounding in the steps.
    driver.AdvanceSeconds(1.05f, 0.1f);
    EXPECT_NEAR(node.LocalRotation(), 0.0f, 1e-3f);
}

TEST_F(TweenRunnerTest, PathPassesItsPointsAndATweenEndsWithItsNode)
{
    tweens.Path(node, {{1.0f, 0.0f}, {1.0f, 1.0f}}, 2.0f);
    // The path has two legs of 1 unit in 2 s, so after 1 s the node stands at the corner (1, 0).
    driver.AdvanceSeconds(1.0f, 0.05f);
    EXPECT_NEAR(node.Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(node.Position().y, 0.0f, 1e-3f);

    int completed = 0;
    tweens.Scale(node, {2.0f, 2.0f}, 1.0f).OnComplete([&] { ++completed; });
    // The path has a second left and the scaling has not begun to run, so both are cut off and no
    // completion is reported.
    node.Destroy();
    driver.AdvanceSeconds(2.0f, 0.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.Running(), 0u);
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Tweens
