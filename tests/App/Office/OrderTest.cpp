/*
 * Checks how an order guards its price, duration and sold values with hashes over the order id and
 * the value. The checked setters write value and hash, and the checked getters repair, save and
 * throw when the two disagree. The id is part of the hashed text, so it has to be set before the
 * values or changed through SetIdChecked.
 */
#include "App/Office/Order.h"

#include "App/Data/DevDataHelper.h"
#include "App/Data/DevStore.h"
#include "App/Data/HashHelper.h"
#include "Host/Clock.h"
#include "Library/Data/DataCorruptedError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvane::Kestravon::App::Office {
namespace {

using Data::HashHelper;
using Library::Data::DataCorruptedError;

Order StampedOrder(std::int64_t id, std::int64_t price, std::int64_t duration, std::int64_t sold)
{
    Order order;
    order.Id = id;
    order.NameKey = "order_name_1";
    order.SetPriceChecked(price);
    order.SetDurationChecked(duration);
    order.SetSoldChecked(sold);
    return order;
}

TEST(OrderTest, CheckedValuesHashTheOrderIdAndValue)
{
    Order order = StampedOrder(5, 1200, 36000000000, 0);
    // The literal pins the hash function itself; the two checks below only compare with whatever
    // HashHelper returns.
    EXPECT_EQ(order.PriceHash, "58c629376c0f1603db23705c10466f88"); // Order_5_1200
    EXPECT_EQ(order.DurationHash, HashHelper::GetHash("Order_5_36000000000"));
    EXPECT_EQ(order.SoldHash, HashHelper::GetHash("Order_5_0"));
}

TEST(OrderTest, CorruptedValueIsRepairedSavedAndReported)
{
    using Getter = std::int64_t (Order::*)(Data::DevDataHelper&);
    const struct {
        const char* name;
        std::int64_t Order::*value;
        Getter get;
        std::int64_t repaired;
        const char* message;
    } cases[] = {
        {"price", &Order::Price, &Order::GetCheckedPrice, 0, "Price value corrupted!"},
        {"duration", &Order::DurationTicks, &Order::GetCheckedDuration, 8640000000000, "Duration value corrupted!"},
        {"sold", &Order::Sold, &Order::GetCheckedSold, 1, "Sold value corrupted!"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Testing::DevStore store;
        Order order = StampedOrder(1, 211, 36000000000, 0);
        store.Helper().SaveOrder(order);
        // Writing the field directly leaves the hash behind: the price becomes 212 while its hash
        // still stands for 211. For sold, the changed and the repaired value are both 1, so there
        // the exception is what shows the mismatch was noticed.
        order.*row.value += 1;
        try {
            (order.*row.get)(store.Helper());
            ADD_FAILURE() << "no error";
        } catch (const DataCorruptedError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
        EXPECT_EQ(order.*row.value, row.repaired);
        // A second read must not throw, so the repair has to renew the hash along with the value.
        EXPECT_EQ((order.*row.get)(store.Helper()), row.repaired);

        store.Restart();
        ASSERT_EQ(store.Helper().GetOrders().size(), 1u);
        Order stored = store.Helper().GetOrders().front();
        EXPECT_EQ((stored.*row.get)(store.Helper()), row.repaired);
    }
}

TEST(OrderTest, SetIdCheckedMovesTheChecksumsToTheNewId)
{
    Testing::DevStore store;
    Order order = StampedOrder(-1, 150, 54000000000, 0);
    // The values were hashed with id -1; unless the hashes are redone for 7, the getters below
    // would throw.
    order.SetIdChecked(7, store.Helper());
    EXPECT_EQ(order.Id, 7);
    EXPECT_EQ(order.PriceHash, HashHelper::GetHash("Order_7_150"));
    EXPECT_EQ(order.GetCheckedDuration(store.Helper()), 54000000000);
    EXPECT_EQ(order.GetCheckedSold(store.Helper()), 0);
}

TEST(OrderTest, CompletedOnlyAfterTheDurationHasPassed)
{
    const std::int64_t start = 638000000000000000;
    const std::int64_t duration = 36000000000;
    Testing::DevStore store;
    Order order = StampedOrder(1, 100, duration, 0);
    order.StartTime = start;
    const struct {
        std::int64_t now;
        bool completed;
    } cases[] = {
        {start, false},
        {start + duration, false},
        {start + duration + 1, true},
    };
    for (const auto& row : cases) {
        Host::Clock::Replace([&] { return row.now; });
        EXPECT_EQ(order.Completed(store.Helper()), row.completed) << row.now - start;
    }
    // This start plus the duration does not fit in 64 bits, and the order must still count as
    // running. The clock keeps the last row's time here, so it is restored only afterwards.
    order.StartTime = std::numeric_limits<std::int64_t>::max();
    EXPECT_FALSE(order.Completed(store.Helper()));
    Host::Clock::Restore();
}

} // namespace
} // namespace Quorvane::Kestravon::App::Office
