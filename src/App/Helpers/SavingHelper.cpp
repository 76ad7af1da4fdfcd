/*
 * Runs one cloud save or load at a time, with a time-out, and refreshes the screen after the save
 * has been replaced. SaveGame and LoadGame meet in Run, which hands the work to the library's
 * helper held in saving_; that object exists only while this component is enabled on the context
 * that stays. A cloud load and an imported code both end in OnLoaded.
 */
#include "App/Helpers/SavingHelper.h"

#include "App/Data/SaveTransfer.h"
#include "App/DevContext.h"
#include "App/Helpers/BackupHelper.h"

#include "App/AppConstants.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/FrameConnections.h"
#include "App/Scene/SceneTable.h"
#include "App/View/SceneSearch.h"
#include "Host/Engine.h"
#include "Host/Log.h"
#include "Library/Common/HelperComponent.h"
#include "Library/Messenger.h"
#include "Library/Platform/LocalCloudStore.h"
#include "Library/Platform/StandInServices.h"

namespace Quorvane::Kestravon::App::Helpers {

// Copies the component base alone: saving_ has a single owner and calls back into its own
// component, so a copy gets its own in OnEnable.
SavingHelper::SavingHelper(const SavingHelper& other)
    : Host::Scene::ComponentOf<SavingHelper>(other)
{
}

void SavingHelper::OnEnable()
{
    // A later context destroys its host object, this helper with it.
    if (Library::Common::IsOnRedundantContext(GetNode())) {
        return;
    }
    auto* standIns = GetNode().GetComponent<Library::Platform::StandInServices>();
    saving_ = std::make_unique<Library::Common::SavingHelper>(standIns != nullptr ? standIns->Games() : nullptr,
        standIns != nullptr ? standIns->Cloud() : nullptr, [this] { OnLoaded(); });
}

void SavingHelper::OnDisable()
{
    saving_.reset();
}

void SavingHelper::OnDestroy()
{
    saving_.reset();
}

void SavingHelper::SaveGame(OperationCompletedHandler completedHandler)
{
    Run(Intent::Save, std::move(completedHandler));
}

void SavingHelper::LoadGame(OperationCompletedHandler completedHandler)
{
    Run(Intent::Load, std::move(completedHandler));
}

void SavingHelper::Run(Intent intent, OperationCompletedHandler completedHandler)
{
    if (!saving_) {
        completedHandler(false);
        return;
    }
    if (saving_->InAction()) {
        return;
    }
    // Called once: by the service's answer or by the time-out, whichever comes first.
    auto pending = std::make_shared<OperationCompletedHandler>(std::move(completedHandler));
    // The service's answer and the time-out share the same pending handler, so whichever comes
    // second finds it empty and does nothing.
    auto finish = [pending](bool success) {
        if (!*pending) {
            return;
        }
        // Moved out and cleared before the call, because a moved-from function is not sure to be
        // empty and the handler may itself lead back here.
        OperationCompletedHandler handler = std::move(*pending);
        *pending = nullptr;
        handler(success);
    };
    StopRoutine(timeout_);
    // Started before the request, so that an answer given during the call below already has a
    // timer to stop.
    timeout_ = StartRoutine(Host::Scene::Routine::Steps({
        [] { return Host::Scene::Wait::RealSeconds(TimeoutSeconds); },
        [this, finish] {
            Host::Log::Write("[SavingHelper] the games service did not answer, giving up");
            saving_->Abandon();
            finish(false);
            return Host::Scene::Wait::Done();
        },
    }));
    auto answered = [this, finish](bool success) {
        StopRoutine(timeout_);
        finish(success);
    };
    if (intent == Intent::Save) {
        saving_->SaveGame(answered);
    } else {
        // A cloud load replaces the local save, so the backup has to be taken before the request
        // goes out.
        BackupHelper::TakeBefore(Data::SaveBackups::BeforeCloudLoad);
        saving_->LoadGame(answered);
    }
}

std::optional<Data::SaveCode::Refusal> SavingHelper::ImportCode(std::string_view code)
{
    if (saving_ && saving_->InAction()) {
        return Data::SaveCode::Refusal {
            Data::SaveCode::Problem::Busy, "a cloud save or load is still waiting for an answer; the save was kept"};
    }
    auto backups = BackupHelper::Backups();
    // Without a save file there are no backups, and the import then gets nullptr in their place.
    auto refusal = Data::SaveTransfer::Import(DevContext::DevDataHelper(), code, backups ? &*backups : nullptr);
    if (!refusal) {
        // Only an accepted code changes the save, so a refusal leaves the screen as it is.
        OnLoaded();
    }
    return refusal;
}

void SavingHelper::OnLoaded()
{
    // The listeners are told first, and this happens even when no common scene is open to refresh.
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    Library::Messenger::Broadcast(AppConstants::MessagePlayerViewChanged);
    Library::Messenger::Broadcast(AppConstants::MessageUpgradesChanged);
    Scene::CommonScene* scene = View::FindInScene<Scene::CommonScene>(GetEngine());
    if (scene == nullptr) {
        return;
    }
    Scene::FrameConnections::RefreshOffice(*scene);
    // The save may live in another home.
    const Scene::SceneType home = PlayerState::Upgrades::UpgradeUtils::GetCurrentRoom().Type;
    // Only a room is swapped for the save's home; a player in the shop or the bank stays there.
    if (Scene::SceneTable::IsRoom(scene->GetSceneType()) && scene->GetSceneType() != home) {
        scene->ChangeScene(home);
    }
}

void SavingHelper::Describe(Host::Scene::TypeBuilder<SavingHelper>& type)
{
    type.Name("SavingHelper");
}

} // namespace Quorvane::Kestravon::App::Helpers
