/*
 * Tests the store of named numbers and texts in which a value carries an MD5 checksum of its name
 * followed by the value. Writes go through a DataHelper kept in memory and backed by SQLite; a
 * read that finds a mismatch throws DataCorruptedError once and resets the entry to its default.
 * Between BeginGroup and EndGroup the renewal of checksums and the writing are put off, and
 * OnPause then brings the finished changes to the file, where ReadCommitted can see them. Tests
 * damage entries by putting in whole records or by editing the held entry, and use Reopen to see
 * what survives a restart.
 */
#include "Library/Data/DataHelper.h"

#include "Library/Data/DataCorruptedError.h"
#include "Library/Data/SqliteManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

#include "Library/Data/StoreFixtures.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Library::Data {
namespace {

using Fixtures::PlainDataHelper;

// The ends of the 64-bit range serve both as limits that hold nothing back and as the points where
// an addition wraps around.
constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

// A helper on a store in a temporary folder, which can be closed and opened again as at a
// restart of the game.
class DataHelperTest : public ::testing::Test {
protected:
    DataHelperTest() { Reopen(); }
    ~DataHelperTest() override { Close(); }

    // The helper works on the manager it was opened with, so it is told to finish and destroyed
    // first, and the manager goes last. A second call does nothing, which lets the constructor,
    // Reopen and the destructor all use it.
    void Close()
    {
        if (helper) {
            helper->OnDestroy();
        }
        helper.reset();
        manager.reset();
    }

    void Reopen()
    {
        // The old connection has to be gone before the same file is opened again, so the new
        // helper sees only what was really written.
        Close();
        manager = std::make_unique<SqliteManager>((dir.Path() / "store.db").string());
        helper = std::make_unique<PlainDataHelper>();
        helper->Open(*manager);
    }

    // Looks through the listing instead of calling GetLong, because a GetLong on a damaged entry
    // throws and resets the very entry to be examined.
    std::optional<HashedLong> StoredLong(const std::string& name)
    {
        for (const HashedLong& entry : helper->GetHashedLongs()) {
            if (entry.PrefName == name) {
                return entry;
            }
        }
        return std::nullopt;
    }

    std::string HexOf(std::string_view text) { return md5.HexString(text); }

