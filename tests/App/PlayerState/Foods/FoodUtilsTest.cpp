/*
 * Checks buying and eating food from the stored portion count through to the player's food,
 * experience and the state change message. BuyFood raises the count, and ConsumeFood lowers it and
 * adds the food's bonuses, with food held to the maximum. The fixture supplies a fresh game host
 * and counts the messages.
 */
#include "App/PlayerState/Foods/FoodUtils.h"
#include "App/Data/DevDataHelper.h"

#include "App/AppConstants.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Library/Messenger.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::PlayerState::Foods {
namespace {

class FoodUtilsTest : public ::testing::Test {
protected:
    FoodUtilsTest()
    {
        // Starting at 1000 out of 20000 leaves room for three portions of Food3 at 5000 each
        // before the limit cuts in.
        host.Data().SetLong(PlayerStateContainer::MaxFoodPrefName, 20000);
        host.Data().SetLong(PlayerStateContainer::FoodPrefName, 1000);
        Library::Messenger::AddListener(AppConstants::MessagePlayerStateChanged, listener);
    }
    // The listener refers to this fixture, so it has to be removed before its members are
    // destroyed; the destructor body runs while the host and the listener still exist.
    ~FoodUtilsTest() override { Library::Messenger::RemoveListener(AppConstants::MessagePlayerStateChanged, listener); }

    Kestravon::Testing::GameHost host;
    int stateChanges = 0;
    Library::OnBroadcast listener {this, 1, [this] { ++stateChanges; }};
};

TEST_F(FoodUtilsTest, NewGameHoldsNoFood)
{
    EXPECT_TRUE(FoodsContainer::GetActivableFoods().empty());
    for (const Food* food : FoodsContainer::GetAllFoods()) {
        EXPECT_FALSE(food->Activable());
        EXPECT_FALSE(food->Purchased());
        EXPECT_EQ(food->Count(), 0);
    }
}

TEST_F(FoodUtilsTest, BoughtPortionsAreEatenForFoodAndExperience)
{
    const Food& food3 = FoodsContainer::GetFood(FoodType::Food3);
    FoodUtils::BuyFood(food3, 1);
    FoodUtils::BuyFood(food3, 1);
    // The count is kept as a plain number under a key made from the food's type name, so renaming
    // the type would lose track of portions already saved.
    EXPECT_EQ(host.Data().GetLong("food_type_Food3"), 2);
    EXPECT_EQ(FoodsContainer::GetActivableFoods(), (std::vector<const Food*> {&food3}));

    FoodUtils::ConsumeFood(food3, 1);
    EXPECT_EQ(FoodUtils::GetFoodCount(FoodType::Food3), 1);
    // One portion adds 5000 to the starting 1000. The single message comes from eating; the two
    // purchases before it send none.
    EXPECT_EQ(PlayerStateContainer::GetFood(), 6000);
    EXPECT_EQ(PlayerStateContainer::GetExp(), 35);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_TRUE(food3.Activable());
}

TEST_F(FoodUtilsTest, EatingSeveralPortionsMultipliesAndStopsAtTheMaximum)
{
    const Food& food3 = FoodsContainer::GetFood(FoodType::Food3);
    FoodUtils::BuyFood(food3, 5);
    FoodUtils::ConsumeFood(food3, 3);
    EXPECT_EQ(PlayerStateContainer::GetFood(), 16000);
    EXPECT_EQ(PlayerStateContainer::GetExp(), 105);
    // Two more portions would make 26000, so food stops at 20000. Both portions are used up all
    // the same, leaving a count of 0.
    FoodUtils::ConsumeFood(food3, 2);
    EXPECT_EQ(PlayerStateContainer::GetFood(), 20000);
    EXPECT_FALSE(FoodUtils::HasFood(food3));
    EXPECT_TRUE(FoodsContainer::GetActivableFoods().empty());
}

TEST_F(FoodUtilsTest, PortionsNotHeldCannotBeEaten)
{
    const Food& food5 = FoodsContainer::GetFood(FoodType::Food5);
    FoodUtils::BuyFood(food5, 1);
    // These cover more portions than held, a negative number, a food never bought and a negative
    // purchase.
    EXPECT_THROW(FoodUtils::ConsumeFood(food5, 2), std::invalid_argument);
    EXPECT_THROW(FoodUtils::ConsumeFood(food5, -1), std::invalid_argument);
    EXPECT_THROW(FoodUtils::ConsumeFood(FoodsContainer::GetFood(FoodType::Food1), 1), std::invalid_argument);
    EXPECT_THROW(FoodUtils::BuyFood(food5, -3), std::invalid_argument);

    // Amounts must be checked before anything is written: after the refusals the count, food and
    // experience are as before, and no message has gone out.
    EXPECT_EQ(FoodUtils::GetFoodCount(food5), 1);
    EXPECT_EQ(PlayerStateContainer::GetFood(), 1000);
    EXPECT_EQ(PlayerStateContainer::GetExp(), 0);
    EXPECT_EQ(stateChanges, 0);
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Foods
