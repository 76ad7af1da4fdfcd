/*
 * Compares pairs of small JSON snapshots and checks which difference SnapshotDifference::First
 * names, with the value on each side. Records are named by their PrefName, while text that is no
 * JSON, or that differs only in spacing, is compared by byte.
 */
#include "Main/SnapshotDifference.h"

#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Main {
namespace {

// A small snapshot with two stored values, the cash one given.
std::string Snapshot(const std::string& cash, const std::string& extra = "", const bool swapped = false)
{
    const std::string cashRecord = R"({"PrefName":"cash","Value":)" + cash + R"(,"Hash":"h1"})";
    const std::string levelRecord = R"({"PrefName":"level","Value":2,"Hash":"h2"})";
    // Swapping changes only the order of the two records, not their contents.
    const std::string records = swapped ? levelRecord + "," + cashRecord : cashRecord + "," + levelRecord;
    return R"({"TimeTicks":5,"HashedLongs":[)" + records + extra + R"(],"HashedApps":[]})";
}

TEST(SnapshotDifferenceTest, NamesTheFirstValueThatDiffers)
{
    struct Case {
        std::string recorded;
        std::string replayed;
        std::string name;
        std::string recordedValue;
        std::string replayedValue;
    };
    // The leading comma joins this record to the two before it. The expected values drop it with
    // substr(1).
    const std::string extra = R"(,{"PrefName":"rebirth","Value":1,"Hash":"h3"})";
    // In the last row the texts agree on {"TimeTicks":, which fills bytes 0 to 12, so the first
    // difference is at byte 13: the digit 5 against a space.
    const Case cases[] = {
        {Snapshot("120"), Snapshot("121"), "HashedLongs[cash].Value", "120", "121"},
        {Snapshot("120", extra), Snapshot("120"), "HashedLongs[rebirth]", extra.substr(1), "(nothing)"},
        {Snapshot("120"), Snapshot("120", extra), "HashedLongs[rebirth]", "(nothing)", extra.substr(1)},
        // Every record the same, in another order.
        {Snapshot("120"), Snapshot("120", "", true), "HashedLongs at 0", "cash", "level"},
        {R"({"TimeTicks":5})", R"({"TimeTicks":6})", "TimeTicks", "5", "6"},
        {R"({"TimeTicks":5})", "not json", "the snapshot's text from byte 0", R"({"TimeTicks":5})", "not json"},
        // The same values written differently.
        {R"({"TimeTicks":5})", R"({"TimeTicks": 5})", "the snapshot's text from byte 13", "5}", " 5}"},
    };
    for (const auto& c : cases) {
        const auto difference = SnapshotDifference::First(c.recorded, c.replayed);
        ASSERT_TRUE(difference) << c.name;
        EXPECT_EQ(difference->name, c.name);
        EXPECT_EQ(difference->recorded, c.recordedValue) << c.name;
        EXPECT_EQ(difference->replayed, c.replayedValue) << c.name;
    }
    // Equal snapshots give an empty optional, which the test needs to tell "same" from "differs".
    EXPECT_FALSE(SnapshotDifference::First(Snapshot("120"), Snapshot("120")));
    EXPECT_EQ(SnapshotDifference::First(Snapshot("1"), Snapshot("2"))->Describe(),
        "HashedLongs[cash].Value: recorded 1, replayed 2");
}

} // namespace
} // namespace Quorvane::Kestravon::Main
