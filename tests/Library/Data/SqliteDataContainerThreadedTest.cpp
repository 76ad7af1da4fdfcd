/*
 * Runs the container against a real file and compares what was committed with what was queued.
 * Start builds a container over the fixture's manager, the tests queue saves, deletes and clears,
 * and OnPause, OnDestroy or the writer carries them out. Longs and ReadCommitted then read the
 * file by its path instead of asking the container. Most tests use an interval too long to elapse,
 * so the moment of writing is theirs to choose; the main loop step and the last test let the
 * writer's own timing decide.
 */
#include "Library/Data/SqliteDataContainer.h"

#include "Library/Data/HashedLong.h"
#include "Library/Data/HashedString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Library/Data/StoreFixtures.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Library::Data {
namespace {

using Fixtures::Guarded;
using Fixtures::Keyword;
using Fixtures::ReadCommitted;

// One hour outlasts any test here, so with this interval the commands wait for OnPause, OnDestroy
// or the container's end.
constexpr std::chrono::milliseconds Never {std::chrono::hours(1)};

class SqliteDataContainerTest : public ::testing::Test {
protected:
    // The new container is built before the assignment destroys the old one, so on a second call
    // both share the manager for a moment. Flush the old one first, as the table of cases below
    // does, or its leftover commands are written after the new one has started.
    void Start(std::chrono::milliseconds writerInterval = Never,
        SqliteDataContainer::Writer writer = SqliteDataContainer::Writer::Thread)
    {
        container = std::make_unique<SqliteDataContainer>(manager,
            std::vector<TableDefinition> {HashedLong::Schema().Definition(), HashedString::Schema().Definition(),
                Keyword::Schema().Definition(), Guarded::Schema().Definition()},
            writerInterval, writer);
    }

    std::vector<HashedLong> Longs() { return ReadCommitted<HashedLong>(path); }

    Testing::TempDir dir;
    std::string path = (dir.Path() / "store.db").string();
    SqliteManager manager {path};
    std::unique_ptr<SqliteDataContainer> container;
};

TEST_F(SqliteDataContainerTest, SavingTwiceQueuesTwoCommandsAndTheRowKeepsTheSecond)
{
    Start();
    container->Save(HashedLong("cash", 1, "h1"));
    container->Save(HashedLong("cash", 2, "h2"));
    // Outside a group each save is a command of its own, even for the same row. Only the written
    // result is reduced to the last value.
    EXPECT_EQ(container->QueuedCount(), 2u);
    EXPECT_TRUE(Longs().empty()) << "nothing is written before the writer runs";
    container->OnPause();
    const auto rows = Longs();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Value, 2);
    EXPECT_EQ(rows[0].Hash, "h2");
}

// Where there are no threads the writer is a main loop step: it writes once its interval is over,
// in the order of the queue, and the container's end writes what is left.
TEST_F(SqliteDataContainerTest, AWriterThatIsAMainLoopStepWritesInOrderWhenItsIntervalIsOver)
{
    constexpr std::chrono::milliseconds interval {100};
    const auto started = std::chrono::steady_clock::now();
    Start(interval, SqliteDataContainer::Writer::MainLoopStep);
    container->Save(HashedLong("cash", 1, "h1"));
    container->Save(HashedLong("cash", 2, "h2"));
    // The time is passed in, so nothing has to sleep: this call stands at 0 ms, short of the 100
    // ms interval, and the next one at 200 ms, past it.
    SqliteDataContainer::RunWriterSteps(started);
    EXPECT_EQ(container->QueuedCount(), 2u) << "the interval is not over yet";
    SqliteDataContainer::RunWriterSteps(started + 2 * interval);
    EXPECT_EQ(container->QueuedCount(), 0u);
    auto rows = Longs();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Value, 2) << "the later save wins";

    container->Save(HashedLong("cash", 3, "h3"));
    container.reset();
    rows = Longs();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Value, 3) << "the end writes what is queued";
    // This call must find nothing to run. A container that stayed registered after its end would
    // be used here after it was destroyed.
    SqliteDataContainer::RunWriterSteps(started + 10 * interval); // the ended container is no step any more
}

