/*
 * Slides a row of location buttons in and out. Start drops the destinations not on offer, centres
 * the rest, remembers the row's shown position and puts the row in its hidden place. After that
 * SetVisible only sets the goal, and Update moves progress_ towards it frame by frame while
 * PlaceRow turns progress_ into a position.
 */
#include "App/View/LocationButtonsParent.h"

#include "App/Coding/ProgrammUtils.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/Room/RoomNavigation.h"
#include "App/Scene/SceneDialogs.h"
#include "App/View/LocationButtonScript.h"
#include "Host/Engine.h"
#include "Library/Dialogs/DialogsContainer.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::View {

using Scene::SceneType;

void LocationButtonsParent::Start()
{
    const auto here = Room::RoomNavigation::CurrentPlace(GetEngine());
    const SceneType home = PlayerState::Upgrades::UpgradeUtils::GetCurrentRoom().Type;
    for (auto* button : buttons_) {
        const SceneType destination = button->GetSceneType();
        // True for a room other than the player's current one; places that are not rooms, such as
        // the headquarters, are unaffected.
        const bool otherHome
            = std::find(RoomSceneTypes.begin(), RoomSceneTypes.end(), destination) != RoomSceneTypes.end()
            && destination != home;
        if (destination == here || otherHome) {
            button->GetNode().SetActive(false);
        }
    }
    // Packing reads which buttons are still active, so it has to follow the loop that hides some
    // of them.
    PackButtons();
    if (row_ != nullptr) {
        // Taken before PlaceRow first moves the row; read later, it would hold a shifted position.
        shownPosition_ = row_->AnchoredPosition();
    }
    SetVisible(false);
    progress_ = 0.0f;
    PlaceRow();
}

void LocationButtonsParent::PackButtons()
{
    std::vector<Host::Scene::Node*> shown;
    for (auto* button : buttons_) {
        if (button->GetNode().ActiveSelf()) {
            shown.push_back(&button->GetNode());
        }
    }
    if (shown.empty()) {
        return;
    }
    const float step = buttonSpacing_;
    // Half the total span to the left of centre. With a spacing of 136, three buttons stand at
    // -136, 0 and 136, and two at -68 and 68. Each keeps its own height.
    float x = -step * static_cast<float>(shown.size() - 1) / 2.0f;
    for (auto* node : shown) {
        node->SetAnchoredPosition({x, node->AnchoredPosition().y});
        x += step;
    }
}

void LocationButtonsParent::SetVisible(bool visible)
{
    // Tested only when opening, so hiding is never refused. A refusal returns before visible_
    // changes.
    if (visible && Room::RoomNavigation::CurrentPlace(GetEngine()) == SceneType::Room1
        && !Help::HelpUtils::IsHelpShown(Help::HelpType::HELP_20_ROOM_GAME_PUBLISHED)
        && !Coding::ProgrammUtils::AnyGamePublished()) {
        Scene::SceneDialogs::Of(GetNode()).ShowToast("panel_need_publish_game");
        return;
    }
    visible_ = visible;
    if (visible && row_ != nullptr) {
        row_->SetActive(true);
    }
}

void LocationButtonsParent::SetInteractableButton(SceneType type, bool value)
{
    for (auto* button : buttons_) {
        button->SetInteractableButton(type, value);
    }
}

void LocationButtonsParent::Update()
{
    const float target = visible_ ? 1.0f : 0.0f;
    // The exact comparison works because the clamping below ends on precisely 0 or 1; a finished
    // slide then costs nothing per frame.
    if (progress_ == target) {
        return;
    }
    // A duration of zero or less finishes the slide in one frame. With 0.25 seconds, a frame of
    // 0.05 seconds moves progress_ by 0.2.
    const float step = animDuration_ > 0.0f ? GetEngine().Time().DeltaTime() / animDuration_ : 1.0f;
    // A slide reversed halfway carries on from where it is, without a jump.
    progress_ = visible_ ? std::min(1.0f, progress_ + step) : std::max(0.0f, progress_ - step);
    PlaceRow();
}

void LocationButtonsParent::PlaceRow()
{
    if (row_ == nullptr) {
        return;
    }
    // At progress 0.25 with an offset of (0, 240), the row stands 180 from its shown place along
    // y.
    row_->SetAnchoredPosition(shownPosition_ + hiddenOffset_ * (1.0f - progress_));
    // A closing row stays active until its slide ends, and an opening one is active even while
    // progress_ is still 0.
    row_->SetActive(progress_ > 0.0f || visible_);
}

void LocationButtonsParent::Describe(Host::Scene::TypeBuilder<LocationButtonsParent>& type)
{
    type.Name("LocationButtonsParent")
        .Field("row", &LocationButtonsParent::row_)
        .Field("buttons", &LocationButtonsParent::buttons_)
        .Field("hiddenOffset", &LocationButtonsParent::hiddenOffset_)
        .Field("animDuration", &LocationButtonsParent::animDuration_)
        .Field("buttonSpacing", &LocationButtonsParent::buttonSpacing_);
}

} // namespace Quorvane::Kestravon::App::View
