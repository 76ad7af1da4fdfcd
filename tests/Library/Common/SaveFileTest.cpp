/*
 * Checks how SaveFile::Open treats the save it finds: a sound one opens in place, a damaged one is
 * renamed and replaced by a new database, and one that cannot be written is refused with
 * CannotWrite. Each test builds its file in its own TempDir, calls Open with a loader callback,
 * then looks at the returned manager, the movedAside path and the folder. Damage can come to light
 * in Open itself or in the loader. The host clock is process-wide state, so the test that replaces
 * it puts it back straight after the call.
 */
#include "Library/Common/SaveFile.h"

#include "Host/Clock.h"
#include "Library/Data/SqliteManager.h"
#include "Support/FileLocker.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Quorvane::Kestravon::Library::Common {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file)
{
    std::ifstream input(file, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of this statement, so the bytes are on
    // disk before the caller goes on.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A save with a table of 200 rows, written through and closed.
void WriteSave(const fs::path& file)
{
    Data::SqliteManager manager(file.string());
    manager.Execute("CREATE TABLE t (v TEXT)");
    // 200 rows of 100 characters make about 20,000 bytes, so the table needs several pages and a
    // cut after 4196 bytes loses part of it.
    for (int i = 0; i < 200; ++i) {
        manager.Execute("INSERT INTO t VALUES ('" + std::string(100, 'a') + "')");
    }
    // In WAL mode new rows may sit in the side file; the checkpoint copies them into the main
    // file, the one that tests cut short and read back.
    manager.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

// Accepts any database, so damage reported in a test that passes this loader was found by Open and
// not by the loader.
void NoLoad(Data::SqliteManager&)
{
}

// 2026-12-25 04:50:07 UTC in ticks.
constexpr std::int64_t Stamp = 639337710070000000;

TEST(SaveFileTest, AFileThatIsNoSoundDatabaseIsMovedAsideAndAFreshOneMade)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"garbage", [](const fs::path& file) { Write(file, std::string(5000, '\x7f')); }},
        {"truncated",
            [](const fs::path& file) {
                WriteSave(file);
                // With SQLite's default page of 4096 bytes, the first page with its header stays
                // whole and the second is cut after 100 bytes.
                fs::resize_file(file, 4096 + 100);
            }},
        {"header of another kind", [](const fs::path& file) { Write(file, "PK\x03\x04 not a database at all"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempDir dir;
        const fs::path file = dir.Path() / "kestravon.db";
        c.damage(file);
        const std::string damaged = Contents(file);
        Host::Clock::Replace([] { return Stamp; });
        SaveFile::Opened opened = SaveFile::Open(file, NoLoad);
        // Restored before the first ASSERT, which returns early on failure and would leave the
        // clock frozen for later tests.
        Host::Clock::Restore();
        EXPECT_EQ(opened.movedAside, dir.Path() / "kestravon.db.broken-20261225-045007");
        EXPECT_EQ(Contents(opened.movedAside), damaged) << "kept as it was";
        ASSERT_TRUE(opened.manager);
        opened.manager->Execute("CREATE TABLE fresh (v INTEGER)");
    }
}

TEST(SaveFileTest, DamageFoundWhileLoadingIsMovedAsideToo)
{
    Testing::TempDir dir;
    const fs::path file = dir.Path() / "kestravon.db";
    WriteSave(file);
    int loads = 0;
    SaveFile::Opened opened = SaveFile::Open(file, [&loads](Data::SqliteManager&) {
        // The first load fails with SQLite's code for a corrupt database, 11; the second runs on
        // the replacement and succeeds, which is why two loads are expected.
        if (++loads == 1) {
            throw Data::SqliteError("select: database disk image is malformed", 11);
        }
    });
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(opened.movedAside.empty());
    EXPECT_TRUE(fs::exists(opened.movedAside));
}

TEST(SaveFileTest, ASoundSaveOpensAsItIs)
{
    Testing::TempDir dir;
    const fs::path file = dir.Path() / "kestravon.db";
    WriteSave(file);
    SaveFile::Opened opened = SaveFile::Open(file, NoLoad);
    EXPECT_TRUE(opened.movedAside.empty());
    EXPECT_EQ(opened.manager->QueryText("SELECT COUNT(*) FROM t"), "200");
}

TEST(SaveFileTest, AnAsideNameAlreadyTakenGetsANumber)
{
    Testing::TempDir dir;
    const fs::path file = dir.Path() / "kestravon.db";
    Write(dir.Path() / "kestravon.db.broken-20261225-045007", "earlier");
    EXPECT_EQ(SaveFile::AsidePath(file, Stamp), dir.Path() / "kestravon.db.broken-20261225-045007.1");
}

TEST(SaveFileTest, APlaceThatCannotBeWrittenIsRefusedAndNothingIsMoved)
{
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> prepare; // gives the save's path
    };
    const Case cases[] = {
        {"the folder is a file",
            [](const fs::path& dir) {
                Write(dir / "data", "x");
                return dir / "data" / "kestravon.db";
            }},
        {"the save is a folder",
            [](const fs::path& dir) {
                fs::create_directories(dir / "kestravon.db" / "inside");
                return dir / "kestravon.db";
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempDir dir;
        const fs::path file = c.prepare(dir.Path());
        EXPECT_THROW(SaveFile::Open(file, NoLoad), SaveFile::CannotWrite);
        // Each prepare leaves one entry at the top of the folder, "data" or "kestravon.db"; an
        // aside copy beside a new save would make two.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1) << "nothing moved";
    }
}

TEST(SaveFileTest, ASaveLockedByAnotherProgramIsRefusedAndKept)
{
    Testing::TempDir dir;
    const fs::path file = dir.Path() / "kestravon.db";
    WriteSave(file);
    Testing::FileLocker locker(file);
    EXPECT_THROW(SaveFile::Open(file, NoLoad), SaveFile::CannotWrite);
    locker.Release();
    // The 200 rows show that the locked file was left in place: a fresh database would have no
    // table t to count.
    EXPECT_EQ(SaveFile::Open(file, NoLoad).manager->QueryText("SELECT COUNT(*) FROM t"), "200");
}

} // namespace
} // namespace Quorvane::Kestravon::Library::Common
