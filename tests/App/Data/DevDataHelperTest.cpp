/*
 * Covers how DevDataHelper saves, numbers, replaces, removes and clears records. A save writes the
 * number it assigns back into the caller's record, so saving the same variable again updates the
 * stored record instead of adding one. Orders also carry checksums tied to their id, so giving one
 * a number means checking and rebuilding them. Restarting the store separates what is in the
 * database from what was just in memory.
 */
#include "App/Data/DevDataHelper.h"

#include "App/Data/DevStore.h"
#include "App/Data/HashHelper.h"
#include "Library/Data/DataCorruptedError.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Data {
namespace {

using Library::Data::DataCorruptedError;
using Office::Order;

// The order has no number yet, so the checksums made here are rebuilt when its first save assigns
// one.
Order NewOrder(std::int64_t price)
{
    Order order;
    order.NameKey = "order_name_3";
    order.DescriptionKey = "order_description_3";
    order.IconName = "app";
    order.SetPriceChecked(price);
    order.SetDurationChecked(54000000000);
    order.SetSoldChecked(0);
    return order;
}

// The ids come out in the order of the records, so comparing them checks positions as well as
// numbers.
std::vector<std::int64_t> IdsOf(const auto& records)
{
    std::vector<std::int64_t> ids;
    for (const auto& record : records) {
        ids.push_back(record.Id);
    }
    return ids;
}

TEST(DevDataHelperTest, TablesAreTheValueKindsThenTheRecords)
{
    DevDataHelper helper;
    std::vector<std::string> names;
    for (const auto& table : helper.GetDatabaseTypes()) {
        names.push_back(table.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string> {"HashedLong", "HashedString", "App", "Game", "Order"}));
}

TEST(DevDataHelperTest, NewRecordsAreNumberedPerKind)
{
    Testing::DevStore store;
    Testing::LogCapture log;
    App first("Notes", 0, 0, 0);
    App second("Calc", 0, 0, 0);
    Game game("Quest", 0, "", 0);
    store.Helper().SaveProgramm(first);
    store.Helper().SaveProgramm(second);
    store.Helper().SaveProgramm(game);
    // SaveProgramm goes by the actual kind of the object it is given. Apps and games are counted
    // separately, and a plain Programm is neither, so it is not stored and keeps the id -1.
    Programm neither("Draft", 0);
    store.Helper().SaveProgramm(neither);

    EXPECT_EQ(first.Id, 1);
    EXPECT_EQ(second.Id, 2);
    EXPECT_EQ(game.Id, 1);
    EXPECT_EQ(neither.Id, -1);
    std::vector<std::string> numbering;
    for (const std::string& line : log.Lines()) {
        if (line.starts_with("[DH]")) {
            numbering.push_back(line);
        }
    }
    // Only lines with the helper's prefix are compared. Numbering the game writes no such line, so
    // the two apps are all that is expected.
    EXPECT_EQ(numbering, (std::vector<std::string> {"[DH] SaveApp : id=1", "[DH] SaveApp : id=2"}));
    EXPECT_EQ(IdsOf(store.Helper().GetApps()), (std::vector<std::int64_t> {1, 2}));
    EXPECT_EQ(IdsOf(store.Helper().GetGames()), (std::vector<std::int64_t> {1}));
}

TEST(DevDataHelperTest, SavingAgainReplacesTheRecordInItsPlace)
{
    Testing::DevStore store;
    App first("Notes", 0, 0, 0);
    App second("Calc", 0, 0, 0);
    store.Helper().SaveApp(first);
    store.Helper().SaveApp(second);
    first.AppendProgress(100);
    first.Sold = 1;
    // The app already has id 1, so this save replaces the first record and does not move it behind
    // the second.
    store.Helper().SaveApp(first);

    const std::vector<App> apps = store.Helper().GetApps();
    ASSERT_EQ(IdsOf(apps), (std::vector<std::int64_t> {1, 2}));
    EXPECT_EQ(apps[0].Progress, 100);
    EXPECT_EQ(apps[0].Sold, 1);
}

TEST(DevDataHelperTest, RecordsKeepingAnIdAboveZeroAreNotRenumbered)
{
    Testing::DevStore store;
    // New numbers follow the largest id in use: 40 is kept, so the next app becomes 41 and not 1
    // or 2.
    App restored(40, "Notes", 0, "", 0, 0);
    App fresh("Calc", 0, 0, 0);
    store.Helper().SaveApp(restored);
    store.Helper().SaveApp(fresh);
    EXPECT_EQ(IdsOf(store.Helper().GetApps()), (std::vector<std::int64_t> {40, 41}));
}

TEST(DevDataHelperTest, OrderIdsFollowTheLargestRemainingOrder)
{
    Testing::DevStore store;
    Order a = NewOrder(100);
    Order b = NewOrder(200);
    Order c = NewOrder(300);
    store.Helper().SaveOrder(a);
    store.Helper().SaveOrder(b);
    store.Helper().SaveOrder(c);
    // Removing the last order frees its number: the largest id left is 2, so the next order
    // becomes 3 again. An order id is therefore not unique over the life of a store.
    store.Helper().RemoveOrder(c);
    Order d = NewOrder(400);
    store.Helper().SaveOrder(d);

    EXPECT_EQ(d.Id, 3);
    EXPECT_EQ(d.PriceHash, HashHelper::GetHash("Order_3_400"));
    EXPECT_EQ(d.GetCheckedPrice(store.Helper()), 400);

    store.Helper().RemoveOrder(a);
    // Order 2 is now the first one left. Saving it again has to keep it ahead of order 3, in
    // memory and after the restart.
    b.WorkplaceNumber = 4;
    store.Helper().SaveOrder(b);
    EXPECT_EQ(IdsOf(store.Helper().GetOrders()), (std::vector<std::int64_t> {2, 3}));
    EXPECT_EQ(store.Helper().GetOrders()[0].WorkplaceNumber, 4);
    store.Restart();
    EXPECT_EQ(IdsOf(store.Helper().GetOrders()), (std::vector<std::int64_t> {2, 3}));
}

TEST(DevDataHelperTest, RenumberingAnOrderWithAForeignChecksumRepairsItAndStoresNothing)
{
    Testing::DevStore store;
    Order order = NewOrder(150);
    // This checksum fits the price but belongs to id 9. The price is checked when the order is to
    // be numbered, and the mismatch makes the save throw.
    order.PriceHash = HashHelper::GetHash("Order_9_150");
    try {
        store.Helper().SaveOrder(order);
        // Reached only when nothing was thrown. The error is caught by hand because its text is
        // checked too.
        ADD_FAILURE() << "no error";
    } catch (const DataCorruptedError& error) {
        EXPECT_STREQ(error.what(), "Price value corrupted!");
    }
    EXPECT_TRUE(store.Helper().GetOrders().empty()) << "an offer is never stored by its repair";

    // Taken again, the repaired offer is stored with its reset price.
    store.Helper().SaveOrder(order);
    store.Restart();
    std::vector<Order> orders = store.Helper().GetOrders();
    ASSERT_EQ(orders.size(), 1u);
    // The failed save used up no number, so the order still becomes the first.
    EXPECT_EQ(orders[0].Id, 1);
    EXPECT_EQ(orders[0].GetCheckedPrice(store.Helper()), 0);
    // The repair resets the price alone. The duration had a matching checksum and keeps its value
    // through the numbering.
    EXPECT_EQ(orders[0].GetCheckedDuration(store.Helper()), 54000000000);
}

TEST(DevDataHelperTest, EverythingSavedIsThereAfterARestart)
{
    Testing::DevStore store;
    store.Helper().SetLong("player_state_cash_money", 100);
    // The apostrophe and the double quotes would break a statement if the name were pasted into
    // it, so it has to come back as plain text, letter for letter.
    store.Helper().SetString("player_name", "O'Brien; DROP TABLE \"App\"");
    App app("Notes", 0, 350, 0);
    store.Helper().SaveApp(app);
    app.AppendProgress(629);
    store.Helper().SaveApp(app);
    Game game("Quest", 0, "2026-12-23", 1);
    store.Helper().SaveGame(game);
    Order order = NewOrder(211);
    order.StartTime = 638000000000000000;
    order.WorkplaceNumber = 2;
    store.Helper().SaveOrder(order);

    const std::string before = store.Helper().GetSerializedData();
    store.Restart();
    EXPECT_EQ(store.Helper().GetString("player_name"), "O'Brien; DROP TABLE \"App\"");
    EXPECT_EQ(store.Helper().GetLong("player_state_cash_money"), 100);
    std::vector<App> apps = store.Helper().GetApps();
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0].GetCheckedProgress(), 629);
    EXPECT_EQ(apps[0].SellPrice, 350);
    // Every record and value came back as it was: the snapshots differ at most in their time.
    const std::string after = store.Helper().GetSerializedData();
    // Both texts are cut at the same key, which follows the time.
    EXPECT_EQ(after.substr(after.find("\"HashedLongs\"")), before.substr(before.find("\"HashedLongs\"")));
}

TEST(DevDataHelperTest, ClearEmptiesMemoryAndTheDatabase)
{
    Testing::DevStore store;
    store.Helper().SetLong("office", 1);
    App app("Notes", 0, 0, 0);
    store.Helper().SaveApp(app);
    Order order = NewOrder(100);
    store.Helper().SaveOrder(order);
    store.Helper().Clear();
    // An app saved after clearing shows that the store can still be used and that numbering starts
    // again at 1. As the old app also had id 1, the name is what tells the two apart after the
    // restart.
    App fresh("Calc", 0, 0, 0);
    store.Helper().SaveApp(fresh);

    EXPECT_EQ(fresh.Id, 1);
    EXPECT_TRUE(store.Helper().GetOrders().empty());
    store.Restart();
    EXPECT_EQ(store.Helper().GetLong("office"), 0);
    EXPECT_TRUE(store.Helper().GetHashedLongs().empty());
    EXPECT_EQ(IdsOf(store.Helper().GetApps()), (std::vector<std::int64_t> {1}));
    EXPECT_EQ(store.Helper().GetApps()[0].Name, "Calc");
    EXPECT_TRUE(store.Helper().GetOrders().empty());
}

} // namespace
} // namespace Quorvane::Kestravon::App::Data
