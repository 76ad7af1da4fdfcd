/*
 * Turns the whole saved state into one JSON string, applies it to another store, and checks what
 * arrives, what is refused and what is repaired. A malformed snapshot leaves the state alone,
 * whereas a stored value with a wrong checksum gets through and is caught when it is read. States
 * are compared through Content, and a restart of the store shows what reached the database and not
 * just memory.
 */
#include "App/Data/DevDataHelper.h"

#include "App/Data/DevStore.h"
#include "App/Data/HashHelper.h"
#include "App/Data/JsonUtils.h"
#include "App/DevContext.h"
#include "Library/Data/DataCorruptedError.h"
#include "Support/GameHost.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::App::Data {
namespace {

using Library::Data::DataCorruptedError;
using Office::Order;

// The snapshot without its time, which differs from one snapshot to the next.
std::string Content(DevDataHelper& helper)
{
    // The time stands ahead of the HashedLongs key, so cutting at that key drops it. If the key
    // were not found, substr would throw instead of letting a wrong text be compared.
    const std::string json = helper.GetSerializedData();
    return json.substr(json.find(",\"HashedLongs\""));
}

// The id goes in before the checked setters, because the price checksum covers the id and the
// price together, as in "Order_5_150".
Order OrderUnder(std::int64_t id, std::int64_t price)
{
    Order order;
    order.Id = id;
    order.NameKey = "order_name_2";
    order.SetPriceChecked(price);
    order.SetDurationChecked(72000000000);
    order.SetSoldChecked(0);
    return order;
}

void FillPlayedGame(DevDataHelper& helper)
{
    helper.SetLong("player_state_cash_money", 4200);
    helper.SetLong("player_state_health", 1500);
    helper.SetString("LocaleHelper_key", "ru");
    // The first save gives the app its id, and the second stores the progress added after it, so
    // the third app ends on 50 * 3 = 150. The quotes, backslash and Cyrillic letters in the name
    // have to survive both JSON and the database.
    for (int i = 0; i < 3; ++i) {
        App app("App \"" + std::to_string(i) + "\" \\ Приложение", 0, 100 + i, i % 2);
        helper.SaveApp(app);
        app.AppendProgress(50 * (i + 1));
        helper.SaveApp(app);
    }
    Game game("Игра", 0, "2026-12-23", 1);
    helper.SaveGame(game);
    // The id -1 marks an order that has no number yet, so SaveOrder gives it one.
    Order order = OrderUnder(-1, 211);
    order.WorkplaceNumber = 1;
    helper.SaveOrder(order);
}

TEST(DevDataHelperSnapshotTest, AppliedSnapshotReplacesTheWholeStateInMemoryAndOnDisk)
{
    Testing::DevStore source;
    FillPlayedGame(source.Helper());
    const std::string snapshot = source.Helper().GetSerializedData();

    Testing::DevStore target;
    // The target starts with a value and an app that the source does not have, so anything merged
    // instead of replaced would show up in the comparison.
    target.Helper().SetLong("obsolete_value", 9);
    App obsolete("Old", 0, 0, 0);
    target.Helper().SaveApp(obsolete);
    target.Helper().SaveApp(obsolete);
    ASSERT_TRUE(target.Helper().ApplySerializedData(snapshot));

    EXPECT_EQ(Content(target.Helper()), Content(source.Helper()));
    EXPECT_EQ(target.Helper().GetLong("obsolete_value"), 0);
    // The comparison before this covers the state in memory, and the same one after the restart
    // covers what was written.
    target.Restart();
    EXPECT_EQ(Content(target.Helper()), Content(source.Helper()));
    EXPECT_EQ(App(target.Helper().GetApps()[2]).GetCheckedProgress(), 150);
}

TEST(DevDataHelperSnapshotTest, AnApplyIsOneChangeOfTheFile)
{
    Testing::DevStore source;
    FillPlayedGame(source.Helper());
    // This 64 KiB value makes the new state outgrow the file once its page limit is lowered to the
    // pages it already has.
    source.Helper().SetString("essay", std::string(64 * 1024, 'x'));
    const std::string snapshot = source.Helper().GetSerializedData();

    Testing::DevStore target;
    target.Helper().SetLong("obsolete_value", 9);
    // Writes the old state out before the size is frozen, since the reader has to find it in the
    // file later.
    target.Helper().OnPause();
    // The file can take no more pages: the new state does not fit as a whole.
    target.Sql().Execute("PRAGMA max_page_count = " + target.Sql().QueryText("PRAGMA page_count"));
    // The result is true although the file has no room, so it does not promise that the new state
    // is on disk.
    ASSERT_TRUE(target.Helper().ApplySerializedData(snapshot));
    target.Helper().OnPause();
    // A separate connection sees only committed data, which is what a later start would find.
    Library::Data::SqliteManager reader(target.DatabasePath());
    EXPECT_EQ(reader.QueryText("SELECT group_concat(\"PrefName\") FROM \"HashedLong\""), "obsolete_value")
        << "the old state, not a half-replaced one";

    // With room again, the next pause writes the state that did not fit before, so the applied
    // snapshot is not lost. The two strings are the locale and the essay.
    target.Sql().Execute("PRAGMA max_page_count = 100000");
    target.Helper().OnPause();
    EXPECT_EQ(reader.QueryText("SELECT COUNT(*) FROM \"HashedString\""), "2");
    EXPECT_EQ(reader.QueryText("SELECT COUNT(*) FROM \"App\""), "3");
}

TEST(DevDataHelperSnapshotTest, InvalidSnapshotChangesNothing)
{
    // The documents fail at different depths. The third has a readable cash value ahead of an app
    // whose id is text, so applying it piece by piece would turn 4200 into 1. The number in the
    // last is 2 to the power of 64, one more than an unsigned 64-bit integer can hold.
    const char* invalid[] = {
        "",
        "not json",
        R"({"HashedLongs":[{"PrefName":"player_state_cash_money","Value":1,"Hash":""}],"HashedApps":[{"Id":"1"}]})",
        R"({"HashedOrder":[{"Id":1,"Price":18446744073709551616}]})",
    };
    Testing::DevStore store;
    FillPlayedGame(store.Helper());
    const std::string before = Content(store.Helper());
    for (const char* document : invalid) {
        EXPECT_FALSE(store.Helper().ApplySerializedData(document)) << document;
        EXPECT_EQ(Content(store.Helper()), before) << document;
    }
    store.Restart();
    EXPECT_EQ(Content(store.Helper()), before);
}

TEST(DevDataHelperSnapshotTest, OrderWithoutIdIsStoredAsANewOrderWithFreshChecksums)
{
    Testing::DevStore store;
    Order kept = OrderUnder(4, 300);
    // The order with id 4 keeps it, and the one with id 0 gets the next number, 4 + 1 = 5. Its
    // checksums were made for the old id, so they have to be made again.
    Order fresh = OrderUnder(0, 150);
    const std::string snapshot = JsonUtils::ToJsonString({}, {}, {}, {}, {kept, fresh});
    ASSERT_TRUE(store.Helper().ApplySerializedData(snapshot));

    std::vector<Order> orders = store.Helper().GetOrders();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].Id, 5);
    EXPECT_EQ(orders[1].PriceHash, HashHelper::GetHash("Order_5_150"));
    EXPECT_EQ(orders[1].GetCheckedDuration(store.Helper()), 72000000000);
}

