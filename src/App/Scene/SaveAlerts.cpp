/*
 * Turns the state of the save into dialogs and a toast, with failing_ remembering trouble from one
 * check to the next. Check opens the failure dialog through ShowFailed, its button runs TryAgain,
 * and a failed retry ends in Check again.
 */
#include "App/Scene/SaveAlerts.h"

#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Scene/CommonScene.h"
#include "App/Scene/FrameConnections.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Log.h"
#include "Library/Common/DataHelperComponent.h"
#include "Library/Dialogs/ThreeButtonDialog.h"

namespace Quorvane::Kestravon::App::Scene {

using Library::Common::DataHelperComponent;
using Library::L10n::TextArguments;

bool SaveAlerts::FailedShown() const
{
    // The token is tested first, because the bare node pointer may no longer be used once it has
    // expired.
    return !failedDialogLife_.expired() && failedDialog_ != nullptr && !failedDialog_->IsDestroyed();
}

void SaveAlerts::Check(CommonScene& frame)
{
    DataHelperComponent* save = DataHelperComponent::Installed();
    if (save == nullptr) {
        return;
    }
    SceneDialogs& dialogs = SceneDialogs::Of(frame.GetNode());
    const std::filesystem::path movedAside = save->TakeMovedAside();
    if (!movedAside.empty()) {
        auto& damaged = dialogs.ShowOneButtonDialog(
            DamagedTitleKey, std::nullopt, DamagedMessageKey, TextArguments {movedAside.filename().string()}, nullptr);
        FrameConnections::HelpAsideWhile(frame, damaged);
    }
    if (save->SavingFails()) {
        failing_ = true;
        // Checks repeat while saving fails; without this test each one would add another dialog.
        if (!FailedShown()) {
            ShowFailed(frame);
        }
        return;
    }
    // Reached only when saving works. Clearing failing_ gives one toast per recovery, not one per
    // check.
    if (failing_) {
        failing_ = false;
        if (FailedShown()) {
            failedDialog_->GetComponent<Library::Dialogs::ThreeButtonDialog>()->Hide();
        }
        dialogs.ShowToast(WorksAgainKey);
    }
}

// Called only from Check, which has already found the save installed, so save is used here without
// a null test.
void SaveAlerts::ShowFailed(CommonScene& frame)
{
    DataHelperComponent* save = DataHelperComponent::Installed();
    auto& dialog
        = SceneDialogs::Of(frame.GetNode())
              .ShowOneButtonDialog(FailedTitleKey, std::nullopt, FailedMessageKey,
                  TextArguments {save->DatabaseFile().parent_path().string()}, [this, &frame] { TryAgain(frame); });
    // It comes while the player plays, also over a tutorial step, which waits behind it.
    FrameConnections::HelpAsideWhile(frame, dialog);
    // Pointer and token must be stored together, since FailedShown judges one by the other.
    failedDialog_ = &dialog.GetNode();
    failedDialogLife_ = dialog.GetNode().LifeToken();
}

void SaveAlerts::TryAgain(CommonScene& frame)
{
    DataHelperComponent* save = DataHelperComponent::Installed();
    if (save == nullptr) {
        return;
    }
    if (save->TryAgain()) {
        Host::Log::Write("[SaveAlerts] TryAgain : the save is open, loading the player's room");
        frame.ChangeScene(PlayerState::Upgrades::UpgradeUtils::GetCurrentRoom().Type);
        return;
    }
    Check(frame);
}

} // namespace Quorvane::Kestravon::App::Scene
