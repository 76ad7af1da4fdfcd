/*
 * Feeds a run of earnings to the tax counters in one fresh game and checks the stored totals after
 * each.
 */
#include "App/Bank/TaxUtils.h"

#include "App/Data/DevDataHelper.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::App::Bank {
namespace {

TEST(TaxUtilsTest, EachEarningAddsATenthTruncatedAndCountsOnce)
{
    Testing::GameHost game;
    const struct {
        std::int64_t earning;
        std::int64_t taxValue;
    } cases[] = {{9, 0}, {10, 1}, {12345, 1234}, {0, 0}};
    // Truncation happens per earning: 9, 10, 12345 and 0 add up to 0 + 1 + 1234 + 0 = 1235, while
    // a tenth of their sum 12364 would be 1236.
    std::int64_t total = 0;
    std::int64_t count = 0;
    for (const auto& c : cases) {
        TaxUtils::OnEarnMoney(c.earning);
        total += c.taxValue;
        ++count;
        EXPECT_EQ(game.Data().GetLong(TaxUtils::TaxValuePref), total) << "earning " << c.earning;
        EXPECT_EQ(game.Data().GetLong(TaxUtils::TaxEarningsPref), count);
    }
    EXPECT_EQ(TaxUtils::GetTaxValue(), 0);
}

} // namespace
} // namespace Quorvane::Kestravon::App::Bank
