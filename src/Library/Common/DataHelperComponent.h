#pragma once

#include "Host/Scene/ComponentRegistry.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Quorvane::Kestravon::Library::Data {
class DataHelper;
class SqliteManager;
} // namespace Quorvane::Kestravon::Library::Data

namespace Quorvane::Kestravon::Library::Common {

// Puts the checked-value store on the context's host object. In its creation step (after the
// context's, and only when the context is not redundant) it makes the helper with the factory,
// opens the SQLite file and loads everything; the changes of each frame reach the writer
// together; on focus loss it writes what is pending; when destroyed it lets the container drain
// and stop.
class DataHelperComponent : public Host::Scene::ComponentOf<DataHelperComponent> {
public:
    static constexpr const char* DatabaseFileName = "kestravon.db";
    using Factory = std::function<std::unique_ptr<Data::DataHelper>()>;

    // databaseFile empty: the helper works in memory and saves nothing (tests of rules).
    DataHelperComponent(Factory factory = {}, std::filesystem::path databaseFile = {});
    DataHelperComponent(const DataHelperComponent& other);
    ~DataHelperComponent() override;

    Data::DataHelper* Get() const { return helper_.get(); }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

private:
    Factory factory_;
    std::filesystem::path databaseFile_;
    std::unique_ptr<Data::SqliteManager> sqlManager_;
    std::unique_ptr<Data::DataHelper> helper_;
};

} // namespace Quorvane::Kestravon::Library::Common