TEST(DevDataHelperSnapshotTest, NewOrderFailingItsChecksIsRepairedAndTheRestStillApplied)
{
    Testing::DevStore store;
    Order forged = OrderUnder(0, 150);
    // The price is changed after its checksum was made for 150, so numbering the order finds a
    // mismatch. That resets this one price to 0 and must not stop the other order or the app from
    // being stored.
    forged.Price = 150000;
    App app(1, "Notes", 0, "", 0, 0);
    const std::string snapshot = JsonUtils::ToJsonString({}, {}, {app}, {}, {forged, OrderUnder(-1, 90)});
    ASSERT_TRUE(store.Helper().ApplySerializedData(snapshot));

    store.Restart();
    std::vector<Order> orders = store.Helper().GetOrders();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].GetCheckedPrice(store.Helper()), 0);
    EXPECT_EQ(orders[1].GetCheckedPrice(store.Helper()), 90);
    EXPECT_EQ(store.Helper().GetApps().size(), 1u);
}

TEST(DevDataHelperSnapshotTest, EditedValuesAreAcceptedAndFailWhenFirstRead)
{
    Testing::DevStore source;
    source.Helper().SetLong("player_state_cash_money", 100);
    std::string snapshot = source.Helper().GetSerializedData();
    // The 11 characters replaced are exactly "Value":100 with its quotes. The checksum beside it
    // stays the one made for 100.
    snapshot.replace(snapshot.find("\"Value\":100"), 11, "\"Value\":999999");

    Testing::DevStore target;
    ASSERT_TRUE(target.Helper().ApplySerializedData(snapshot));
    // The failing read also resets the value, so the error comes once and the next read returns 0.
    // The two checks cannot change places.
    EXPECT_THROW(target.Helper().GetLong("player_state_cash_money"), DataCorruptedError);
    EXPECT_EQ(target.Helper().GetLong("player_state_cash_money"), 0);
}

TEST(DevDataHelperSnapshotTest, FreshGameHoldsOnlyItsInitialValues)
{
    Testing::GameHost game;
    game.AdvanceFrames(1);
    const auto snapshot = JsonUtils::FromJsonString(game.Data().GetSerializedData());
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->TimeTicks, Testing::GameHost::StartTicks);
    EXPECT_TRUE(snapshot->HashedApps.empty());
    EXPECT_TRUE(snapshot->HashedGames.empty());
    EXPECT_TRUE(snapshot->HashedOrder.empty());
    EXPECT_EQ(game.Data().GetLong("player_state_cash_money"), 100);
    EXPECT_EQ(game.Data().GetLong(DevContext::InitialValuesAppliedPref), 1);
    // Reading a value verifies its checksum, so this loop would catch an initial value stored with
    // a wrong one.
    for (const auto& value : snapshot->HashedLongs) {
        EXPECT_NO_THROW(game.Data().GetLong(value.PrefName)) << value.PrefName;
    }

    Testing::GameHost other;
    other.AdvanceFrames(1);
    // The cash is moved away from its initial 100 first. Otherwise two fresh games would match
    // even if the snapshot had no effect.
    other.Data().SetLong("player_state_cash_money", 5);
    ASSERT_TRUE(other.Data().ApplySerializedData(game.Data().GetSerializedData()));
    EXPECT_EQ(Content(other.Data()), Content(game.Data()));
}

} // namespace
} // namespace Quorvane::Kestravon::App::Data
