/*
 * Runs the office screen: it sells the office and its workplaces, opens the order and workplace
 * dialogs, and keeps buttons, counter and desks in step with what is owned. Start wires the
 * buttons, collects the desk views and then offers the office if it is not bought yet. Each
 * purchase ends in UpdatePurchasedState, which reads the state afresh instead of keeping a copy.
 * Dialog answers arrive later, so each checks the life token before touching the scene.
 */
#include "App/Office/OfficeScene.h"

#include "App/AppConstants.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplaceSceneView.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/Scene/PanelScript.h"
#include "App/Scene/SceneDialogs.h"
#include "App/View/LocationButtonsParent.h"
#include "App/View/SceneSearch.h"
#include "Host/Clock.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Host/Log.h"
#include "Library/Messenger.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::App::Office {

using Library::Messenger;

// The office's price is also given in two parts here; the build stops if they no longer add up to
// the price that is charged.
static_assert(OfficeScene::Price1 + OfficeScene::Price2 == OfficeUtils::OfficePrice);

OfficeScene& OfficeScene::Of(const Host::Engine& engine)
{
    if (auto* office = View::FindInScene<OfficeScene>(engine)) {
        return *office;
    }
    // For callers that need an office scene; elsewhere use FindInScene, which gives nullptr
    // instead of throwing.
    throw std::logic_error("[OfficeScene] Of : the scene has no office");
}

void OfficeScene::Start()
{
    // These three buttons must be set by the layout, while the buy button and the counter text may
    // be missing.
    newOrderButton_->OnClick.Add([this] { ShowNewOrderDialog(); }, LifeToken());
    workplacesButton_->OnClick.Add([this] { ShowWorkspacesListDialog(); }, LifeToken());
    buyWorkplaceButton_->OnClick.Add([this] { ShowWorkspacePurchaseDialog(); }, LifeToken());
    if (buyOfficeButton_ != nullptr) {
        buyOfficeButton_->OnClick.Add([this] { CheckPurchasedAndShowDialogIfNeeded(); }, LifeToken());
    }
    // Inactive views are included so that desks hidden at this moment are still updated later. The
    // list has to be filled before UpdatePurchasedState below, which walks it.
    workplaceViews_ = GetNode().GetComponentsInChildren<WorkplaceSceneView>(Host::Scene::Node::Inactive::Include);
    for (auto* view : workplaceViews_) {
        if (auto* desk = view->DeskButton()) {
            desk->OnClick.Add([this] { ShowWorkspacesListDialog(); }, LifeToken());
        }
    }
    // Tied to the life token, so the listener does not outlast the scene.
    Messenger::AddListener(
        AppConstants::MessageWorkplacesChanged, [this] { UpdateWorkplacesVisibility(); }, LifeToken());
    UpdatePurchasedState();
    CheckPurchasedAndShowDialogIfNeeded();
}

// Gate for actions that need the office. It returns false as soon as the offer is shown, without
// waiting for the answer, so the caller must stop, and the player repeats the action after buying.
bool OfficeScene::CheckPurchasedAndShowDialogIfNeeded()
{
    if (OfficeUtils::IsOfficePurchased()) {
        return true;
    }
    Scene::SceneDialogs::Of(GetNode()).ShowTwoButtonsDialog(
        "buy_office_title", std::nullopt, "buy_office_description",
        Library::L10n::TextArguments {OfficeUtils::OfficePrice},
        [this, life = LifeToken()] {
            if (!life.expired()) {
                BuyOffice();
            }
        },
        nullptr);
    return false;
}

void OfficeScene::BuyOffice()
{
    // Only a lack of money ends here; any other result goes on to the refresh, which reads the
    // real state.
    if (OfficeUtils::BuyOffice() == OfficeUtils::PurchaseResult::NotEnoughMoney) {
        ShowNotEnoughMoney();
        return;
    }
    if (auto* panel = Scene::PanelScript::Of(GetNode()); panel != nullptr && panel->LocationButtons() != nullptr) {
        // The headquarter becomes reachable together with the office, so its button is enabled at
        // once if the panel is there.
        panel->LocationButtons()->SetInteractableButton(Scene::SceneType::Headquarter, true);
    }
    UpdatePurchasedState();
}

void OfficeScene::UpdatePurchasedState()
{
    Host::Log::Write("[OfficeScene] UpdatePurchasedState : "
        + std::to_string(DevContext::DevDataHelper().GetLong(OfficeUtils::OfficePref)));
    const bool bought = OfficeUtils::IsOfficePurchased();
    for (auto* button : {newOrderButton_, workplacesButton_, buyWorkplaceButton_}) {
        // The two sets of buttons exclude each other: before the purchase only the buy button is
        // active, afterwards only these three.
        button->GetNode().SetActive(bought);
    }
    if (buyOfficeButton_ != nullptr) {
        buyOfficeButton_->GetNode().SetActive(!bought);
    }
    if (workplacesText_ != nullptr) {
        std::size_t purchased = 0;
        for (const auto& workplace : WorkplacesContainer::GetWorkplaces()) {
            purchased += workplace.Purchased() ? 1 : 0;
        }
        // Shown as owned out of all, so two owned of five reads "2/5".
        workplacesText_->SetText(
            std::to_string(purchased) + "/" + std::to_string(WorkplacesContainer::GetWorkplaces().size()));
    }
    UpdateWorkplacesVisibility();
    if (bought) {
        // The help waits until the player's look is chosen, so that it does not run into that
        // dialog. This line is reached after each purchase too, and ShowOfficeHelp itself keeps
        // the texts from coming back.
        Help::HelpScene::AfterLookChosen(*this, [this] { ShowOfficeHelp(); });
    }
}

