// The store when the disk or another program gets in the way: the failing command is logged and
// dropped, play goes on, and the values in memory stay right.
#include "Library/Data/SqliteDataContainer.h"

#include "Library/Data/DataHelper.h"
#include "Library/Data/HashedLong.h"
#include "Library/Data/HashedString.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "Library/Data/StoreFixtures.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

namespace Quorvane::Kestravon::Library::Data {
namespace {

using Fixtures::PlainDataHelper;

using Fixtures::ReadCommitted;
using LogCapture = Testing::LogCapture;

constexpr const char* FailureLine = "[SqliteDataContainer] ExecuteCommand : error = ";

// A child process that holds a write lock on the file until told to let go.
class LockingProcess {
public:
    explicit LockingProcess(const std::string& path)
    {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) {
            throw std::runtime_error("pipe failed");
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(release[1]);
            char byte = 0;
            std::unique_ptr<SqliteManager> holder;
            try {
                holder = std::make_unique<SqliteManager>(path);
                holder->Execute("BEGIN EXCLUSIVE");
                byte = 1;
            } catch (...) {
            }
            (void)!write(ready[1], &byte, 1);
            (void)!read(release[0], &byte, 1);
            _exit(0); // the lock goes with the process
        }
        close(ready[1]);
        close(release[0]);
        releaseFd_ = release[1];
        char byte = 0;
        if (read(ready[0], &byte, 1) != 1 || byte != 1) {
            throw std::runtime_error("the locking process could not lock");
        }
        close(ready[0]);
    }

    ~LockingProcess() { Release(); }

    void Release()
    {
        if (pid_ > 0) {
            close(releaseFd_);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    int releaseFd_ = -1;
};

SqliteManager::Options QuickToGiveUp()
{
    SqliteManager::Options options;
    options.busyTimeoutMs = 20;
    return options;
}

TEST(SqliteDataContainerFaultTest, AFileLockedByAnotherProcessDropsTheWritesAndPlayGoesOn)
{
    Testing::TempDir dir;
    const std::string path = (dir.Path() / "store.db").string();
    {
        SqliteManager creator(path); // the file and its tables exist before the other process locks
        PlainDataHelper helper;
        helper.Open(creator);
        helper.OnDestroy();
    }
    auto locker = std::make_unique<LockingProcess>(path);

    SqliteManager manager(path, QuickToGiveUp());
    PlainDataHelper helper;
    helper.Open(manager);
    LogCapture log(LogCapture::Threads::All);
    helper.SetLong("cash", 100);
    helper.SetLong("exp", 5);
    helper.OnPause();
    EXPECT_TRUE(log.HasLineStartingWith(FailureLine));
    EXPECT_EQ(helper.GetLong("cash"), 100);

    locker->Release();
    helper.AppendLong("cash", 1);
    helper.OnPause();
    helper.OnDestroy();
    const auto rows = ReadCommitted<HashedLong>(path);
    ASSERT_EQ(rows.size(), 1u) << "the write made while locked was dropped, the later one kept";
    EXPECT_EQ(rows[0].PrefName, "cash");
    EXPECT_EQ(rows[0].Value, 101);
}

TEST(SqliteDataContainerFaultTest, AReadOnlyFileDropsTheWritesAndKeepsWhatItHolds)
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
    EXPECT_TRUE(log.HasLineStartingWith(FailureLine));
    EXPECT_EQ(helper.GetLong("cash"), 8);
    helper.OnDestroy();
    EXPECT_EQ(ReadCommitted<HashedLong>(path).at(0).Value, 7);
}

TEST(SqliteDataContainerFaultTest, AFullDatabaseDropsOnlyTheCommandsThatDoNotFit)
{
    Testing::TempDir dir;
    const std::string path = (dir.Path() / "store.db").string();
    SqliteManager manager(path);
    SqliteDataContainer container(
        manager, {HashedLong::Schema().Definition(), HashedString::Schema().Definition()}, std::chrono::hours(1));
    container.Save(HashedLong("cash", 1, ""));
    container.OnPause();
    // No page may be added any more: changing the small row fits, a large text does not.
    manager.Execute("PRAGMA max_page_count = " + manager.QueryText("PRAGMA page_count"));

    LogCapture log(LogCapture::Threads::All);
    container.Save(HashedLong("cash", 2, ""));
    container.Save(HashedString("essay", std::string(64 * 1024, 'x'), ""));
    container.Save(HashedLong("cash", 3, ""));
    container.OnPause();
    EXPECT_TRUE(log.HasLineStartingWith(FailureLine));
    EXPECT_EQ(ReadCommitted<HashedLong>(path).at(0).Value, 3);
    EXPECT_TRUE(ReadCommitted<HashedString>(path).empty());
}

// A child process writes round after round, flushing each and telling the parent which round is
// safely written; the parent kills it at a random moment. The file must open again, pass the
// integrity check and hold at least the last round reported.
TEST(SqliteDataContainerFaultTest, AKilledWriterLeavesASoundFileWithEverythingFlushed)
{
    std::mt19937 random(20261223);
    for (int round = 0; round < 25; ++round) {
        Testing::TempDir dir;
        const std::string path = (dir.Path() / "store.db").string();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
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
                if (write(reports[1], &i, sizeof i) != sizeof i) {
                    _exit(1);
                }
                helper.SetLong("unflushed", i); // left to the writer thread
            }
        }
        close(reports[1]);
        std::int64_t reported = 0;
        std::int64_t value = 0;
        const int wanted = 1 + static_cast<int>(random() % 40);
        for (int n = 0; n < wanted && read(reports[0], &value, sizeof value) == sizeof value; ++n) {
            reported = value;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        while (read(reports[0], &value, sizeof value) == sizeof value) {
            reported = value; // flushed before the kill landed
        }
        close(reports[0]);
        waitpid(child, nullptr, 0);

        SqliteManager reopened(path);
        EXPECT_EQ(reopened.QueryText("PRAGMA integrity_check"), "ok") << "round " << round;
        std::int64_t stored = 0;
        for (const HashedLong& row : ReadCommitted<HashedLong>(path)) {
            if (row.PrefName == "round") {
                stored = row.Value;
            }
        }
        EXPECT_GE(stored, reported) << "round " << round;
        EXPECT_EQ(ReadCommitted<HashedString>(path).size(), 20u) << "round " << round;
        EXPECT_GT(reported, 0) << "round " << round;
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Data
