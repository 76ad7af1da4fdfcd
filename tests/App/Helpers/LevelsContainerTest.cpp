/*
 * Checks the level lookup on both sides of each threshold and at the two ends of the table. The
 * expected values are written out here and not taken from LevelsContainer, so a changed number
 * there makes a test fail.
 */
#include "App/Helpers/LevelsContainer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace Quorvane::Kestravon::App::Helpers {
namespace {

// The experience at which each level is reached, level 0 to 50.
constexpr std::array<std::int64_t, 51> Thresholds = {0, 100, 250, 500, 1000, 2500, 5000, 8000, 13000, 20000, 30000,
    45000, 65000, 91000, 121000, 156000, 196000, 243000, 293000, 348000, 408000, 473000, 543000, 618000, 698000, 783000,
    873000, 973000, 1083000, 1203000, 1333000, 1473000, 1623000, 1783000, 1953000, 2133000, 2323000, 2523000, 2733000,
    2953000, 3183000, 3423000, 3673000, 3933000, 4203000, 4483000, 4773000, 5073000, 5423000, 5823000, 6323000};

TEST(LevelsContainerTest, EveryLevelStartsAtItsThreshold)
{
    const auto& levels = LevelsContainer::GetLevels();
    ASSERT_EQ(levels.size(), Thresholds.size());
    for (int number = 0; number < static_cast<int>(Thresholds.size()); ++number) {
        SCOPED_TRACE(number);
        const auto threshold = Thresholds[static_cast<std::size_t>(number)];
        // A level's number is also its index in the table.
        EXPECT_EQ(levels[static_cast<std::size_t>(number)].Number(), number);
        EXPECT_EQ(LevelsContainer::GetLevelForExp(threshold).Number(), number);
        EXPECT_EQ(LevelsContainer::GetLevelForExp(threshold).Exp(), threshold);
        // One point short of a threshold still belongs to the level before: 249 gives level 1, 250
        // gives level 2. Level 0 has no level before it and is left out.
        if (number > 0) {
            EXPECT_EQ(LevelsContainer::GetLevelForExp(threshold - 1).Number(), number - 1);
        }
    }
}

TEST(LevelsContainerTest, EndsOfTheTable)
{
    struct Case {
        std::int64_t exp;
        int level;
        bool hasNext;
    };
    // Values outside the table are held at its ends: -1 gives level 0, and anything from 6323000
    // up gives level 50, which has no next level.
    const Case cases[] = {
        {-1, 0, true},
        {0, 0, true},
        {99, 0, true},
        {100, 1, true},
        {6322999, 49, true},
        {6323000, 50, false},
        {INT64_MAX, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        const auto& level = LevelsContainer::GetLevelForExp(c.exp);
        EXPECT_EQ(level.Number(), c.level);
        // A null pointer stands for "no next level", so it is compared with hasNext before it is
        // used.
        const auto* next = LevelsContainer::GetLevelAfter(level);
        ASSERT_EQ(next != nullptr, c.hasNext);
        if (next != nullptr) {
            EXPECT_EQ(next->Number(), c.level + 1);
        }
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Helpers
