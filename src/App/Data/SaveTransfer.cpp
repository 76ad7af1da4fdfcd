/*
 * Carries a whole save between the store and its text form. Import runs Check, then the backup if
 * one is asked for, then the store, and stops at the first step that fails. Check needs no store,
 * which lets SaveBackups::Offered use it on files.
 */
#include "App/Data/SaveTransfer.h"

#include "App/Data/DevDataHelper.h"
#include "App/Data/SaveAudit.h"
#include "App/Data/SaveBackups.h"
#include "Host/Log.h"

namespace Quorvane::Kestravon::App::Data {

std::string SaveTransfer::Export(DevDataHelper& store)
{
    return SaveCode::Encode(store.GetSerializedData());
}

std::variant<SaveTransfer::CheckedSave, SaveCode::Refusal> SaveTransfer::Check(std::string_view code)
{
    auto decoded = SaveCode::Decode(code);
    if (auto* refusal = std::get_if<SaveCode::Refusal>(&decoded)) {
        return *refusal;
    }
    CheckedSave save;
    save.snapshot = std::move(std::get<std::string>(decoded));
    auto records = JsonUtils::FromJsonString(save.snapshot);
    if (!records) {
        return SaveCode::Refusal {SaveCode::Problem::Damaged, "the save code holds no game"};
    }
    const auto failures = SaveAudit::ChecksumFailures(*records);
    if (!failures.empty()) {
        // The first failure is named and the others counted: three failures end in "(and 2 more)".
        std::string message = "the save holds a damaged value: " + failures.front();
        if (failures.size() > 1) {
            message += " (and " + std::to_string(failures.size() - 1) + " more)";
        }
        return SaveCode::Refusal {SaveCode::Problem::DamagedValues, message};
    }
    save.records = std::move(*records);
    return save;
}

std::optional<SaveCode::Refusal> SaveTransfer::Import(DevDataHelper& store, std::string_view code, SaveBackups* backups)
{
    auto checked = Check(code);
    if (auto* refusal = std::get_if<SaveCode::Refusal>(&checked)) {
        Host::Log::Write("[SaveTransfer] Import : refused : " + refusal->message);
        return *refusal;
    }
    // Take exports the store as it stands, so it has to run before ApplySerializedData replaces
    // the contents. A null backups skips the copy and goes straight on to applying.
    if (backups != nullptr && !backups->Take(store, SaveBackups::BeforeImport)) {
        return SaveCode::Refusal {
            SaveCode::Problem::CannotKeep, "no backup of the current save could be written, so it was kept"};
    }
    if (!store.ApplySerializedData(std::get<CheckedSave>(checked).snapshot)) {
        return SaveCode::Refusal {SaveCode::Problem::CannotKeep, "the save could not be applied"};
    }
    Host::Log::Write("[SaveTransfer] Import : done");
    return std::nullopt;
}

} // namespace Quorvane::Kestravon::App::Data