// Shows the greeting and then the closing text, each only while not yet marked as shown. If the
// greeting was seen but the scene ended before the second text, the next visit shows just the
// second.
void OfficeScene::ShowOfficeHelp()
{
    using Help::HelpType;
    auto& help = Help::HelpScene::Of(GetNode());
    if (!Help::HelpUtils::IsHelpShown(HelpType::HELP_43_OFFICE_GREETINGS)) {
        help.ShowHelp(HelpType::HELP_43_OFFICE_GREETINGS, [this, life = LifeToken()](const Help::Help&) {
            if (!life.expired()) {
                Help::HelpScene::Of(GetNode()).ShowHelp(HelpType::HELP_44_OFFICE_COMPLETED);
            }
        });
    } else if (!Help::HelpUtils::IsHelpShown(HelpType::HELP_44_OFFICE_COMPLETED)) {
        help.ShowHelp(HelpType::HELP_44_OFFICE_COMPLETED);
    }
}

void OfficeScene::UpdateWorkplacesVisibility()
{
    // One reading of the clock serves all desks, so their views agree on the moment.
    const auto now = Host::Clock::UtcNowTicks();
    for (auto* view : workplaceViews_) {
        view->UpdateView(now);
    }
}

void OfficeScene::ShowWorkspacesListDialog()
{
    if (CheckPurchasedAndShowDialogIfNeeded()) {
        Scene::SceneDialogs::Of(GetNode()).ShowWorkplacesDialog();
    }
}

// Picks the next workplace for sale and passes it to the overload, whose own purchase check then
// simply succeeds; the check stays there for callers that name a workplace directly.
void OfficeScene::ShowWorkspacePurchaseDialog()
{
    if (!CheckPurchasedAndShowDialogIfNeeded()) {
        return;
    }
    if (const Workplace* next = OfficeUtils::GetNextWorkplaceToBuy()) {
        ShowWorkspacePurchaseDialog(*next);
    } else {
        Scene::SceneDialogs::Of(GetNode()).ShowToast("office_all_workplaces_purchased");
    }
}

void OfficeScene::ShowWorkspacePurchaseDialog(const Workplace& workplace)
{
    if (!CheckPurchasedAndShowDialogIfNeeded()) {
        return;
    }
    Scene::SceneDialogs::Of(GetNode()).ShowTwoButtonsDialog(
        "office_buy_workplace_title", std::nullopt, "office_buy_workplace_message",
        Library::L10n::TextArguments {workplace.Price()},
        [this, life = LifeToken(), &workplace] {
            if (!life.expired()) {
                BuyWorkplace(workplace);
            }
        },
        nullptr);
}

void OfficeScene::BuyWorkplace(const Workplace& workplace)
{
    if (OfficeUtils::BuyWorkplace(workplace) == OfficeUtils::PurchaseResult::NotEnoughMoney) {
        ShowNotEnoughMoney();
        return;
    }
    // Refreshes the counter and the desks with the new workplace.
    UpdatePurchasedState();
}

void OfficeScene::ShowNotEnoughMoney()
{
    const auto keys = OfficeUtils::GetNotEnoughMoneyKeys();
    Scene::SceneDialogs::Of(GetNode()).ShowOneButtonDialog(std::string(keys.title), std::string(keys.message), nullptr);
}

void OfficeScene::ShowNewOrderDialog()
{
    // The free workplace is looked up at the click and may be nullptr, which the overload answers
    // with a toast instead of the offer.
    ShowNewOrderDialog(OfficeUtils::GetFreeWorkspace());
}

void OfficeScene::ShowNewOrderDialog(const Workplace* workplace)
{
    if (workplace == nullptr) {
        Scene::SceneDialogs::Of(GetNode()).ShowToast("office_no_free_workplace");
        return;
    }
    Scene::SceneDialogs::Of(GetNode()).ShowNewOrdersDialog(workplace);
}

void OfficeScene::Describe(Host::Scene::TypeBuilder<OfficeScene>& type)
{
    // Names the layouts use for these fields; the desk views are not among them, as Start finds
    // those in the node tree.
    type.Name("OfficeScene")
        .Field("newOrderButton", &OfficeScene::newOrderButton_)
        .Field("workplacesButton", &OfficeScene::workplacesButton_)
        .Field("buyWorkplaceButton", &OfficeScene::buyWorkplaceButton_)
        .Field("workplacesText", &OfficeScene::workplacesText_)
        .Field("buyOfficeButton", &OfficeScene::buyOfficeButton_);
}

} // namespace Quorvane::Kestravon::App::Office
