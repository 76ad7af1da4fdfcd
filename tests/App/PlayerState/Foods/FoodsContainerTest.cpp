/*
 * Checks the food catalogue as a whole and one row of it in detail. Sums over prices, unlock
 * levels and bonuses cover all ten foods, Food4 is compared field by field, and a lookup for a
 * type without a food must throw.
 */
#include "App/PlayerState/Foods/FoodsContainer.h"

#include "App/PlayerState/CatalogueTotals.h"
#include "App/PlayerState/ExpectError.h"
#include "App/PlayerState/Foods/StaticFoodTypeData.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::PlayerState::Foods {
namespace {

using B = Bonus::BonusType;

TEST(FoodsContainerTest, WholeCatalogueMatchesThePublishedTotals)
{
    const std::vector<const Food*>& foods = FoodsContainer::GetAllFoods();
    ASSERT_EQ(foods.size(), 10u);
    const auto totals = Testing::CatalogueTotals::Of(foods);
    EXPECT_EQ(totals.Prices, 8660);
    EXPECT_EQ(totals.UnlockLevels, 119);
    EXPECT_EQ(totals.BonusValues, (std::map<std::string, std::int64_t> {{"Food", 1839000}, {"Int", 14370}}));
    // Bonus order is part of the contract: code that reads by position finds the food value first
    // and the experience second.
    for (const Food* food : foods) {
        ASSERT_EQ(food->Bonuses().size(), 2u);
        EXPECT_EQ(food->Bonuses()[0].Type, B::Food);
        EXPECT_EQ(food->Bonuses()[1].Type, B::Int);
        EXPECT_FALSE(food->SingleItem());
        EXPECT_FALSE(food->Activated());
    }
}

TEST(FoodsContainerTest, RowKeysAndIconFollowTheNumber)
{
    const Food& food = FoodsContainer::GetFood(FoodType::Food4);
    EXPECT_EQ(food.FoodType(), FoodType::Food4);
    EXPECT_EQ(food.UnlockLevel(), 5);
    EXPECT_EQ(food.Price(), 50);
    EXPECT_EQ(food.Bonuses(), (std::vector<Bonus::Bonus> {{B::Food, 10000}, {B::Int, 70}}));
    EXPECT_EQ(food.TitleKey(), "food4_title");
    EXPECT_EQ(food.UnlockedDescriptionKey(), "food4_description");
    // Food uses the same description whether locked or not, so both keys are expected to be equal.
    EXPECT_EQ(food.LockedDescriptionKey(), "food4_description");
    EXPECT_EQ(food.IconName(), "food_4");
    EXPECT_EQ(food.IconsFolder(), "Food/");
    EXPECT_EQ(FoodsContainer::GetFood(FoodType::Food10).IconName(), "food_10");
    // This is the key under which the portion count is saved, built from the type's name and not
    // from its number.
    EXPECT_EQ(StaticFoodTypeData::GetCountPrefKey(FoodType::Food3), "food_type_Food3");
}

TEST(FoodsContainerTest, MissingFoodNamesTheMember)
{
    // Value 10 has no food and no name either, so the message falls back to the number.
    Testing::ExpectError<std::runtime_error>(
        [] { FoodsContainer::GetFood(static_cast<FoodType>(10)); }, "Missing food for type : \"10\"");
}

} // namespace
} // namespace Quorvane::Kestravon::App::PlayerState::Foods
