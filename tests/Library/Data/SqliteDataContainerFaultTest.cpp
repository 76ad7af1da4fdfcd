// The store when the disk or another program gets in the way: nothing is dropped, what the file
// holds never contradicts itself, and writing goes on once the file takes writes again.
#include "Library/Data/SqliteDataContainer.h"

#include "Library/Data/DataHelper.h"
#include "Library/Data/HashedLong.h"
#include "Library/Data/HashedString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Library/Data/StoreFixtures.h"
#include "Support/FileLocker.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Library::Data {
namespace {

using Fixtures::PlainDataHelper;

using Fixtures::ReadCommitted;
using LogCapture = Testing::LogCapture;

// These are matched against the start of log lines, so they have to stay in step with the
// container's wording. The first marks a single command that failed, the other two the moments
// when writing as a whole stops and resumes.
constexpr const char* FailureLine = "[SqliteDataContainer] ExecuteCommand : error = ";
constexpr const char* StoppedLine = "[SqliteDataContainer] ExecuteCommands : writing stopped";
constexpr const char* ResumedLine = "[SqliteDataContainer] ExecuteCommands : writing works again";

// With a busy timeout of 20 ms an attempt on a locked file gives up quickly, so a test sees the
// refusal without a long wait.
SqliteManager::Options QuickToGiveUp()
{
    SqliteManager::Options options;
    options.busyTimeoutMs = 20;
    return options;
}

std::size_t LinesStartingWith(const LogCapture& log, const std::string& prefix)
{
    const auto lines = log.Lines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&prefix](const std::string& line) { return line.starts_with(prefix); }));
}

// Gives the value in the file, not the one a helper holds in memory. A missing row gives -1, so a
// test should not store -1 under a name it looks up here.
std::int64_t StoredLong(const std::string& path, const std::string& name)
{
    for (const HashedLong& row : ReadCommitted<HashedLong>(path)) {
        if (row.PrefName == name) {
            return row.Value;
        }
    }
    return -1;
}

TEST(SqliteDataContainerFaultTest, WritesMadeWhileAnotherProcessLocksTheFileAreKeptAndWrittenAfter)
{
    Testing::TempDir dir;
    const std::string path = (dir.Path() / "store.db").string();
    {
        SqliteManager creator(path); // the file and its tables exist before the other process locks
        PlainDataHelper helper;
        helper.Open(creator);
        helper.OnDestroy();
    }
    auto locker = std::make_unique<Testing::FileLocker>(path);

    SqliteManager manager(path, QuickToGiveUp());
    PlainDataHelper helper;
    helper.Open(manager);
    LogCapture log(LogCapture::Threads::All);
    helper.SetLong("cash", 100);
    helper.SetLong("exp", 5);
    helper.OnPause();
    // The second pause tries the same locked file again. Writing is already marked as stopped, so
    // the stopped line must still have been logged just once.
    helper.OnPause();
    EXPECT_TRUE(helper.WritingStopped());
    EXPECT_EQ(LinesStartingWith(log, StoppedLine), 1u) << "said once, however often it is tried";
    // A lock is not counted as a failure of the command that met it. Such a failure would drop the
    // command, while here both saves have to stay queued for later.
    EXPECT_EQ(LinesStartingWith(log, FailureLine), 0u);
    EXPECT_EQ(helper.GetLong("cash"), 100);

    locker->Release();
    // The helper adds to the 100 it holds in memory, which the file has not seen yet. The stored
    // 101 therefore proves that the value set during the lock was not lost.
    helper.AppendLong("cash", 1);
    helper.OnPause();
    EXPECT_FALSE(helper.WritingStopped());
    EXPECT_EQ(LinesStartingWith(log, ResumedLine), 1u);
    helper.OnDestroy();
    EXPECT_EQ(StoredLong(path, "cash"), 101);
    EXPECT_EQ(StoredLong(path, "exp"), 5) << "the write made while locked was kept";
}