TEST_F(SqliteDataContainerTest, OnPauseLogsTheQueueBeforeAndAfter)
{
    Start();
    for (int i = 0; i < 3; ++i) {
        container->Save(HashedLong("n" + std::to_string(i), i, ""));
    }
    // The capture starts after the three saves, so the count of 3 in the start line comes from the
    // queue and the 0 in the end line shows that the flush emptied it.
    Testing::LogCapture log(Testing::LogCapture::Threads::All);
    container->OnPause();
    // Only OnPause's own lines: the writer thread logs its start whenever it gets to run.
    std::vector<std::string> pauseLines;
    for (const std::string& line : log.Lines()) {
        if (line.starts_with("[SqliteDataContainer] OnPause")) {
            pauseLines.push_back(line);
        }
    }
    EXPECT_EQ(pauseLines,
        (std::vector<std::string> {"[SqliteDataContainer] OnPause start : commands left count = 3",
            "[SqliteDataContainer] OnPause end : commands left count = 0"}));
    EXPECT_EQ(Longs().size(), 3u);
}

TEST_F(SqliteDataContainerTest, TextAndNamesThatLookLikeSqlAreStoredAsTheyAre)
{
    Start();
    // Quotes, a semicolon, a comment mark, a backslash and non-ASCII bytes would each break or
    // change a statement built by pasting text together. The same string serves as name, value and
    // hash, so each text column has to return it byte for byte.
    const std::string tricky = "it's; DROP TABLE \"HashedLong\"; -- \\ \xd0\xbc\xd0\xb8\xd1\x80";
    container->Save(HashedString(tricky, tricky, tricky));
    // Group and Select are reserved words in SQL, so columns of those names work only if the
    // statements quote them.
    container->Save(Keyword {7, tricky});
    // The lowest 64-bit value is also the lowest a SQLite INTEGER can hold, so it must come back
    // without turning into a floating-point number.
    container->Save(HashedLong("big", std::numeric_limits<std::int64_t>::min(), ""));
    container->OnPause();

    const auto strings = ReadCommitted<HashedString>(path);
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0].PrefName, tricky);
    EXPECT_EQ(strings[0].Value, tricky);
    const auto keywords = ReadCommitted<Keyword>(path);
    ASSERT_EQ(keywords.size(), 1u);
    EXPECT_EQ(keywords[0].Group, 7);
    EXPECT_EQ(keywords[0].Select, tricky);
    ASSERT_EQ(Longs().size(), 1u);
    EXPECT_EQ(Longs()[0].Value, std::numeric_limits<std::int64_t>::min());
}

TEST_F(SqliteDataContainerTest, DeleteAndClearRemoveRowsInQueueOrder)
{
    Start();
    container->Save(HashedLong("a", 1, ""));
    container->Save(HashedLong("b", 2, ""));
    container->Save(Keyword {1, "x"});
    // The name alone picks the row to delete; the value saved with it plays no part. The delete
    // was queued after the save, so only b is left.
    container->Delete(HashedLong("a"));
    container->OnPause();
    ASSERT_EQ(Longs().size(), 1u);
    EXPECT_EQ(Longs()[0].PrefName, "b");

    // Clear covers the tables of all the kinds, so the Keyword row goes too. It takes its place in
    // the queue like a save, which is why c, queued after it, survives.
    container->Clear();
    container->Save(HashedLong("c", 3, ""));
    container->OnPause();
    ASSERT_EQ(Longs().size(), 1u);
    EXPECT_EQ(Longs()[0].PrefName, "c");
    EXPECT_TRUE(ReadCommitted<Keyword>(path).empty());
}

TEST_F(SqliteDataContainerTest, GetDataReadsEveryRowIncludingWhatIsStillQueued)
{
    Start();
    container->Save(HashedLong("a", 1, "x"));
    container->OnPause();
    // This row has been queued but not flushed, and GetData still has to return it beside the one
    // already in the file.
    container->Save(HashedLong("b", 2, "y"));
    const auto rows = container->GetData<HashedLong>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].PrefName, "b");
    EXPECT_EQ(rows[1].Hash, "y");
}

