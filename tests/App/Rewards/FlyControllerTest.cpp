/*
 * A courier that flies in with a reward is followed from the saved applications that call it up to
 * the money paid or refused. Applications have to be saved before the room is opened, and the
 * flight starts only some seconds later, so most tests save, open, wait and then tap. The size of
 * the reward comes from the best price among applications both finished and sold. The path and the
 * shaking movement are checked apart from that, as plain geometry.
 */
#include "App/Rewards/FlyController.h"
#include "App/Rewards/Gifts.h"

#include "App/Data/App.h"
#include "App/Data/DevDataHelper.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneFixture.h"
#include "Host/Engine.h"

namespace Quorvane::Kestravon::App::Rewards {
namespace {

using PlayerState::PlayerStateContainer;

class FlyControllerTest : public Testing::SceneFixture {
protected:
    // An application saved with its progress, price and sold flag.
    void SaveApp(std::int64_t price, bool complete, bool sold)
    {
        Data::App app;
        app.Name = "app";
        game.Data().SaveApp(app);
        app.AppendProgress(complete ? app.GetSize() : app.GetSize() / 2);
        app.SellPrice = price;
        app.Sold = sold ? 1 : 0;
        game.Data().SaveApp(app);
    }
    // Call it only after Open, since it dereferences the node it finds in the scene.
    FlyController& Fly() { return *game.Engine().Find(At("Rewards/Fly"))->GetComponent<FlyController>(); }
    bool Flying() { return game.Driver().IsVisible(At("Rewards/Fly/Body")); }
    // The longest wait before the flight, and the flight itself.
    void WaitForTheFlight() { game.Driver().AdvanceSeconds(30.0f, 0.25f); }
};

// Each application misses one condition: the first is finished but unsold, the second sold but
// half done. With no sale that counts the best price is 0 and no courier comes.
TEST_F(FlyControllerTest, OnlyAPlayerWhoSoldAnApplicationSeesTheCourier)
{
    StartGame();
    SaveApp(900, true, false);
    SaveApp(500, false, true);
    Open("Room1");
    WaitForTheFlight();
    EXPECT_FALSE(Flying());
    EXPECT_EQ(Gifts::BestSalePrice(), 0);
}

TEST_F(FlyControllerTest, AcceptingTheCourierPaysFiveTimesTheBestSale)
{
    StartGame();
    SaveApp(84, true, true);
    SaveApp(60, true, true);
    // The highest price, but half finished, so it must not win. The best sale is 84, and five
    // times that is 420.
    SaveApp(900, false, true);
    Open("Room1");
    EXPECT_FALSE(Flying()) << "it waits a few seconds first";
    WaitForTheFlight();
    ASSERT_TRUE(Flying());
    const auto end = game.Engine().Find(At("Rewards/Fly/End"))->Position();
    const auto at = game.Engine().Find(At("Rewards/Fly/Body"))->Position();
    EXPECT_NEAR(at.x, end.x, 0.01f);
    EXPECT_NEAR(at.y, end.y, 0.25f) << "hovering just above its end point";

    game.Driver().Tap(At("Rewards/Fly/Body"));
    // Holds the sale price itself; the factor of five is applied when the reward is paid.
    EXPECT_EQ(Fly().Price(), 84);
    Answer("Positive");
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100 + 420);
    EXPECT_FALSE(Flying());
}

TEST_F(FlyControllerTest, ADeclinedCourierFliesBackAndLeaves)
{
    StartGame();
    SaveApp(84, true, true);
    Open("Room1");
    WaitForTheFlight();
    game.Driver().Tap(At("Rewards/Fly/Body"));
    Answer("Negative");
    // Long enough for the flight back. Waiting the full time once more then shows that no second
    // courier follows.
    game.Driver().AdvanceSeconds(1.2f);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(PlayerStateContainer::GetCashMoney(), 100);
    WaitForTheFlight();
    EXPECT_FALSE(Flying()) << "once per visit";
}

TEST_F(FlyControllerTest, ThePathRunsFromACornerBySideAndTopOrBottomToTheEnd)
{
    StartGame();
    SaveApp(84, true, true);
    Open("Room1");
    const auto& path = Fly().Path();
    // The path is ready as soon as the room is open, before any waiting. Stops here on a wrong
    // size, as the lines below index all four points.
    ASSERT_EQ(path.size(), 4u);
    const auto& camera = game.Engine().Camera();
    // Half the visible width and height in world units. A factor of 1.2 puts the starting corner
    // outside the view and 0.7 keeps the middle points inside it. Absolute values are compared
    // because the corner and sides can be on either half of the screen.
    const float x = camera.OrthographicSize() * camera.Aspect();
    const float y = camera.OrthographicSize();
    EXPECT_NEAR(std::abs(path[0].x), 1.2f * x, 1e-3f);
    EXPECT_NEAR(std::abs(path[0].y), 1.2f * y, 1e-3f);
    EXPECT_NEAR(std::abs(path[1].x), 0.7f * x, 1e-3f) << "a side";
    EXPECT_NEAR(std::abs(path[2].y), 0.7f * y, 1e-3f) << "the top or the bottom";
    const auto end = game.Engine().Find(At("Rewards/Fly/End"))->Position();
    EXPECT_NEAR(path[3].x, end.x, 1e-3f);
    EXPECT_NEAR(path[3].y, end.y, 1e-3f);
}

// The shaking object moves to a height in its parent, wherever it stood.
TEST_F(FlyControllerTest, TheShakingObjectMovesToItsHeightNotByIt)
{
    Open("Room1");
    // The height is given in world units, while the node's local position is in canvas pixels.
    const float height = VibrationController::Height * game.Engine().Camera().PixelsPerUnit();
    for (const float start : {0.0f, 100.0f}) {
        SCOPED_TRACE(start);
        Host::Scene::Node& shaking = game.Engine().CreateNode("Shaking", &Root());
        shaking.SetLocalPosition({0.0f, start});
        shaking.AddComponent<VibrationController>();
        game.AdvanceFrames(1);
        game.Driver().AdvanceSeconds(0.02f, 0.01f); // under one shake, with the first frame
        const float y = shaking.LocalPosition().y;
        // Shortly after the start the object must be strictly between where it stood and the
        // target height. Taking the minimum and maximum lets the same check serve a rise and a
        // fall.
        EXPECT_GT(y, std::min(start, height));
        EXPECT_LT(y, std::max(start, height));
        shaking.Destroy();
        game.AdvanceFrames(1);
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Rewards