    // Destroyed in reverse order: the helper before its manager, and the folder only after the
    // store in it is closed.
    Testing::TempDir dir;
    Md5Engine md5;
    std::unique_ptr<SqliteManager> manager;
    std::unique_ptr<PlainDataHelper> helper;
};

TEST_F(DataHelperTest, ReadingANameNeverWrittenGivesTheDefaultAndCreatesNothing)
{
    EXPECT_EQ(helper->GetLong("player_state_cash_money"), 0);
    EXPECT_EQ(helper->GetString("player_look"), "");
    EXPECT_TRUE(helper->GetHashedLongs().empty());
    EXPECT_TRUE(helper->GetHashedStrings().empty());
}

TEST_F(DataHelperTest, SetStampsTheChecksumOfNameFollowedByValue)
{
    helper->SetLong("player_state_health", 1500);
    helper->SetLong("debt", -5);
    helper->SetString("name", "A");
    EXPECT_EQ(helper->GetLong("player_state_health"), 1500);
    // The digest is that of "player_state_health1500": name and value joined with nothing between
    // them. A fixed digest pins the format even if Md5Engine itself changed, which a comparison
    // through HexOf could not show.
    EXPECT_EQ(StoredLong("player_state_health")->Hash, "c71b988b119c8fd396787c003e6a41b6");
    EXPECT_EQ(StoredLong("debt")->Hash, HexOf("debt-5"));
    EXPECT_EQ(helper->GetString("name"), "A");
    EXPECT_EQ(helper->GetHashedStrings().at(0).Hash, "c28db39ad2d1e85e5327355023d1ec29");
}

TEST_F(DataHelperTest, AppendLongAddsWithWrapAroundThenClamps)
{
    struct Case {
        const char* name;
        std::optional<std::int64_t> start; // none: the name was never written
        std::int64_t add, min, max, expected;
    };
    // The sum is formed first, wrapping from Largest to Smallest, then held to max, and last to
    // min. So 90 + 30 = 120 becomes 100, and with min 80 above max 20 the value 50 drops to 20 and
    // ends at 80.
    const Case cases[] = {
        {"missing clamped up", std::nullopt, -5, 0, Largest, 0},
        {"missing no bounds", std::nullopt, 7, Smallest, Largest, 7},
        {"capped at max", 90, 30, 0, 100, 100},
        {"raised to min", 10, -30, 0, 100, 0},
        {"wraps around", Largest, 1, Smallest, Largest, Smallest},
        {"wraps below", Smallest, -1, Smallest, Largest, Largest},
        {"min wins over max", 50, 0, 80, 20, 80},
    };
    for (const Case& c : cases) {
        // Each case uses its own name as the key, so one without a start really is missing and
        // counts from 0: 0 - 5 = -5 is raised to the minimum 0.
        if (c.start) {
            helper->SetLong(c.name, *c.start);
        }
        EXPECT_EQ(helper->AppendLong(c.name, c.add, c.min, c.max), c.expected) << c.name;
        EXPECT_EQ(helper->GetLong(c.name), c.expected) << c.name;
        EXPECT_EQ(StoredLong(c.name)->Hash, HexOf(c.name + std::to_string(c.expected))) << c.name;
    }
    // The upper limit may be left out; 0 - 3 = -3 is raised to 1.
    EXPECT_EQ(helper->AppendLong("one bound", -3, 1), 1);
}

TEST_F(DataHelperTest, ACorruptedValueRaisesItsErrorThenReadsAsDefault)
{
    // This overload stores the record as given, with its checksum neither computed nor checked,
    // which is how the tests plant damage.
    helper->SetLong(HashedLong("player_state_health", 1500, "0123456789abcdef0123456789abcdef"));
    try {
        helper->GetLong("player_state_health");
        FAIL() << "no corruption error";
    } catch (const DataCorruptedError& error) {
        EXPECT_STREQ(error.what(),
            "Value for 'player_state_health' corrupted: v=1500; h=0123456789abcdef0123456789abcdef; "
            "hs=player_state_health1500");
    }
    // The failed read has already reset the entry, so the same call now returns the default
    // instead of throwing again.
    EXPECT_EQ(helper->GetLong("player_state_health"), 0);

    // The reset reached the file.
    Reopen();
    EXPECT_EQ(StoredLong("player_state_health")->Value, 0);
    EXPECT_EQ(StoredLong("player_state_health")->Hash, "");
    EXPECT_EQ(helper->GetLong("player_state_health"), 0);
}

TEST_F(DataHelperTest, EveryAccessChecksAndACorruptedEntryIsNotChanged)
{
    // Damages one entry of each kind. An access that throws also resets its entry, so the damage
    // must be planted again before the next attempt.
    const auto corrupt = [&] {
        helper->SetLong(HashedLong("cash", 100, "bad"));
        helper->SetString(HashedString("look", "hat", "bad"));
    };
    corrupt();
    EXPECT_THROW(helper->SetLong("cash", 5), DataCorruptedError);
    // Reads 0 and not 5: the refused write is dropped, and the entry holds the reset value.
    EXPECT_EQ(helper->GetLong("cash"), 0);
    corrupt();
    EXPECT_THROW(helper->AppendLong("cash", 5), DataCorruptedError);
    EXPECT_EQ(helper->GetLong("cash"), 0);
    EXPECT_THROW(helper->SetString("look", "cap"), DataCorruptedError);
    EXPECT_EQ(helper->GetString("look"), "");
    corrupt();
    try {
        helper->GetString("look");
        FAIL() << "no corruption error";
    } catch (const DataCorruptedError& error) {
        EXPECT_STREQ(error.what(), "Value for 'look' corrupted: v=hat; h=bad; hs=lookhat");
    }
}

// A value read again and again is checked once while it stays as it was; a change to its value or
// its checksum made past the helper is still caught on the next read.
TEST_F(DataHelperTest, AValueAlreadyCheckedIsCaughtOnceChangedPastTheHelper)
{
    helper->SetLong("cash", 100);
    const std::string goodHash = helper->GetHashedLongs().front().Hash;
    // Each record breaks the match from one side: the right value with a foreign checksum, then
    // 101 with the checksum that belongs to 100.
    const HashedLong changes[] = {
        HashedLong("cash", 100, "0123456789abcdef0123456789abcdef"),
        HashedLong("cash", 101, goodHash),
    };
    for (const HashedLong& changed : changes) {
        SCOPED_TRACE(changed.Value);
        // Also repairs the entry after the previous turn: the reset left it at 0, which is never
        // checked, so this write is accepted.
        helper->SetLong("cash", 100);
        EXPECT_EQ(helper->GetLong("cash"), 100);
        // The second read is the one that may rely on the check already made; the change planted
        // next must still be noticed.
        EXPECT_EQ(helper->GetLong("cash"), 100);
        helper->SetLong(changed);
        EXPECT_THROW(helper->GetLong("cash"), DataCorruptedError);
    }
}

// Within a group (a frame of play) a value's checksum is renewed when the group ends; what the
// file and the listed entries hold is the same as with a checksum renewed at every change.
TEST_F(DataHelperTest, ChangesOfAGroupReachTheFileWithTheirChecksumsWhenItEnds)
{
    const std::string path = (dir.Path() / "store.db").string();
    helper->BeginGroup();
    for (int i = 1; i <= 5; ++i) {
        helper->AppendLong("energy", 10);
        helper->SetString("look", "hat" + std::to_string(i));
    }
    EXPECT_EQ(helper->GetLong("energy"), 50);
    // A pause in the middle of a group must not bring its unfinished changes to the file, as the
    // empty read below shows.
    helper->OnPause();
    EXPECT_TRUE(Fixtures::ReadCommitted<HashedLong>(path).empty()) << "written before the group ended";
    helper->AppendLong("energy", 1);
    // Listing the entries inside the group already shows the checksum for 51. The next addition
    // makes it outdated again, so the end of the group must renew it once more, for 52.
    EXPECT_EQ(StoredLong("energy")->Hash, HexOf("energy51")) << "listed with the old checksum";
    helper->AppendLong("energy", 1);
    helper->EndGroup();
    helper->OnPause();
    const auto longs = Fixtures::ReadCommitted<HashedLong>(path);
    // One row for each name, however many changes the group made: only the last value and its
    // checksum are written.
    ASSERT_EQ(longs.size(), 1u);
    EXPECT_EQ(longs[0].Value, 52);
    EXPECT_EQ(longs[0].Hash, HexOf("energy52"));
    const auto strings = Fixtures::ReadCommitted<HashedString>(path);
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].Value, "hat5");
    EXPECT_EQ(strings[0].Hash, HexOf("lookhat5"));
}

