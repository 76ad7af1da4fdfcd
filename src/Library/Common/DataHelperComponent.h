#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Quorvane::Kestravon::Library::Common {

// Puts the checked-value store on the context's host object. In its creation step (after the
// context's, and only when the context is not redundant) it makes the helper with the factory,
// opens the SQLite file and loads everything (see SaveFile: a damaged file is moved aside and a
// new game starts; a file that cannot be written leaves the helper in memory until TryOpenAgain
// succeeds); the changes of each frame reach the writer together; on focus loss it writes what
// is pending; when destroyed it lets the container drain and stop.
class DataHelperComponent : public Host::Scene::ComponentOf<DataHelperComponent> {
public:
    static constexpr const char* DatabaseFileName = "kestravon.db";
    using Factory = std::function<std::unique_ptr<Data::DataHelper>()>;

    // databaseFile empty: the helper works in memory and saves nothing (tests of rules).
    DataHelperComponent(Factory factory = {}, std::filesystem::path databaseFile = {});
    DataHelperComponent(const DataHelperComponent& other);
    ~DataHelperComponent() override;

    Data::DataHelper* Get() const { return helper_.get(); }
    // The component on the registered context's host object, or nullptr.
    static DataHelperComponent* Installed();

    // The game has a file but cannot keep its changes: it could not be opened for writing, or it
    // takes no writes now.
    bool SavingFails() const;
    // Why the file could not be opened ("" when it is open).
    const std::string& OpenProblem() const { return openProblem_; }
    const std::filesystem::path& DatabaseFile() const { return databaseFile_; }
    // Where a damaged save was moved at the start of this run, once; empty afterwards.
    std::filesystem::path TakeMovedAside();

    // Tries the file again: opens it when it could not be opened (a file that holds a game is
    // loaded; an empty one takes what was played in memory meanwhile) and writes what is
    // pending. True when the file was opened by this call (every screen must then be rebuilt).
    bool TryAgain();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

private:
    bool Open();

    Factory factory_;
    std::filesystem::path databaseFile_;
    std::unique_ptr<Data::SqliteManager> sqlManager_;
    std::unique_ptr<Data::DataHelper> helper_;
    std::string openProblem_;
    std::filesystem::path movedAside_;
};

} // namespace Quorvane::Kestravon::Library::Common