TEST_F(SqliteDataContainerTest, AFailingCommandIsLoggedAndDroppedAlone)
{
    // The guarded table has to exist before Start hands the container its definition of the same
    // kind, so that the CHECK constraint applies to the saves below.
    Guarded::CreateGuardedTable(manager);
    Start();
    Testing::LogCapture log(Testing::LogCapture::Threads::All);
    container->Save(Guarded {1, 10});
    // The constraint refuses this amount. Trying again could not help, so the command is dropped
    // and the saves on either side still go through, unlike with a locked or full file, where the
    // queue waits.
    container->Save(Guarded {2, -1});
    container->Save(Guarded {3, 30});
    container->OnPause();
    const auto rows = ReadCommitted<Guarded>(path);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 1);
    EXPECT_EQ(rows[1].Id, 3);
    EXPECT_TRUE(log.HasLineStartingWith("[SqliteDataContainer] ExecuteCommand : error = execute: CHECK constraint"));
}

// A row changed many times before the writer runs is written once, with its last change; what
// the file holds afterwards is what writing every change in order would leave.
TEST_F(SqliteDataContainerTest, ARowChangedManyTimesInOneBatchEndsWithItsLastChange)
{
    // Each case is a list of changes made in one batch and the rows it must leave. The rows are
    // listed by name, because the result is sorted before the comparison. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    struct Case {
        const char* name;
        void (*changes)(SqliteDataContainer&);
        std::vector<std::pair<std::string, std::int64_t>> rows;
    };
    const Case cases[] = {
        {"saved again",
            [](SqliteDataContainer& c) {
                c.Save(HashedLong("a", 1, ""));
                c.Save(HashedLong("b", 1, ""));
                c.Save(HashedLong("a", 2, ""));
            },
            {{"a", 2}, {"b", 1}}},
        {"saved, deleted",
            [](SqliteDataContainer& c) {
                c.Save(HashedLong("a", 1, ""));
                c.Delete(HashedLong("a"));
            },
            {}},
        {"saved, deleted, saved",
            [](SqliteDataContainer& c) {
                c.Save(HashedLong("a", 1, ""));
                c.Delete(HashedLong("a"));
                c.Save(HashedLong("a", 3, ""));
            },
            {{"a", 3}}},
        {"saved, cleared, another saved",
            [](SqliteDataContainer& c) {
                c.Save(HashedLong("a", 1, ""));
                c.Clear();
                // Clear removes only what was queued before it, so this save has to outlive it.
                // Moving it ahead of the clear while merging changes would leave the table empty.
                c.Save(HashedLong("b", 2, ""));
            },
            {{"b", 2}}},
        {"saved in a group, then alone",
            [](SqliteDataContainer& c) {
                c.BeginGroup();
                c.Save(HashedLong("a", 1, ""));
                c.Save(HashedLong("b", 1, ""));
                c.EndGroup();
                // The first change of a sits in a group and this one stands alone. Dropping the
                // older change must not take b, its partner in the group, along with it.
                c.Save(HashedLong("a", 2, ""));
            },
            {{"a", 2}, {"b", 1}}},
        {"saved again, deleted and saved within a group",
            [](SqliteDataContainer& c) {
                c.BeginGroup();
                c.Save(HashedLong("a", 1, ""));
                c.Save(HashedLong("b", 1, ""));
                c.Save(HashedLong("a", 2, ""));
                c.Delete(HashedLong("b"));
                // Of the three saves of a only this one counts, while the delete of b cancels its
                // save, so the group ends as a = 3 alone.
                c.Save(HashedLong("a", 3, ""));
                c.EndGroup();
            },
            {{"a", 3}}},
        {"deleted and saved again within a group",
            [](SqliteDataContainer& c) {
                c.BeginGroup();
                c.Save(HashedLong("a", 1, ""));
                c.Delete(HashedLong("a"));
                c.Save(HashedLong("a", 4, ""));
                c.EndGroup();
            },
            {{"a", 4}}},
        {"cleared and saved again within a group",
            [](SqliteDataContainer& c) {
                c.BeginGroup();
                c.Save(HashedLong("a", 1, ""));
                c.Save(HashedLong("b", 1, ""));
                c.Clear();
                c.Save(HashedLong("a", 5, ""));
                c.EndGroup();
            },
            {{"a", 5}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Start();
        // All cases share one file. Without this flushed clear, the b left by the first case would
        // still be there in the second, which expects no rows.
        container->Clear();
        container->OnPause();
        test.changes(*container);
        container->OnPause();
        std::vector<std::pair<std::string, std::int64_t>> rows;
        for (const HashedLong& row : Longs()) {
            rows.emplace_back(row.PrefName, row.Value);
        }
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, test.rows);
    }
}

