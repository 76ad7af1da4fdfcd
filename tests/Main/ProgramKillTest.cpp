// The game killed at a random moment (kill -9: no teardown, no flush): the save must pass the
// integrity check and the game must start again on it, with no damaged file moved aside. A
// bounded number of rounds, so that the suite stays quick.
#include "Main/Program.h"

#include "App/Data/DevDataHelper.h"
#include "App/Data/JsonUtils.h"
#include "Library/Data/HashedLong.h"
#include "Library/Data/SqliteDataContainer.h"
#include "Library/Data/SqliteManager.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <limits>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Quorvane::Kestravon::Main {
namespace {

namespace fs = std::filesystem;
using Library::Data::SqliteManager;

ProgramOptions HeadlessRun(const fs::path& dataDir, int frames)
{
    ProgramOptions options;
    options.dataDir = dataDir;
    options.headless = true;
    options.frames = frames;
    options.seed = 5;
    return options;
}

// Runs the child and kills it after the given time.
template <typename Child> void KillAfter(std::chrono::milliseconds after, Child child)
{
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        child();
        _exit(0);
    }
    std::this_thread::sleep_for(after);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool AnythingMovedAside(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".broken") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(ProgramKillTest, AGameKilledAtAnyMomentStartsAgainOnItsSave)
{
    std::mt19937 random(20261225);
    Testing::TempDir folder;
    const fs::path save = folder.Path() / "kestravon.db";
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        KillAfter(std::chrono::milliseconds(250 + random() % 900),
            [&] { Program::Run(HeadlessRun(folder.Path(), std::numeric_limits<int>::max())); });
        {
            SqliteManager reopened(save.string());
            EXPECT_EQ(reopened.QueryText("PRAGMA integrity_check"), "ok");
        }
        EXPECT_EQ(Program::Run(HeadlessRun(folder.Path(), 3)), 0);
        EXPECT_FALSE(AnythingMovedAside(folder.Path()));
        SqliteManager reader(save.string());
        EXPECT_EQ(reader.QueryText("SELECT \"Value\" FROM \"HashedLong\" WHERE \"PrefName\" = "
                                   "'DevContext_initial_values_applied'"),
            "1")
            << "the same game, not a new one";
    }
}

// A snapshot of n values, all of generation g.
std::string Snapshot(int n, std::int64_t generation)
{
    std::vector<Library::Data::HashedLong> values;
    for (int i = 0; i < n; ++i) {
        values.emplace_back("value_" + std::to_string(i), generation, "");
    }
    return App::Data::JsonUtils::ToJsonString(values, {}, {}, {}, {});
}

TEST(ProgramKillTest, AKillDuringASnapshotApplyLeavesTheOldStateOrTheNew)
{
    std::mt19937 random(1225);
    constexpr int Values = 3000;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        Testing::TempDir folder;
        const std::string save = (folder.Path() / "kestravon.db").string();
        KillAfter(std::chrono::milliseconds(40 + random() % 300), [&] {
            SqliteManager manager(save);
            App::Data::DevDataHelper store;
            // A writer that takes the queue out every millisecond, in the middle of an apply.
            store.Open(std::make_unique<Library::Data::SqliteDataContainer>(
                manager, store.GetDatabaseTypes(), std::chrono::milliseconds(1)));
            for (std::int64_t generation = 1;; ++generation) {
                store.ApplySerializedData(Snapshot(Values, generation));
            }
        });
        SqliteManager reader(save);
        ASSERT_EQ(reader.QueryText("PRAGMA integrity_check"), "ok");
        const std::string count = reader.QueryText("SELECT COUNT(*) FROM \"HashedLong\"");
        const std::string generations = reader.QueryText("SELECT COUNT(DISTINCT \"Value\") FROM \"HashedLong\"");
        EXPECT_TRUE(count == "0" || count == std::to_string(Values)) << count << " values";
        EXPECT_TRUE(generations == "0" || generations == "1") << generations << " generations mixed";
        EXPECT_EQ(Program::Run(HeadlessRun(folder.Path(), 2)), 0) << "the game starts on the file";
        EXPECT_FALSE(AnythingMovedAside(folder.Path()));
    }
}

} // namespace
} // namespace Quorvane::Kestravon::Main
