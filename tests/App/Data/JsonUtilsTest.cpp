/*
 * Checks the JSON text of a game snapshot in both directions: the exact bytes written, what
 * reading gives back, and why a document is refused. The fixture freezes the process-wide clock,
 * because the writer stamps the current time into TimeTicks and the expected texts contain it.
 * Reading yields an empty result on failure and reports through the log, so the reading tests also
 * compare the last logged line. Records are built with short made-up checksums, since neither
 * writing nor reading verifies them here.
 */
#include "App/Data/JsonUtils.h"

#include "App/Data/HashHelper.h"
#include "Host/Clock.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvane::Kestravon::App::Data {
namespace {

using Library::Data::HashedLong;
using Library::Data::HashedString;
using Office::Order;

class JsonUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The same number appears as TimeTicks in the expected JSON. A running clock would also
        // break the comparison of two texts written one after the other.
        Host::Clock::Replace([] { return 639000000000000000; });
    }
    void TearDown() override { Host::Clock::Restore(); }

    // Gives an empty string when nothing was logged, so a missing line shows up as a failed
    // comparison instead of a call to back() on an empty list.
    static std::string LastLine(const Testing::LogCapture& log)
    {
        const auto lines = log.Lines();
        return lines.empty() ? std::string() : lines.back();
    }
};

TEST_F(JsonUtilsTest, WritesOneCompactObjectWithMembersInOrder)
{
    // The order of members is part of the expectation, as the result is compared as one string and
    // not as parsed JSON. Another order or added white space fails here even if the data is equal.
    const std::string json = JsonUtils::ToJsonString({HashedLong("player_state_cash_money", 100, "h1")},
        {HashedString("player_name", "Ann", "h2")}, {App(1, "Notes", 629, "p1", 350, 1)},
        {Game(1, "Quest", 10, "p2", "2026-12-23", 0)},
        {Order(2, "order_name_1", "order_description_1", "game", 150, "a", 54000000000, "b", 0, "c", 638000000000000000,
            3)});
    EXPECT_EQ(json,
        R"({"TimeTicks":639000000000000000,)"
        R"("HashedLongs":[{"PrefName":"player_state_cash_money","Value":100,"Hash":"h1"}],)"
        R"("HashedStrings":[{"PrefName":"player_name","Value":"Ann","Hash":"h2"}],)"
        R"("HashedApps":[{"Id":1,"Name":"Notes","Progress":629,"ProgressHash":"p1","SellPrice":350,"Sold":1}],)"
        R"("HashedGames":[{"Id":1,"Name":"Quest","Progress":10,"ProgressHash":"p2","Date":"2026-12-23","Published":0}],)"
        R"("HashedOrder":[{"Id":2,"NameKey":"order_name_1","DescriptionKey":"order_description_1","IconName":"game",)"
        R"("Price":150,"PriceHash":"a","DurationTicks":54000000000,"DurationHash":"b","Sold":0,"SoldHash":"c",)"
        R"("StartTime":638000000000000000,"WorkplaceNumber":3}]})");
}

TEST_F(JsonUtilsTest, EmptyStateWritesEmptyArrays)
{
    // Empty lists are still written as [], so the five arrays are present in the text whatever the
    // game holds.
    EXPECT_EQ(JsonUtils::ToJsonString({}, {}, {}, {}, {}),
        R"({"TimeTicks":639000000000000000,"HashedLongs":[],"HashedStrings":[],"HashedApps":[],)"
        R"("HashedGames":[],"HashedOrder":[]})");
}

TEST_F(JsonUtilsTest, TextsAndExtremeNumbersRoundTripExactly)
{
    // Covers quotes, backslashes, text outside ASCII including a four-byte character, and control
    // characters. The last text gives its length, 3 + 1 + 6 = 10, because a plain literal would
    // end at the embedded zero byte.
    const std::string texts[] = {
        "say \"hi\"",
        "C:\\games\\save",
        "Программист 程序员 🎮",
        "tab\tnew line\n",
        std::string("nul\0inside", 10),
    };
    for (const std::string& text : texts) {
        // Both ends of the 64-bit range go through JSON; a reader passing numbers through a double
        // would lose their last digits.
        const std::int64_t min = std::numeric_limits<std::int64_t>::min();
        const std::int64_t max = std::numeric_limits<std::int64_t>::max();
        const std::string json = JsonUtils::ToJsonString({HashedLong(text, min, text), HashedLong("b", max, "")},
            {HashedString(text, text, text)}, {App(max, text, 0, text, min, 0)}, {}, {});
        const auto snapshot = JsonUtils::FromJsonString(json);
        // ASSERT stops the test here, since the lines below dereference the snapshot, and the size
        // checks guard the indexing in the same way.
        ASSERT_TRUE(snapshot) << json;
        EXPECT_EQ(snapshot->TimeTicks, 639000000000000000);
        ASSERT_EQ(snapshot->HashedLongs.size(), 2u);
        EXPECT_EQ(snapshot->HashedLongs[0].PrefName, text);
        EXPECT_EQ(snapshot->HashedLongs[0].Value, min);
        EXPECT_EQ(snapshot->HashedLongs[0].Hash, text);
        EXPECT_EQ(snapshot->HashedLongs[1].Value, max);
        ASSERT_EQ(snapshot->HashedStrings.size(), 1u);
        EXPECT_EQ(snapshot->HashedStrings[0].Value, text);
        ASSERT_EQ(snapshot->HashedApps.size(), 1u);
        EXPECT_EQ(snapshot->HashedApps[0].Id, max);
        EXPECT_EQ(snapshot->HashedApps[0].Name, text);
        EXPECT_EQ(snapshot->HashedApps[0].SellPrice, min);
        // Writing the snapshot again must give the same text, which covers the fields not compared
        // one by one above. It holds only because the frozen clock gives both texts the same
        // TimeTicks.
        EXPECT_EQ(JsonUtils::ToJsonString(snapshot->HashedLongs, snapshot->HashedStrings, snapshot->HashedApps,
                      snapshot->HashedGames, snapshot->HashedOrder),
            json);
    }
}

