#pragma once

#include "App/Forward.h"
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::App::Data {

// Rotating copies of the save, as save codes in the data folder's "backups" folder: one a day
// for the last DailyKept days, and one before each import, cloud load, reset, rebirth and repair
// (the last EventKept of each). A file is named "<UTC date>_<UTC time>_<reason>.ksave", so the
// names sort by age.
class SaveBackups {
public:
    static constexpr const char* FolderName = "backups";
    static constexpr const char* Extension = ".ksave";
    static constexpr std::size_t DailyKept = 7;
    static constexpr std::size_t EventKept = 5;
    static constexpr std::string_view Daily = "daily";
    static constexpr std::string_view BeforeImport = "before-import";
    static constexpr std::string_view BeforeCloudLoad = "before-cloud-load";
    static constexpr std::string_view BeforeReset = "before-reset";
    static constexpr std::string_view BeforeRebirth = "before-rebirth";
    static constexpr std::string_view BeforeRepair = "before-repair";

    struct Backup {
        std::filesystem::path file;
        std::string reason; // one of the reasons above
        std::string when; // "YYYY-MM-DD HH:MM:SS" UTC
    };

    explicit SaveBackups(std::filesystem::path dataFolder);

    // "YYYY-MM-DD_HHMMSS", the host clock's UTC time now: how a save file is dated.
    static std::string NowStamp();

    // Writes a copy of the save now (the host clock's UTC time) and drops the oldest of the same
    // reason beyond what is kept. False, logged, when it cannot be written.
    bool Take(DevDataHelper& store, std::string_view reason);
    // Takes today's daily copy unless there is one. False when one was due and failed.
    bool TakeDailyIfDue(DevDataHelper& store);
    // The backups that pass an import's checks, newest first; the others are not offered.
    std::vector<Backup> Offered() const;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::vector<std::filesystem::path> FilesOf(std::string_view reason) const;

    std::filesystem::path folder_;
};

} // namespace Quorvane::Kestravon::App::Data