// A value changed in memory past the helper while its new checksum waits for the group's end is
// caught as it would be had the checksum been renewed at the change, and the file gets what it
// would have got then.
TEST_F(DataHelperTest, AValueChangedInMemoryWhileItsChecksumWaitsIsCaught)
{
    struct Case {
        const char* name;
        std::optional<std::int64_t> value; // none: left alone
        std::optional<std::string> hash;
        bool caught;
        std::int64_t read; // what reads afterwards
        std::int64_t stored;
    };
    const std::string path = (dir.Path() / "store.db").string();
    const Case cases[] = {
        {"untouched", std::nullopt, std::nullopt, false, 150, 150},
        {"back to the value its old checksum fits", 100, std::nullopt, true, 0, 0},
        {"another value", 151, std::nullopt, true, 0, 0},
        {"another checksum", std::nullopt, "0123456789abcdef0123456789abcdef", true, 0, 0},
        {"to another value with its checksum", 777, HexOf("cash777"), false, 777, 150},
        // The old checksum left in place is taken as untouched, so the old pair is no longer valid.
        {"back to the old value and its old checksum", 100, HexOf("cash100"), true, 0, 0},
        {"to 0, never checked", 0, std::nullopt, false, 0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Begins each case from a valid 100 written outside a group, whatever the case before left
        // under the same name.
        helper->SetLong("cash", 100);
        helper->BeginGroup();
        helper->SetLong("cash", 150);
        // The held entry now has the value 150 but still the checksum of 100, since its renewal
        // waits for the end of the group. Setting the value back to 100 makes a pair that matches,
        // yet it must be caught because the helper wrote 150.
        HashedLong* held = helper->HeldLong("cash");
        ASSERT_NE(held, nullptr);
        if (c.value) {
            held->Value = *c.value;
        }
        if (c.hash) {
            held->Hash = *c.hash;
        }
        // The first read throws and resets the entry, so the read that follows gives 0 in these
        // cases.
        if (c.caught) {
            EXPECT_THROW(helper->GetLong("cash"), DataCorruptedError);
        }
        EXPECT_EQ(helper->GetLong("cash"), c.read);
        helper->EndGroup();
        helper->OnPause();
        const auto stored = Fixtures::ReadCommitted<HashedLong>(path);
        ASSERT_EQ(stored.size(), 1u);
        // Edits made past the helper are not written. After 777 with its proper checksum, the read
        // gives 777 but the file gets 150, the last value set through the helper; a caught edit
        // leaves the reset 0.
        EXPECT_EQ(stored[0].Value, c.stored);
        EXPECT_EQ(stored[0].Hash, c.stored == 0 ? "" : HexOf("cash" + std::to_string(c.stored)));
    }
}

// What replaces an entry, or empties the store, within a group takes the place of the changes
// waiting for their checksums.
TEST_F(DataHelperTest, ARecordPutInOrAClearWithinAGroupReplacesWhatWaits)
{
    const std::string path = (dir.Path() / "store.db").string();
    helper->BeginGroup();
    helper->SetLong("cash", 150);
    // The record takes the place of the waiting 150. The end of the group must neither write 150
    // over it nor replace the checksum it came with.
    helper->SetLong(HashedLong("cash", 7, "restored"));
    helper->SetLong("gone", 1);
    helper->EndGroup();
    helper->OnPause();
    auto stored = Fixtures::ReadCommitted<HashedLong>(path);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Value, 7);
    EXPECT_EQ(stored[0].Hash, "restored");
    // "restored" is not the digest of "cash7", so the record reached the file as given but is
    // refused when read.
    EXPECT_THROW(helper->GetLong("cash"), DataCorruptedError);

    helper->BeginGroup();
    helper->SetLong("gone", 2);
    // Drops the waiting change to "gone" together with the rows already in the file; only "kept",
    // set after it, may appear when the group ends.
    helper->Clear();
    helper->SetLong("kept", 3);
    helper->EndGroup();
    helper->OnPause();
    stored = Fixtures::ReadCommitted<HashedLong>(path);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].PrefName, "kept");
    EXPECT_EQ(stored[0].Hash, HexOf("kept3"));
}