// Within a group a row saved again is queued once: the group is written whole, so nothing
// between its saves is ever in the file.
TEST_F(SqliteDataContainerTest, ARowSavedAgainWithinAGroupIsQueuedOnce)
{
    Start();
    container->BeginGroup();
    for (int value = 1; value <= 3; ++value) {
        container->Save(HashedLong("energy", value, ""));
        container->Save(HashedLong("time", value, ""));
    }
    container->EndGroup();
    // Six saves went in, but they name only two rows, so two commands remain. The same saves
    // outside a group would have queued six.
    EXPECT_EQ(container->QueuedCount(), 2u);
}

// The later change of a row fails by itself: the earlier one, which a batch written at once would
// leave out, still stands.
TEST_F(SqliteDataContainerTest, AFailingLastChangeOfARowLeavesItsEarlierChange)
{
    Guarded::CreateGuardedTable(manager);
    Start();
    Testing::LogCapture log(Testing::LogCapture::Threads::All);
    container->Save(Guarded {1, 10});
    // Both commands change row 1, so a merged batch would write only this one and leave out the
    // 10. When it is refused, the earlier change has to be written after all.
    container->Save(Guarded {1, -1});
    container->OnPause();
    const auto rows = ReadCommitted<Guarded>(path);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Amount, 10);
}

TEST_F(SqliteDataContainerTest, ARecordKindWithoutATableIsRefusedAtOnce)
{
    // Built by hand because Start registers Keyword's table as well, and this test needs a
    // container that does not know the kind.
    container = std::make_unique<SqliteDataContainer>(
        manager, std::vector<TableDefinition> {HashedLong::Schema().Definition()}, Never);
    // The refusal comes from Save itself, on the caller's side, and not later from the writer. The
    // queue stays empty, so no command without a table can reach the file.
    EXPECT_THROW(container->Save(Keyword {1, "x"}), std::invalid_argument);
    EXPECT_EQ(container->QueuedCount(), 0u);
}

TEST_F(SqliteDataContainerTest, OnDestroyDrainsTheQueueAndNothingQueuedLaterRuns)
{
    Start();
    for (int i = 0; i < 100; ++i) {
        container->Save(HashedLong("n" + std::to_string(i), i, ""));
    }
    Testing::LogCapture log(Testing::LogCapture::Threads::All);
    container->OnDestroy();
    EXPECT_EQ(Longs().size(), 100u);
    EXPECT_TRUE(log.HasLineStartingWith("[SqliteDataContainer] OnDestroy start : commands left count = 100"));
    EXPECT_EQ(log.Lines().back(), "[SqliteDataContainer] OnDestroy end : commands left count = 0");

    // After OnDestroy a save is accepted without an exception but has no effect: neither the pause
    // nor the container's end may write it, so the file stays at 100 rows and not 101.
    container->Save(HashedLong("late", 1, ""));
    container->OnPause();
    container.reset();
    EXPECT_EQ(Longs().size(), 100u);
}

TEST_F(SqliteDataContainerTest, TheWriterWritesOnItsOwnAndKeepsQueueOrder)
{
    Start(std::chrono::milliseconds(1));
    // The main thread queues while the writer takes batches out; occasional flushes from the main
    // thread compete for the execution. The last flush is at 2800, so only the writer can commit
    // the rest, and this thread only looks at the file through a connection of its own.
    for (int i = 0; i < 3000; ++i) {
        container->Save(HashedLong("counter", i, ""));
        container->Save(HashedLong("n" + std::to_string(i % 50), i, ""));
        if (i % 700 == 0) {
            container->OnPause();
        }
    }
    // Gives -1 until the counter has been committed for the first time. The type is spelled out
    // because both returns must agree for the lambda's return type to be deduced.
    const auto committedCounter = [this] {
        for (const HashedLong& row : Longs()) {
            if (row.PrefName == "counter") {
                return row.Value;
            }
        }
        return std::int64_t {-1};
    };
    // A writer waking every millisecond needs a few; the bound only keeps a writer that never
    // wakes from holding up the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (committedCounter() != 2999 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(committedCounter(), 2999) << "the writer thread committed the last commands by itself";
    // i % 50 yields 50 names, n0 to n49, and the counter row makes 51, however often each was
    // rewritten.
    EXPECT_EQ(Longs().size(), 51u);
    EXPECT_EQ(container->QueuedCount(), 0u);
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Data
