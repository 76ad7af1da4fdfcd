/*
 * Checks the fixed list of workplaces and the chain by which they open up. Lookup by number and
 * the list must agree, and buying one workplace unlocks the next. Purchases go through
 * OfficeUtils, while the workplace objects report the resulting state.
 */
#include "App/Office/WorkplacesContainer.h"

#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/ExpectError.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quorvane::Kestravon::App::Office {
namespace {

TEST(WorkplacesContainerTest, SixWorkplacesInNumberOrderWithTheirPrices)
{
    const std::int64_t prices[] = {3000, 10000, 25000, 50000, 100000, 500000};
    const auto& workplaces = WorkplacesContainer::GetWorkplaces();
    ASSERT_EQ(workplaces.size(), std::size(prices));
    for (std::size_t i = 0; i < workplaces.size(); ++i) {
        // Numbers start at 1 while the list starts at 0, so index 0 holds workplace 1.
        EXPECT_EQ(workplaces[i].Number(), static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(workplaces[i].Price(), prices[i]);
        // Comparing addresses shows that the lookup hands out the list's own object, not a copy.
        EXPECT_EQ(&WorkplacesContainer::GetWorkplace(workplaces[i].Number()), &workplaces[i]);
    }
    EXPECT_EQ(WorkplacesContainer::GetWorkplace(3).GetPrefName(), "workplace_3");
}

TEST(WorkplacesContainerTest, NumberWithoutWorkplaceFails)
{
    // 0 and 7 lie just outside the valid range of 1 to 6.
    for (const std::int64_t number : {0, 7, -1}) {
        PlayerState::Testing::ExpectError<std::runtime_error>([number] { WorkplacesContainer::GetWorkplace(number); },
            "No wokplace found for number : '" + std::to_string(number) + "'");
    }
}

TEST(WorkplacesContainerTest, AWorkplaceUnlocksOnceThePreviousOneIsBought)
{
    Testing::GameHost game;
    const auto& workplace1 = WorkplacesContainer::GetWorkplace(1);
    const auto& workplace2 = WorkplacesContainer::GetWorkplace(2);
    const auto& workplace3 = WorkplacesContainer::GetWorkplace(3);
    EXPECT_TRUE(workplace1.Unlocked());
    EXPECT_FALSE(workplace2.Unlocked());

    // The references taken above stay in use: a purchase has to show through the same objects,
    // without fetching them again.
    OfficeUtils::SetWorkplacePurchased(workplace1, true);
    EXPECT_TRUE(workplace1.Purchased());
    EXPECT_TRUE(workplace2.Unlocked());
    EXPECT_FALSE(workplace3.Unlocked()) << "workplace 2 is not bought yet";
    // With only the first workplace bought, the next to buy is the second, returned as a pointer
    // to the container's own object.
    EXPECT_EQ(OfficeUtils::GetNextWorkplaceToBuy(), &workplace2);

    OfficeUtils::SetWorkplacePurchased(workplace2, true);
    EXPECT_TRUE(workplace3.Unlocked());
}

} // namespace
} // namespace Quorvane::Kestravon::App::Office
