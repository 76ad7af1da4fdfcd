/*
 * Opens the save database, telling damage apart from a file that cannot be used now. Open makes
 * the folder and lets OpenSound check the file, test the write lock and run the load. A damage
 * error sends the file to the name from AsidePath through MoveAside, and OpenSound runs once more
 * on a new file; other database errors become CannotWrite and leave the file in place.
 */
#include "Library/Common/SaveFile.h"

#include "Host/Clock.h"
#include "Host/Log.h"
#include "Library/Constants.h"
#include "Library/Data/SqliteError.h"
#include "Library/Data/SqliteManager.h"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <system_error>

namespace Quorvane::Kestravon::Library::Common {
namespace {

using Data::SqliteError;
using Data::SqliteManager;

// SQLite keeps the primary code in the low byte of an extended one: SQLITE_CORRUPT_VTAB is 267,
// and 267 & 0xff gives 11, SQLITE_CORRUPT.
bool IsDamage(const SqliteError& error)
{
    const int primary = error.Code() & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix)
{
    path += suffix;
    return path;
}

std::unique_ptr<SqliteManager> OpenSound(
    const std::filesystem::path& file, const std::function<void(SqliteManager&)>& load)
{
    auto manager = std::make_unique<SqliteManager>(file.string());
    const std::string check = manager->QueryText("PRAGMA quick_check");
    // quick_check can report damage as text rather than as an error, so it is turned into
    // SQLITE_CORRUPT here for IsDamage to recognise.
    if (check != "ok") {
        throw SqliteError("check " + file.string() + ": " + check, SQLITE_CORRUPT);
    }
    // Takes the write lock once: a read-only file or a locked one is found now, not at the first
    // change of play.
    manager->Execute("BEGIN IMMEDIATE");
    manager->Execute("ROLLBACK");
    load(*manager);
    return manager;
}

void MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside)
{
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        throw SaveFile::CannotWrite("cannot move the damaged save " + file.string() + " aside: " + error.message());
    }
    // SQLite looks for the log under the database's name plus "-wal", so it is renamed to match;
    // left behind, it would lie beside the fresh database.
    const auto wal = WithSuffix(file, "-wal");
    if (std::filesystem::exists(wal, error)) {
        std::filesystem::rename(wal, WithSuffix(aside, "-wal"), error);
    }
    std::filesystem::remove(WithSuffix(file, "-shm"), error);
}

} // namespace

std::filesystem::path SaveFile::AsidePath(const std::filesystem::path& file, std::int64_t utcTicks)
{
    // Whole seconds since 1970: UnixEpochTicks plus 86400 * TicksPerSecond gives 86400, stamped
    // 19700102-000000.
    const std::time_t seconds
        = static_cast<std::time_t>((utcTicks - Host::Clock::UnixEpochTicks) / Constants::TicksPerSecond);
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> stamp {};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &utc);
    const std::filesystem::path base = WithSuffix(file, (".broken-" + std::string(stamp.data())).c_str());
    std::filesystem::path aside = base;
    std::error_code error;
    for (int number = 1; std::filesystem::exists(aside, error); ++number) {
        // Built from base each time, so taken names lead to ".1" and then ".2", not ".1.2".
        aside = WithSuffix(base, ("." + std::to_string(number)).c_str());
    }
    return aside;
}

SaveFile::Opened SaveFile::Open(const std::filesystem::path& file, const std::function<void(SqliteManager&)>& load)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        throw CannotWrite("cannot make the folder " + file.parent_path().string() + ": " + error.message());
    }
    Opened opened;
    try {
        opened.manager = OpenSound(file, load);
        return opened;
    } catch (const SqliteError& failure) {
        if (!IsDamage(failure)) {
            throw CannotWrite(failure.what());
        }
        opened.movedAside = AsidePath(file, Host::Clock::UtcNowTicks());
        MoveAside(file, opened.movedAside);
        Host::Log::Write("[SaveFile] Open : the save is damaged (" + std::string(failure.what()) + "), moved aside to "
            + opened.movedAside.string() + "; a new game starts");
    }
    try {
        // A second SqliteError, damage included, ends in CannotWrite, so one call moves at most
        // one save aside.
        opened.manager = OpenSound(file, load);
    } catch (const SqliteError& failure) {
        throw CannotWrite(failure.what());
    }
    return opened;
}

} // namespace Quorvane::Kestravon::Library::Common
