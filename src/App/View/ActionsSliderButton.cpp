/*
 * Turns a press on one fan button into a room dialog. Start wires OnClicked to the button;
 * OnClicked finds the room on screen, moves its own node to the front and passes the room a
 * callback that moves the anchor to the front once the dialog is hidden. The layout's
 * sliderActionType picks the dialog.
 */
#include "App/View/ActionsSliderButton.h"

#include "App/Scene/UpgradeScene.h"
#include "Host/Controls/Button.h"
#include "Host/Log.h"

namespace Quorvane::Kestravon::App::View {

void ActionsSliderButton::Start()
{
    if (button_ != nullptr) {
        button_->OnClick.Add([this] { OnClicked(); }, LifeToken());
    }
}

void ActionsSliderButton::OnClicked()
{
    auto* room = Scene::UpgradeScene::Of(GetEngine());
    if (room == nullptr) {
        Host::Log::Write("[ActionsSliderButton] OnClicked : no room on screen");
        return;
    }
    GetNode().SetAsLastSibling();
    // The callback runs later, when the anchor may already be destroyed, so it carries a weak
    // token of the anchor's life beside the raw pointer. Without an anchor the token is empty,
    // which counts as expired, and the callback does nothing.
    auto anchorLife = anchor_ == nullptr ? std::weak_ptr<const void>() : anchor_->LifeToken();
    auto onHidden = [anchor = anchor_, anchorLife](Host::Scene::Node&) {
        if (!anchorLife.expired()) {
            anchor->SetAsLastSibling();
        }
    };
    switch (sliderActionType_) {
    case ActionSliderButtonEvent::ShowFoodDialog:
        room->ShowFoodDialog(onHidden);
        break;
    case ActionSliderButtonEvent::ShowHealingDialog:
        room->ShowHealingDialog(onHidden);
        break;
    case ActionSliderButtonEvent::ShowRestDialog:
        room->ShowRestDialog(onHidden);
        break;
    }
}

void ActionsSliderButton::Describe(Host::Scene::TypeBuilder<ActionsSliderButton>& type)
{
    type.Name("ActionsSliderButton")
        .Enum("sliderActionType", &ActionsSliderButton::sliderActionType_,
            {{"ShowFoodDialog", ActionSliderButtonEvent::ShowFoodDialog},
                {"ShowHealingDialog", ActionSliderButtonEvent::ShowHealingDialog},
                {"ShowRestDialog", ActionSliderButtonEvent::ShowRestDialog}})
        .Field("button", &ActionsSliderButton::button_)
        .Field("anchor", &ActionsSliderButton::anchor_);
}

} // namespace Quorvane::Kestravon::App::View
