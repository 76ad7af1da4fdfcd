/*
 * Moves scene nodes along straight and curved paths and checks where they stand after a known
 * number of frames. Move puts the node on its start and keeps a completion handler; the following
 * frames raise the progress from 0 to 1, an optional interpolator bends it, and the handler runs
 * when the path ends. The same checks run on the mover that takes spatial points, read through x
 * and y. Tests also stop a move halfway, replace one, and start one from inside a handler.
 */
#include "Library/View/GameMovingObject.h"

#include <gtest/gtest.h>

#include "Host/HeadlessDriver.h"
#include "Library/View/AccelerateInterpolator.h"
#include "Library/View/GameMovingObjectZ.h"

namespace Quorvane::Kestravon::Library::View {
namespace {

using Utils::Vector2;
using Utils::Vector3;

// Frames of a quarter second, so a one-second move passes through known points.
constexpr float Quarter = 0.25f;

class GameMovingObjectTest : public ::testing::Test {
protected:
    template <typename Mover> Mover& AddMover(float duration = 1.0f)
    {
        auto& mover = driver_.GetEngine().CreateNode("Mover").AddComponent<Mover>();
        mover.SetDuration(duration);
        // One frame passes before the move starts, so the frames counted in a test all belong to
        // the move.
        driver_.AdvanceFrames();
        return mover;
    }
    static void ExpectAt(const Host::Scene::Node& node, float x, float y)
    {
        EXPECT_NEAR(node.Position().x, x, 1e-4f);
        EXPECT_NEAR(node.Position().y, y, 1e-4f);
    }

    Host::HeadlessDriver driver_;
};

TEST_F(GameMovingObjectTest, AZeroDurationLandsAndCompletesInsideMove)
{
    auto& mover = AddMover<GameMovingObject>(0.0f);
    int completed = 0;
    // With no time to spend, the handler runs before Move returns; the later frames must not call
    // it again.
    mover.Move({1, 2}, {5, 6}, [&] { ++completed; });
    ExpectAt(mover.GetNode(), 5, 6);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(mover.IsActive());
    driver_.AdvanceFrames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(GameMovingObjectTest, AStraightMoveFrameByFrameWithAndWithoutEasing)
{
    struct Case {
        const char* name;
        std::shared_ptr<const IInterpolator> interpolator;
        float xAfterTwoFrames;
    };
    // Halfway in time the linear move is at 10 * 0.5 = 5. The accelerating one squares the
    // progress: 10 * 0.25 = 2.5. Both land on the same end after four frames.
    const Case cases[] = {
        {"linear", nullptr, 5.0f},
        {"accelerating", std::make_shared<AccelerateInterpolator>(), 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& mover = AddMover<GameMovingObject>();
        mover.SetInterpolator(c.interpolator);
        int completed = 0;
        mover.Move({0, 0}, {10, -4}, [&] { ++completed; });
        ExpectAt(mover.GetNode(), 0, 0);
        driver_.AdvanceFrames(2, Quarter);
        EXPECT_NEAR(mover.GetNode().Position().x, c.xAfterTwoFrames, 1e-4f);
        EXPECT_EQ(completed, 0);
        driver_.AdvanceFrames(2, Quarter);
        ExpectAt(mover.GetNode(), 10, -4);
        EXPECT_EQ(completed, 1);
        driver_.AdvanceFrames(2, Quarter);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(GameMovingObjectTest, ACurvedMovePassesTheCurveMidpoint)
{
    auto& mover = AddMover<GameMovingObject>();
    // The middle point pulls the path without lying on it. At half time the weights are 1/4, 1/2
    // and 1/4, so x = 2.5 + 2.5 = 5 and y = 10 / 2 = 5.
    mover.Move({0, 0}, {5, 10}, {10, 0});
    driver_.AdvanceFrames(2, Quarter);
    ExpectAt(mover.GetNode(), 5, 5);
    driver_.AdvanceFrames(2, Quarter);
    ExpectAt(mover.GetNode(), 10, 0);
}

TEST_F(GameMovingObjectTest, StopFreezesTheObjectAndTheHandlerIsNotCalled)
{
    auto& mover = AddMover<GameMovingObject>();
    bool completed = false;
    mover.Move({0, 0}, {8, 0}, [&] { completed = true; });
    driver_.AdvanceFrames(1, Quarter);
    mover.Stop();
    driver_.AdvanceFrames(8, Quarter);
    // A quarter of the way to 8 is 2, and eight more frames leave it there.
    ExpectAt(mover.GetNode(), 2, 0);
    EXPECT_FALSE(completed);
    mover.Reset();
    EXPECT_EQ(mover.Progress(), 0.0f);
}

TEST_F(GameMovingObjectTest, AHandlerMayStartTheNextMove)
{
    auto& mover = AddMover<GameMovingObject>();
    int legs = 0;
    mover.Move({0, 0}, {4, 0}, [&] {
        ++legs;
        // This Move is made while the first one is still reporting its end, so finishing the first
        // must not undo it. Four frames go to each leg, eight in all.
        mover.Move({4, 0}, {4, 4}, [&] { ++legs; });
    });
    driver_.AdvanceFrames(8, Quarter);
    ExpectAt(mover.GetNode(), 4, 4);
    EXPECT_EQ(legs, 2);
}

TEST_F(GameMovingObjectTest, TheSpatialFormKeepsXAndYOfItsPath)
{
    auto& mover = AddMover<GameMovingObjectZ>();
    mover.Move(Vector3 {0, 0, 3}, Vector3 {8, 4, -3});
    driver_.AdvanceFrames(2, Quarter);
    ExpectAt(mover.GetNode(), 4, 2);
    // The first move is only half done here. The new one replaces it and begins at its own start
    // with fresh progress, so two frames again reach the middle.
    mover.Move(Vector3 {0, 0, 0}, Vector3 {5, 10, 7}, Vector3 {10, 0, 0});
    driver_.AdvanceFrames(2, Quarter);
    ExpectAt(mover.GetNode(), 5, 5);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::View
