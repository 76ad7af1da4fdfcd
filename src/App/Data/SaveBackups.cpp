/*
 * Writes the current save to dated files in one folder, thins them out per reason and lists those
 * that still decode. The file name alone records a backup's age and reason: Take composes it,
 * Describe splits it again, and FilesOf and Offered sort by it, so the stamp's format, the offsets
 * in Describe and the descending sorts depend on one another. No list is kept between calls; the
 * folder is read anew.
 */
#include "App/Data/SaveBackups.h"

#include "App/Data/SaveTransfer.h"
#include "Host/Clock.h"
#include "Host/Log.h"
#include "Library/Constants.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <iterator>

namespace Quorvane::Kestravon::App::Data {
namespace {

std::tm UtcNow()
{
    const std::time_t seconds = static_cast<std::time_t>(
        (Host::Clock::UtcNowTicks() - Host::Clock::UnixEpochTicks) / Library::Constants::TicksPerSecond);
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    return utc;
}

std::string Formatted(const std::tm& time, const char* format)
{
    // The longest format used here gives 17 characters, such as 2024-03-05_140709, so 32 leaves
    // room for the terminator. strftime leaves the contents undefined when a result does not fit.
    std::array<char, 32> text {};
    std::strftime(text.data(), text.size(), format, &time);
    return text.data();
}

// "<date>_<time>_<reason>" split; empty reason for a name of another shape.
SaveBackups::Backup Describe(const std::filesystem::path& file)
{
    SaveBackups::Backup backup;
    backup.file = file;
    const std::string stem = file.stem().string();
    // The date fills places 0 to 9, the time 11 to 16, and the reason starts at 18:
    // 2024-03-05_140709_daily gives "daily" and "2024-03-05 14:07:09".
    if (stem.size() > 18 && stem[10] == '_' && stem[17] == '_') {
        backup.reason = stem.substr(18);
        backup.when
            = stem.substr(0, 10) + " " + stem.substr(11, 2) + ":" + stem.substr(13, 2) + ":" + stem.substr(15, 2);
    }
    return backup;
}

std::string ReadAll(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty text, which SaveTransfer::Check refuses for want
    // of a header, so Offered leaves it out.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

SaveBackups::SaveBackups(std::filesystem::path dataFolder)
    : folder_(std::move(dataFolder) / FolderName)
{
}

std::string SaveBackups::NowStamp()
{
    return Formatted(UtcNow(), "%Y-%m-%d_%H%M%S");
}

bool SaveBackups::Take(DevDataHelper& store, std::string_view reason)
{
    const std::filesystem::path file = folder_ / (NowStamp() + "_" + std::string(reason) + Extension);
    // FilesOf and Offered pass over this extension, so a half-written copy neither counts as a
    // backup nor pushes an older one out.
    const std::filesystem::path partial = file.string() + ".partial";
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << SaveTransfer::Export(store) << "\n";
        // Closing flushes the buffer, so a write that fails only then still shows in the test
        // below.
        out.close();
        if (!out) {
            Host::Log::Write("[SaveBackups] Take : cannot write " + partial.string());
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        Host::Log::Write("[SaveBackups] Take : cannot write " + file.string() + " : " + error.message());
        return false;
    }
    // The list runs newest first and includes the file just written: with 7 kept, an eighth daily
    // copy removes index 7, the oldest.
    auto files = FilesOf(reason);
    const std::size_t kept = reason == Daily ? DailyKept : EventKept;
    for (std::size_t i = kept; i < files.size(); ++i) {
        std::filesystem::remove(files[i], error);
    }
    Host::Log::Write("[SaveBackups] Take : " + file.filename().string());
    return true;
}

bool SaveBackups::TakeDailyIfDue(DevDataHelper& store)
{
    const std::string today = Formatted(UtcNow(), "%Y-%m-%d");
    const auto files = FilesOf(Daily);
    // The newest file comes first, so it alone decides. The day changes at midnight UTC, not at
    // the player's midnight.
    if (!files.empty() && files.front().filename().string().substr(0, today.size()) == today) {
        return true;
    }
    return Take(store, Daily);
}

std::vector<SaveBackups::Backup> SaveBackups::Offered() const
{
    std::vector<Backup> offered;
    std::error_code error;
    // A folder that does not exist yet sets error and gives an empty list instead of an exception.
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() != Extension) {
            continue;
        }
        Backup backup = Describe(entry->path());
        if (!backup.reason.empty()
            && std::holds_alternative<SaveTransfer::CheckedSave>(SaveTransfer::Check(ReadAll(entry->path())))) {
            offered.push_back(std::move(backup));
        }
    }
    std::sort(offered.begin(), offered.end(),
        [](const Backup& a, const Backup& b) { return a.file.filename() > b.file.filename(); });
    return offered;
}

std::vector<std::filesystem::path> SaveBackups::FilesOf(std::string_view reason) const
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == Extension && Describe(entry->path()).reason == reason) {
            files.push_back(entry->path());
        }
    }
    // The paths share one folder, so comparing them comes down to the names, whose zero-padded
    // stamps put the newest first in descending order.
    std::sort(files.begin(), files.end(), std::greater<>());
    return files;
}

} // namespace Quorvane::Kestravon::App::Data
