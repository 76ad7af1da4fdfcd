#pragma once

#include "App/Data/DevDataHelper.h"
#include "Library/Data/SqliteManager.h"

#include <filesystem>
#include <string>

namespace Quorvane::Kestravon::Main {

// The save of a data folder, opened without starting the game for the length of a command; its
// writes reach the file when it closes.
class OpenSave {
public:
    explicit OpenSave(const std::filesystem::path& database);
    ~OpenSave();
    OpenSave(const OpenSave&) = delete;
    OpenSave& operator=(const OpenSave&) = delete;

    // The save file of a data folder.
    static std::filesystem::path DatabaseIn(const std::filesystem::path& dataFolder);
    // The snapshot of the save in a data folder, as a cloud save or a save code carries it.
    static std::string SnapshotIn(const std::filesystem::path& dataFolder);

    App::Data::DevDataHelper& Store() { return store_; }
    Library::Data::SqliteManager& Manager() { return manager_; }

private:
    Library::Data::SqliteManager manager_;
    App::Data::DevDataHelper store_;
};

} // namespace Quorvane::Kestravon::Main