TEST(SqliteDataContainerFaultTest, TheWriterTriesALockedFileAgainWithGrowingPauses)
{
    Testing::TempDir dir;
    const std::string path = (dir.Path() / "store.db").string();
    {
        SqliteManager creator(path);
        PlainDataHelper helper;
        helper.Open(creator);
        helper.OnDestroy();
    }
    auto locker = std::make_unique<Testing::FileLocker>(path);
    SqliteManager manager(path, QuickToGiveUp());
    // No OnPause is called before the lock is released or while waiting afterwards, so any
    // recovery has to come from the writer itself, which starts out with a 5 ms interval.
    SqliteDataContainer container(manager, {HashedLong::Schema().Definition()}, std::chrono::milliseconds(5));
    LogCapture log(LogCapture::Threads::All);
    container.Save(HashedLong("cash", 1, ""));
    // At a 5 ms interval and a 20 ms busy timeout, 600 ms leaves room for many attempts, yet only
    // one stopped line may appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(container.WritingStopped());
    EXPECT_EQ(LinesStartingWith(log, StoppedLine), 1u);

    locker->Release();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The pauses between attempts have grown by now, so the next one may be some way off. The loop
    // ends as soon as writing resumes, and the ten seconds only limit how long a failing run
    // takes.
    while (container.WritingStopped() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(container.WritingStopped()) << "the writer came back by itself";
    container.OnDestroy();
    EXPECT_EQ(StoredLong(path, "cash"), 1);
}

TEST(SqliteDataContainerFaultTest, AReadOnlyFileKeepsWhatItHoldsAndTheEndSaysWhatWasLost)
{
    Testing::TempDir dir;
    const std::string path = (dir.Path() / "store.db").string();
    {
        SqliteManager writer(path);
        PlainDataHelper helper;
        helper.Open(writer);
        helper.SetLong("cash", 7);
        helper.OnDestroy();
    }
    SqliteManager::Options readOnly;
    readOnly.access = SqliteManager::Access::ReadOnly;
    SqliteManager manager(path, readOnly);
    PlainDataHelper helper;
    helper.Open(manager);
    EXPECT_EQ(helper.GetLong("cash"), 7);

    LogCapture log(LogCapture::Threads::All);
    helper.SetLong("cash", 8);
    helper.OnPause();
    EXPECT_TRUE(helper.WritingStopped());
    // Memory and file part ways here: the helper answers 8 while the file keeps 7. The one SetLong
    // is the single command that OnDestroy then reports as lost.
    EXPECT_EQ(helper.GetLong("cash"), 8);
    helper.OnDestroy();
    EXPECT_TRUE(
        log.HasLineStartingWith("[SqliteDataContainer] OnDestroy : the file took no writes, 1 commands are lost"));
    EXPECT_EQ(StoredLong(path, "cash"), 7);
}

// A store whose file is not allowed to grow. The members are built in declaration order, each
// needing the ones before it, and are destroyed in reverse, so the container ends before its
// manager and the directory. The constructor writes both rows before it sets the page limit, so
// later changes to them fit in existing pages. The one-hour interval leaves the writing to the
// tests' OnPause calls.
class FullDatabaseTest : public ::testing::Test {
protected:
    FullDatabaseTest()
    {
        container.Save(HashedLong("cash", 1, ""));
        container.Save(HashedLong("item", 0, ""));
        container.OnPause();
        // No page may be added any more: changing a small row fits, a large text does not.
        manager.Execute("PRAGMA max_page_count = " + manager.QueryText("PRAGMA page_count"));
    }
    // SQLite keeps max_page_count per connection and not in the file, so the limit has to be
    // raised through the same manager that set it.
    void MakeRoom() { manager.Execute("PRAGMA max_page_count = 100000"); }
    // 64 KiB of text needs at least 16 pages at SQLite's default page size of 4096 bytes, so it
    // cannot fit while no page may be added.
    static HashedString Essay() { return HashedString("essay", std::string(64 * 1024, 'x'), ""); }

    Testing::TempDir dir;
    std::string path = (dir.Path() / "store.db").string();
    SqliteManager manager {path};
    SqliteDataContainer container {
        manager, {HashedLong::Schema().Definition(), HashedString::Schema().Definition()}, std::chrono::hours(1)};
};

TEST_F(FullDatabaseTest, WhatDoesNotFitIsKeptInOrderAndWrittenWhenThereIsRoom)
{
    LogCapture log(LogCapture::Threads::All);
    container.Save(HashedLong("cash", 2, ""));
    container.Save(Essay());
    container.Save(HashedLong("cash", 3, ""));
    container.OnPause();
    EXPECT_TRUE(log.HasLineStartingWith(StoppedLine));
    EXPECT_EQ(StoredLong(path, "cash"), 2) << "what came before is written, what came after waits its turn";
    // Three commands were queued and only the first was committed, which leaves 3 - 1 = 2. The
    // last save would fit by itself, but it must not overtake the essay in front of it.
    EXPECT_EQ(container.QueuedCount(), 2u);

    MakeRoom();
    container.OnPause();
    EXPECT_EQ(StoredLong(path, "cash"), 3);
    EXPECT_EQ(ReadCommitted<HashedString>(path).size(), 1u);
    EXPECT_FALSE(container.WritingStopped());
}

TEST_F(FullDatabaseTest, AGroupIsWrittenWholeOrNotAtAll)
{
    // Paying and owning: the money may not leave without the item arriving.
    container.BeginGroup();
    container.Save(HashedLong("cash", 510, ""));
    container.BeginGroup();
    container.Save(Essay());
    // This closes only the inner group. The essay now belongs to the outer one, so its failure
    // also has to hold back the cash and item saves around it.
    container.EndGroup();
    EXPECT_EQ(container.QueuedCount(), 0u) << "a group reaches the queue at its outermost end";
    container.Save(HashedLong("item", 1, ""));
    container.EndGroup();
    container.OnPause();
    // The change of cash to 510 would fit in its page, but the essay in the same group does not,
    // so both rows keep the values from the fixture.
    EXPECT_EQ(StoredLong(path, "cash"), 1);
    EXPECT_EQ(StoredLong(path, "item"), 0);

    MakeRoom();
    container.OnPause();
    EXPECT_EQ(StoredLong(path, "cash"), 510);
    EXPECT_EQ(StoredLong(path, "item"), 1);
}

// A child process writes round after round, flushing each and telling the parent which round is
// safely written; the parent kills it at a random moment. The file must open again, pass the
// integrity check and hold at least the last round reported.
TEST(SqliteDataContainerFaultTest, AKilledWriterLeavesASoundFileWithEverythingFlushed)
{
    // The fixed seed repeats the same round counts and delays in each run, though where the kill
    // lands in the child's work still varies with scheduling.
    std::mt19937 random(20261223);
    for (int round = 0; round < 25; ++round) {
        Testing::TempDir dir;
        const std::string path = (dir.Path() / "store.db").string();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        // The store is opened only after the fork and only in the child: a SQLite connection must
        // not be carried across a fork, and threads other than the forking one do not exist in the
        // child.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            SqliteManager manager(path);
            PlainDataHelper helper;
            helper.Open(manager);
            for (std::int64_t i = 1;; ++i) {
                helper.SetLong("round", i);
                for (int n = 0; n < 20; ++n) {
                    helper.SetString("filler" + std::to_string(n), std::string(200 + n, 'a' + n % 26));
                }
                helper.OnPause();
                // The number goes out only after OnPause has returned, so each round the parent
                // reads has already been flushed. On failure _exit leaves without running the test
                // framework's exit work in the child.
                if (write(reports[1], &i, sizeof i) != sizeof i) {
                    _exit(1);
                }
                helper.SetLong("unflushed", i); // left to the writer thread
            }
        }
        // The parent has to give up its own write end. As long as it stayed open, the draining
        // loop after the kill would never see the end of the pipe and would block for good.
        close(reports[1]);
        std::int64_t reported = 0;
        std::int64_t value = 0;
        const int wanted = 1 + static_cast<int>(random() % 40);
        for (int n = 0; n < wanted && read(reports[0], &value, sizeof value) == sizeof value; ++n) {
            reported = value;
        }
        // Up to 2999 microseconds pass here, so the kill can land at different points of a round.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        while (read(reports[0], &value, sizeof value) == sizeof value) {
            reported = value; // flushed before the kill landed
        }
        close(reports[0]);
        // Once the child has been waited for, its file locks are gone, so the reopened store does
        // not compete with it.
        waitpid(child, nullptr, 0);

        SqliteManager reopened(path);
        EXPECT_EQ(reopened.QueryText("PRAGMA integrity_check"), "ok") << "round " << round;
        std::int64_t stored = 0;
        for (const HashedLong& row : ReadCommitted<HashedLong>(path)) {
            if (row.PrefName == "round") {
                stored = row.Value;
            }
        }
        // The file may be ahead of the report, because the child can be killed after a flush but
        // before it writes the number. It must never be behind.
        EXPECT_GE(stored, reported) << "round " << round;
        // Each round saves the same 20 filler names, so one flushed round is enough for 20 rows
        // and later ones only replace them.
        EXPECT_EQ(ReadCommitted<HashedString>(path).size(), 20u) << "round " << round;
        EXPECT_GT(reported, 0) << "round " << round;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Data
