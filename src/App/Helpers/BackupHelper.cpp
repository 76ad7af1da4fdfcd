/*
 * Finds the backup folder beside the running game's save file and takes backups there from
 * DevContext's data helper.
 */
#include "App/Helpers/BackupHelper.h"

#include "App/DevContext.h"
#include "Library/Common/DataHelperComponent.h"

namespace Quorvane::Kestravon::App::Helpers {

std::optional<Data::SaveBackups> BackupHelper::Backups()
{
    const auto* component = Library::Common::DataHelperComponent::Installed();
    // Without a component, a file path or an open store there is nothing to back up, and both Take
    // methods then do nothing.
    if (component == nullptr || component->DatabaseFile().empty() || component->Get() == nullptr) {
        return std::nullopt;
    }
    return Data::SaveBackups(component->DatabaseFile().parent_path());
}

void BackupHelper::TakeBefore(std::string_view reason)
{
    if (auto backups = Backups()) {
        backups->Take(DevContext::DevDataHelper(), reason);
    }
}

void BackupHelper::TakeDaily()
{
    if (auto backups = Backups()) {
        backups->TakeDailyIfDue(DevContext::DevDataHelper());
    }
}

} // namespace Quorvane::Kestravon::App::Helpers