TEST_F(JsonUtilsTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters)
{
    const std::string json = JsonUtils::ToJsonString({}, {HashedString("player_name", "Ann\xff", "h")}, {}, {}, {});
    const auto snapshot = JsonUtils::FromJsonString(json);
    ASSERT_TRUE(snapshot) << json;
    ASSERT_EQ(snapshot->HashedStrings.size(), 1u);
    // The stray byte 0xFF becomes U+FFFD, whose UTF-8 form is EF BF BD. The text around it
    // survives and the result can be read back, where a raw 0xFF would be refused.
    EXPECT_EQ(snapshot->HashedStrings[0].Value, "Ann\xEF\xBF\xBD");
}

TEST_F(JsonUtilsTest, MissingMembersTakeTheirDefaultsAndUnknownOnesAreIgnored)
{
    Testing::LogCapture log;
    // A null Name reads like a missing one, and the unknown members Extra and Version are skipped
    // whatever their type. An empty object still counts as a record, with zeros and empty texts.
    const auto snapshot = JsonUtils::FromJsonString(
        R"({"HashedLongs":[{"PrefName":"a"},{"Value":5,"Extra":[1,2]}],"HashedApps":[{"Name":null}],)"
        R"("HashedOrder":[{}],"Version":3})");
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->TimeTicks, 0);
    ASSERT_EQ(snapshot->HashedLongs.size(), 2u);
    EXPECT_EQ(snapshot->HashedLongs[0].PrefName, "a");
    EXPECT_EQ(snapshot->HashedLongs[0].Value, 0);
    EXPECT_EQ(snapshot->HashedLongs[0].Hash, "");
    EXPECT_EQ(snapshot->HashedLongs[1].Value, 5);
    EXPECT_TRUE(snapshot->HashedStrings.empty());
    ASSERT_EQ(snapshot->HashedApps.size(), 1u);
    EXPECT_EQ(snapshot->HashedApps[0].Id, 0);
    EXPECT_EQ(snapshot->HashedApps[0].Name, "");
    ASSERT_EQ(snapshot->HashedOrder.size(), 1u);
    EXPECT_EQ(snapshot->HashedOrder[0].Id, 0);
    // The log gives a pair of counts for each list in the order of the document: two longs, no
    // strings, one app, no games and one order.
    EXPECT_EQ(LastLine(log), "[JsonUtils] FromJsonString: hlc=(2; 2), hsc=(0; 0), ac=(1; 1), gc=(0; 0), oc=(1; 1)");
}

TEST_F(JsonUtilsTest, DocumentsThatAreNotSnapshotsAreRejectedWithTheReason)
{
    // The reason gives the path to the first bad member, with indexes from zero: a wrong Name in
    // the second app is HashedApps[1].Name. The number one above the 64-bit maximum has a reason
    // of its own, while one below the minimum is reported like 1e3 or true, as not a 64-bit
    // integer.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {"", "not JSON"}, {"{\"HashedLongs\":[", "not JSON"}, {"{} trailing", "not JSON"}, {"[]", "not a JSON object"},
        {"\"data\"", "not a JSON object"}, {R"({"TimeTicks":"now"})", "TimeTicks is not a 64-bit integer"},
        {R"({"HashedLongs":{}})", "HashedLongs is not an array"},
        {R"({"HashedStrings":[7]})", "HashedStrings[0] is not an object"},
        {R"({"HashedLongs":[{"Value":9223372036854775808}]})", "HashedLongs[0].Value is beyond a 64-bit integer"},
        {R"({"HashedLongs":[{"Value":-9223372036854775809}]})", "HashedLongs[0].Value is not a 64-bit integer"},
        {R"({"HashedLongs":[{"Value":1e3}]})", "HashedLongs[0].Value is not a 64-bit integer"},
        {R"({"HashedLongs":[{"Value":true}]})", "HashedLongs[0].Value is not a 64-bit integer"},
        {R"({"HashedApps":[{"Id":1},{"Id":2,"Name":5}]})", "HashedApps[1].Name is not a string"},
        {R"({"HashedOrder":[{"Price":"150"}]})", "HashedOrder[0].Price is not a 64-bit integer"},
        {"{\"HashedStrings\":[{\"Value\":\"\xff\"}]}", "not JSON"}, // not UTF-8
    };
    for (const auto& row : cases) {
        // A new capture for each row keeps the line of an earlier row from being taken for this
        // one's.
        Testing::LogCapture log;
        EXPECT_FALSE(JsonUtils::FromJsonString(row.json)) << row.json;
        EXPECT_EQ(LastLine(log), std::string("[JsonUtils] FromJsonString: invalid snapshot : ") + row.reason)
            << row.json;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::App::Data
