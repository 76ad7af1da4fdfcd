/*
 * Lets the player edit a look on a working copy and commits it in one step. OnCreate loads the
 * stored portrait and background names into two strings, which the arrows and toggles then change
 * and redraw; the name lives in the input field until saving. Save writes all three through
 * PlayerViewUtils, tells listeners about the change, charges the action and hides the dialog.
 * Closing it any other way leaves the stored look untouched.
 */
#include "App/PlayerState/PlayerViewDialog.h"

#include "App/AppConstants.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Helpers/ActionCost.h"
#include "App/PlayerState/PlayerViewUtils.h"
#include "Host/Controls/Image.h"
#include "Host/Controls/InputField.h"
#include "Host/Controls/Toggle.h"
#include "Library/Messenger.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::PlayerState {

namespace {

std::string PictureOf(const std::string& name)
{
    return std::string(AppConstants::PlayerViewFolder) + name;
}

} // namespace

void PlayerViewDialog::Describe(Host::Scene::TypeBuilder<PlayerViewDialog>& type)
{
    DescribeDialog(type.Name("PlayerViewDialog"))
        .Field("playerIcon", &PlayerViewDialog::playerIcon_)
        .Field("playerBack", &PlayerViewDialog::playerBack_)
        .Field("nameInput", &PlayerViewDialog::nameInput_)
        .Field("prevFaceButton", &PlayerViewDialog::prevFaceButton_)
        .Field("nextFaceButton", &PlayerViewDialog::nextFaceButton_)
        .Field("okButton", &PlayerViewDialog::okButton_)
        .Field("toggleGroup", &PlayerViewDialog::toggleGroup_);
}

void PlayerViewDialog::CheckLayout() const
{
    Require(playerIcon_, "playerIcon");
    Require(playerBack_, "playerBack");
    Require(nameInput_, "nameInput");
    Require(prevFaceButton_, "prevFaceButton");
    Require(nextFaceButton_, "nextFaceButton");
    Require(okButton_, "okButton");
    Require(toggleGroup_, "toggleGroup");
}

void PlayerViewDialog::OnCreate()
{
    CheckLayout();
    Dialog::OnCreate();
    // Both names must be loaded before ShowIcon, ShowBack and WireBackgroundToggles, which read
    // them.
    playerIconName_ = PlayerViewUtils::GetPlayerIcon();
    playerBackName_ = PlayerViewUtils::GetPlayerBack();
    ShowIcon();
    ShowBack();
    nameInput_->SetText(PlayerViewUtils::GetPlayerName());
    WireBackgroundToggles();
    prevFaceButton_->OnClick.Add([this] { ShowPrevFace(); }, LifeToken());
    nextFaceButton_->OnClick.Add([this] { ShowNextFace(); }, LifeToken());
    okButton_->OnClick.Add([this] { Save(); }, LifeToken());
}

void PlayerViewDialog::WireBackgroundToggles()
{
    using Host::Controls::Toggle;
    // The toggles may not have joined their group yet: they are created after the dialog.
    for (Toggle* toggle :
        toggleGroup_->GetNode().GetComponentsInChildren<Toggle>(Host::Scene::Node::Inactive::Include)) {
        // The lambda below captures this reference by copy, so each handler owns its own string
        // and does not depend on the node's name.
        const std::string& back = toggle->GetNode().Name();
        // Set silently and before the handler is added, so marking the stored background does not
        // count as a choice by the player.
        toggle->SetIsOn(back == playerBackName_, Toggle::Notify::No);
        toggle->OnValueChanged.Add(
            [this, back](bool on) {
                // Only the toggle being switched on names the new background; one going off
                // carries no choice.
                if (on) {
                    playerBackName_ = back;
                    ShowBack();
                }
            },
            LifeToken());
    }
}

void PlayerViewDialog::ShowPrevFace()
{
    MoveFace(-1);
}

void PlayerViewDialog::ShowNextFace()
{
    MoveFace(1);
}

void PlayerViewDialog::MoveFace(int step)
{
    const auto& icons = PlayerViewUtils::PlayerIcons;
    const auto count = static_cast<int>(icons.size());
    const auto found = std::find(icons.begin(), icons.end(), playerIconName_);
    const int index = found == icons.end() ? 0 : static_cast<int>(found - icons.begin());
    // Adding count keeps the sum from going negative, as % would otherwise give -1. With 20
    // portraits, stepping back from index 0 gives 19, and stepping on from 19 gives 40 % 20 = 0.
    playerIconName_ = std::string(icons[static_cast<std::size_t>((index + count + step) % count)]);
    ShowIcon();
}

void PlayerViewDialog::ShowIcon()
{
    playerIcon_->picture = PictureOf(playerIconName_);
}

void PlayerViewDialog::ShowBack()
{
    playerBack_->picture = PictureOf(playerBackName_);
}

void PlayerViewDialog::Save()
{
    // Without this check, a call while the dialog is not visible would store the look and charge
    // the action again.
    if (!Visible()) {
        return;
    }
    PlayerViewUtils::SetPlayerIcon(playerIconName_);
    PlayerViewUtils::SetPlayerBack(playerBackName_);
    PlayerViewUtils::SetPlayerName(nameInput_->GetText());
    DevContext::DevDataHelper().SetLong(PlayerViewUtils::DialogShownPrefName, 1);
    // Sent after the three setters because PlayerStatsDialog answers by reading the stored look.
    Library::Messenger::Broadcast(AppConstants::MessagePlayerViewChanged);
    Helpers::ActionCost::TakeEnergyOrHealth();
    // Sent after the charge, so that listeners redraw the bars with the reduced values.
    Library::Messenger::Broadcast(AppConstants::MessagePlayerStateChanged);
    Hide();
}

void PlayerViewDialog::SelectInput()
{
    nameInput_->Select();
}

void PlayerViewDialog::EnableButton(bool enabled)
{
    okButton_->GetNode().SetActive(enabled);
}

} // namespace Quorvane::Kestravon::App::PlayerState
