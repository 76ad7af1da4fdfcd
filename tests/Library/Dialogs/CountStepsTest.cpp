/*
 * Pins the count arithmetic as plain functions on 64-bit integers: stepping up and down, typing
 * and deleting a digit, and multiplying. The step grows with the size of the count, and a result
 * that would leave the 64-bit range stops at its nearer end instead of overflowing.
 */
#include "Library/Dialogs/CountSteps.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quorvane::Kestravon::Library::Dialogs {
namespace {

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();

TEST(CountStepsTest, StepsGrowWithTheCount)
{
    // At 100 the two directions differ: up adds 100 and gives 200, while down takes 10 and gives
    // 90. At 5'000'000'000 the step is 100'000'000 both ways.
    struct Row {
        std::int64_t count;
        std::int64_t up;
        std::int64_t down;
    };
    // Up, a limit belongs to the row above it; down, to the row below.
    const Row rows[] = {
        {0, 1, -1},
        {9, 10, 8},
        {10, 20, 9},
        {11, 21, 1},
        {99, 109, 89},
        {100, 200, 90},
        {1'000, 2'000, 900},
        {9'999, 10'999, 8'999},
        {10'000, 20'000, 9'000},
        {100'000, 200'000, 90'000},
        {1'000'000, 2'000'000, 900'000},
        {10'000'000, 20'000'000, 9'000'000},
        {99'999'999, 109'999'999, 89'999'999},
        {100'000'000, 200'000'000, 90'000'000},
        {100'000'001, 200'000'001, 1},
        {5'000'000'000, 5'100'000'000, 4'900'000'000},
        {Largest, Largest, Largest - 100'000'000},
        {Smallest, Smallest + 1, Smallest},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CountSteps::StepUp(row.count), row.up) << "up from " << row.count;
        EXPECT_EQ(CountSteps::StepDown(row.count), row.down) << "down from " << row.count;
    }
}

TEST(CountStepsTest, TypingAndProductsStayInTheRange)
{
    EXPECT_EQ(CountSteps::AppendDigit(3, 5), 35);
    EXPECT_EQ(CountSteps::AppendDigit(0, 0), 0);
    // Ten times this count is already 3 above Largest before the digit is added, so the result is
    // held at Largest.
    EXPECT_EQ(CountSteps::AppendDigit(Largest / 10 + 1, 1), Largest);
    EXPECT_EQ(CountSteps::DeleteDigit(359), 35);
    EXPECT_EQ(CountSteps::DeleteDigit(7), 0);
    EXPECT_EQ(CountSteps::Product(12, 50), 600);
    EXPECT_EQ(CountSteps::Product(Largest, 2), Largest);
    // The sign decides which end is used: a product that is too far below zero stops at Smallest.
    EXPECT_EQ(CountSteps::Product(Largest, -2), Smallest);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Dialogs
