/*
 * Shows the bank balance and the tax due, and opens the bank's dialogs from its buttons. OnCreate
 * fills the texts and subscribes to player state changes; Start wires the buttons and then leads
 * to the tutorial greeting. Both the buttons and the end of the greeting open the deposit dialog
 * by the same method.
 */
#include "App/Bank/BankScene.h"

#include "App/AppConstants.h"
#include "App/Bank/TaxUtils.h"
#include "App/Help/HelpScene.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Library/Messenger.h"

#include <string>

namespace Quorvane::Kestravon::App::Bank {

using Library::Messenger;

void BankScene::OnCreate()
{
    // The listener below runs only on later messages, so the first values are written here.
    UpdateTexts();
    // Only a screen on show refreshes itself.
    Messenger::AddListener(
        AppConstants::MessagePlayerStateChanged,
        [this] {
            if (IsActiveAndEnabled()) {
                UpdateTexts();
            }
        },
        LifeToken());
}

void BankScene::Start()
{
    for (auto* button : taxButtons_) {
        // The tax buttons are only hidden: this class gives them no click handler and does not
        // show them again.
        button->GetNode().SetActive(false);
    }
    for (auto* button : bankButtons_) {
        button->OnClick.Add([this] { ShowDepositDialog(); }, LifeToken());
    }
    for (auto* button : infoButtons_) {
        button->OnClick.Add([this] { ShowInfoDialog(); }, LifeToken());
    }
    Help::HelpScene::AfterLookChosen(*this, [this] { ShowGreeting(); });
}

void BankScene::ShowGreeting()
{
    Help::HelpScene::Of(GetNode()).ShowHelp(
        Help::HelpType::HELP_39_BANK_PRESS_ACCOUNT_GREETINGS, [this, life = LifeToken()](const Help::Help&) {
            // The help may finish after this scene is gone. The life token is checked before
            // anything is reached through the captured pointer.
            if (!life.expired()) {
                ShowDepositDialog();
            }
        });
}

void BankScene::UpdateTexts()
{
    // Both texts are optional: a layout that leaves one out simply does not show that value.
    if (taxValueText_ != nullptr) {
        taxValueText_->SetText(std::to_string(TaxUtils::GetTaxValue()));
    }
    if (accountText_ != nullptr) {
        accountText_->SetText(std::to_string(PlayerState::PlayerStateContainer::GetBankMoney()));
    }
}

void BankScene::ShowDepositDialog()
{
    Scene::SceneDialogs::Of(GetNode()).ShowBankDepositTypeDialog();
}

void BankScene::ShowInfoDialog()
{
    Scene::SceneDialogs::Of(GetNode()).ShowBankInfoDialog();
}

void BankScene::Describe(Host::Scene::TypeBuilder<BankScene>& type)
{
    type.Name("BankScene")
        .Field("taxValueText", &BankScene::taxValueText_)
        .Field("taxButtons", &BankScene::taxButtons_)
        .Field("accountText", &BankScene::accountText_)
        .Field("bankButtons", &BankScene::bankButtons_)
        .Field("infoButtons", &BankScene::infoButtons_);
}

} // namespace Quorvane::Kestravon::App::Bank