TEST_F(DataHelperTest, DefaultValuesAreNeverChecked)
{
    helper->SetLong(HashedLong("zero", 0, "anything"));
    helper->SetString(HashedString("empty", "", "anything"));
    EXPECT_EQ(helper->GetLong("zero"), 0);
    EXPECT_EQ(helper->GetString("empty"), "");
    // The addition starts from 0, which is accepted with whatever checksum it carries, and writes
    // 4.
    EXPECT_EQ(helper->AppendLong("zero", 4), 4);
}

TEST_F(DataHelperTest, ValuesAreListedInTheOrderFirstWrittenAndSurviveARestart)
{
    helper->SetLong("b", 2);
    helper->SetLong("a", 1);
    // A new value for "b" keeps its first place in the listing and does not move it behind "a".
    helper->SetLong("b", 3);
    // Quotes of both kinds, a semicolon, a backslash and letters outside ASCII would break or
    // change a statement that pasted the text in unescaped.
    helper->SetString("quote", "it's; \"odd\" \\ текст");
    const auto longs = helper->GetHashedLongs();
    ASSERT_EQ(longs.size(), 2u);
    EXPECT_EQ(longs[0].PrefName, "b");
    EXPECT_EQ(longs[1].PrefName, "a");
    Reopen();
    EXPECT_EQ(helper->GetHashedLongs().size(), 2u);
    EXPECT_EQ(helper->GetLong("a"), 1);
    EXPECT_EQ(helper->GetLong("b"), 3);
    EXPECT_EQ(helper->GetString("quote"), "it's; \"odd\" \\ текст");
}

TEST_F(DataHelperTest, ClearEmptiesMemoryAndEveryTable)
{
    helper->SetLong("a", 1);
    helper->SetString("s", "x");
    helper->Clear();
    EXPECT_TRUE(helper->GetHashedLongs().empty());
    // Written after the clearing to show that the store is still usable; after the reopening it is
    // the only number left, so "a" is gone from the file as well as from memory.
    helper->SetLong("b", 2);
    Reopen();
    ASSERT_EQ(helper->GetHashedLongs().size(), 1u);
    EXPECT_EQ(helper->GetHashedLongs()[0].PrefName, "b");
    EXPECT_TRUE(helper->GetHashedStrings().empty());
}

TEST_F(DataHelperTest, LoadAndDestroyWriteTheirLogLines)
{
    // The capture starts after the fixture has opened its first store, so Reopen is needed to
    // produce a Load line that it can see.
    Testing::LogCapture log;
    Reopen();
    Close();
    const auto lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[DataHelper] Load : "), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[DataHelper] OnDestroy : "), lines.end());
}

TEST(DataHelperWithoutStoreTest, KeepsValuesInMemoryBeforeOpen)
{
    // Never opened on a manager, so values live in memory only, and OnPause and OnDestroy must get
    // by without a store to write to.
    PlainDataHelper helper;
    helper.SetLong("a", 5);
    EXPECT_EQ(helper.AppendLong("a", 1), 6);
    helper.OnPause();
    helper.OnDestroy();
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Data
