/*
 * Ties an open store to the lifetime of an object: the constructor opens it on the database and
 * the destructor shuts it down.
 */
#include "Main/OpenSave.h"

#include "Library/Common/DataHelperComponent.h"

namespace Quorvane::Kestravon::Main {

OpenSave::OpenSave(const std::filesystem::path& database)
    : manager_(database.string())
{
    store_.Open(manager_);
}

OpenSave::~OpenSave()
{
    // Runs while manager_, which the store was opened on, still exists.
    store_.OnDestroy();
}

std::filesystem::path OpenSave::DatabaseIn(const std::filesystem::path& dataFolder)
{
    return dataFolder / Library::Common::DataHelperComponent::DatabaseFileName;
}

std::string OpenSave::SnapshotIn(const std::filesystem::path& dataFolder)
{
    OpenSave save(DatabaseIn(dataFolder));
    return save.Store().GetSerializedData();
}

} // namespace Quorvane::Kestravon::Main
