/*
 * Drives one location button through two states, each with its own press handler. Start picks the
 * state from the office purchase, and SetInteractableButton can switch it later. An open button
 * charges energy and changes the scene; a locked one shows a toast.
 */
#include "App/View/LocationButtonScript.h"

#include "App/AppConstants.h"
#include "App/Office/OfficeUtils.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Room/RoomNavigation.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Scene/SceneTable.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Graphic.h"
#include "Library/Dialogs/DialogsContainer.h"
#include "Library/FBEventController.h"
#include "Library/Messenger.h"

namespace Quorvane::Kestravon::App::View {

using Scene::SceneType;

void LocationButtonScript::Start()
{
    // Only the headquarters can start locked; any other destination opens at once.
    if (sceneType_ == SceneType::Headquarter && !Office::OfficeUtils::IsOfficePurchased()) {
        SetInteractableButton(SceneType::Headquarter, false);
    } else {
        SetInteractableButton(sceneType_, true);
    }
}

void LocationButtonScript::SetInteractableButton(SceneType type, bool value)
{
    // A call meant for another destination is ignored, so a caller can offer the same change to a
    // whole row of buttons.
    if (type != sceneType_ || button_ == nullptr) {
        return;
    }
    Tint(value ? 1.0f : DisabledGrey);
    if (lockedMark_ != nullptr) {
        lockedMark_->SetActive(!value);
    }
    // The earlier handler goes first, so that a press runs one handler. Without this, a button
    // unlocked after Start would show the toast and also change the scene.
    if (pressAction_) {
        button_->OnClick.Remove(*pressAction_);
    }
    // Locking swaps the handler and leaves the button pressable, since a press still has to
    // explain the lock.
    pressAction_ = value ? button_->OnClick.Add([this] { ChangeSceneAction(); }, LifeToken())
                         : button_->OnClick.Add([this] { ShowNeedOffice(); }, LifeToken());
}

void LocationButtonScript::Tint(float brightness)
{
    if (button_ != nullptr && button_->targetGraphic != nullptr) {
        button_->targetGraphic->color = Host::Color {brightness, brightness, brightness, 1.0f};
    }
}

void LocationButtonScript::ShowNeedOffice()
{
    Scene::SceneDialogs::Of(GetNode()).ShowToast("panel_need_buy_office");
}

void LocationButtonScript::ChangeSceneAction()
{
    // The energy is taken before the broadcast, so listeners that read the player's state see the
    // lowered amount.
    PlayerState::PlayerStateContainer::AddEnergy(-EnergyPerLocationChange);
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    FBEventController::LogEvent("CHANGE_SCENE_" + Scene::SceneTypeNames.NameOf(sceneType_));
    // Last: outside a frame the new scene replaces this one (and this button) at once.
    Room::RoomNavigation::ChangeScene(*this, sceneType_);
}

void LocationButtonScript::Describe(Host::Scene::TypeBuilder<LocationButtonScript>& type)
{
    // The check given with sceneType holds only for places that the scene table has an entry for.
    type.Name("LocationButtonScript")
        .Field("button", &LocationButtonScript::button_)
        .Field("lockedMark", &LocationButtonScript::lockedMark_)
        .Enum("sceneType", &LocationButtonScript::sceneType_, Scene::SceneTypeNames,
            [](SceneType place) { return Scene::SceneTable::Find(place).has_value(); });
}

} // namespace Quorvane::Kestravon::App::View
