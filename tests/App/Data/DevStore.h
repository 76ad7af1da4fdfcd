#pragma once

#include "App/Data/DevDataHelper.h"
#include "Library/Data/SqliteManager.h"
#include "Support/TempDir.h"

#include <memory>
#include <string>

namespace Quorvane::Kestravon::Testing {

// The game's data helper on a real database file in a fresh folder. Restart() ends the helper
// the way the game does (everything queued is written) and opens the same file again.
class DevStore {
public:
    DevStore() { Open(); }
    ~DevStore() { Close(); }
    DevStore(const DevStore&) = delete;
    DevStore& operator=(const DevStore&) = delete;

    App::Data::DevDataHelper& Helper() { return *helper_; }
    Library::Data::SqliteManager& Sql() { return *manager_; }
    std::string DatabasePath() const { return (dir_.Path() / "game.db").string(); }

    void Restart()
    {
        Close();
        Open();
    }

private:
    void Open()
    {
        manager_ = std::make_unique<Library::Data::SqliteManager>(DatabasePath());
        helper_ = std::make_unique<App::Data::DevDataHelper>();
        helper_->Open(*manager_);
    }

    void Close()
    {
        if (helper_) {
            helper_->OnDestroy();
        }
        helper_.reset();
        manager_.reset();
    }

    TempDir dir_;
    std::unique_ptr<Library::Data::SqliteManager> manager_;
    std::unique_ptr<App::Data::DevDataHelper> helper_;
};

} // namespace Quorvane::Kestravon::Testing
