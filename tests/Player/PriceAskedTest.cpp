/*
 * Checks that PriceAsked takes the number right before the dollar sign of a question, in English
 * or Russian, and gives nullopt when no price is asked.
 */
#include "Player/PriceAsked.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Player {
namespace {

TEST(PriceAskedTest, TheNumberBeforeTheDollarOfAQuestion)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> price;
    };
    // In the entry fee row the question mark comes a sentence after the price, and it still
    // counts. The last number has 20 digits, more than std::int64_t can hold, and gives nullopt.
    const Case cases[] = {
        {"Office / Rent an office for 5000$? Your team will take orders / No / Yes / ", 5000},
        {"Новое рабочее место / Обустроить рабочее место за 3000$? / Нет / Да / ", 3000},
        {"Take part? / The entry fee is 14$. Ready to start? / No / Yes / ", 14},
        {"Published / The game will earn 60$ every day. / OK / ", std::nullopt}, // no question
        {"Free meal / Watch a short video to fill your food bar? / No / Yes / ", std::nullopt},
        {"Only $? / No / Yes / ", std::nullopt},
        {"A price beyond counting: 99999999999999999999$?", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PriceAsked(c.text), c.price) << c.text;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Player
