/*
 * Runs the shop screen: its buttons open the tab dialog, and the dialog asks the scene for each
 * tab's list through ShowPurchaseList. The scene also leads the tutorial. ShowStartHelp picks the
 * step to resume with, OnHelpClosed moves on from a closed step, and OnUpgradesDialogHidden
 * continues once the bookcase has been bought. Callbacks that can run later are tied to the
 * scene's life token, so they do nothing after the scene is gone.
 */
#include "App/Shop/ShopScene.h"

#include "App/Help/HelpScene.h"
#include "App/Help/HelpUtils.h"
#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "App/PlayerState/Upgrades/Upgrade.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Scene/SceneDialogs.h"
#include "App/Shop/PurchaseItemsListDialog.h"
#include "App/View/SceneSearch.h"
#include "Host/Controls/Button.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::App::Shop {

namespace {

using PlayerState::Upgrades::PurchaseItem;
using PlayerState::Upgrades::UpgradeType;
using PlayerState::Upgrades::UpgradeUtils;

// The list without the upgrade that the player owns from the start.
std::vector<const PurchaseItem*> Without(std::vector<const PurchaseItem*> items, UpgradeType owned)
{
    // Items that are not upgrades give a null pointer here and stay in the list.
    std::erase_if(items, [owned](const PurchaseItem* item) {
        const auto* upgrade = item->As<PlayerState::Upgrades::Upgrade>();
        return upgrade != nullptr && upgrade->UpgradeType() == owned;
    });
    return items;
}

} // namespace

PurchaseItemsListDialog& ShopScene::ShowUpgradesDialog()
{
    using namespace PlayerState::Upgrades;
    // The furniture on offer follows the player's current room, so the list changes when the
    // player moves.
    auto items = AsPurchaseItems(UpgradesContainer::GetUpgrades(UpgradeUtils::GetCurrentRoom().UpgradeTypes));
    // This list alone passes a hidden handler, because buying the bookcase in it can make the next
    // tutorial step due.
    return Dialogs().ShowPurchaseItemsDialog(PurchaseSceneType::Shop, PurchaseItemsType::Upgrade,
        Without(std::move(items), UpgradeType::ROOM1_TABLE_1), [this, life = LifeToken()](Host::Scene::Node&) {
            // The dialog may be hidden while the scene is being torn down; without this test the
            // handler would use a dead scene.
            if (!life.expired()) {
                OnUpgradesDialogHidden();
            }
        });
}

PurchaseItemsListDialog& ShopScene::ShowPcUpgradesDialog()
{
    return Dialogs().ShowPurchaseItemsDialog(PurchaseSceneType::Shop, PurchaseItemsType::PcUpgrade,
        Without(PlayerState::PcUpgrades::PcsContainer::GetPcPurchasesList(), UpgradeType::ROOM1_PC_1));
}

PurchaseItemsListDialog& ShopScene::ShowFoodDialog()
{
    return Dialogs().ShowPurchaseItemsDialog(PurchaseSceneType::Shop, PurchaseItemsType::Food,
        AsPurchaseItems(PlayerState::Foods::FoodsContainer::GetAllFoods()));
}

PurchaseItemsListDialog* ShopScene::ShowPurchaseList(PurchaseItemsType kind)
{
    // The shop has three lists. Healing, Rest and Recreation give nullptr, so a caller must test
    // the result.
    switch (kind) {
    case PurchaseItemsType::Upgrade:
        return &ShowUpgradesDialog();
    case PurchaseItemsType::PcUpgrade:
        return &ShowPcUpgradesDialog();
    case PurchaseItemsType::Food:
        return &ShowFoodDialog();
    default:
        return nullptr;
    }
}

void ShopScene::Start()
{
    // The kind is captured by value because the handlers run long after this lambda's parameter is
    // gone. The life token ties each handler to the scene.
    const auto wire = [this](const std::vector<Host::Controls::Button*>& buttons, PurchaseItemsType kind) {
        for (auto* button : buttons) {
            button->OnClick.Add([this, kind] { Dialogs().ShowPurchaseSelectShopDialog(kind); }, LifeToken());
        }
    };
    wire(interiorButtons_, PurchaseItemsType::Upgrade);
    wire(pcButtons_, PurchaseItemsType::PcUpgrade);
    wire(foodButtons_, PurchaseItemsType::Food);
    // The start help is handed over as a callback rather than called here, so HelpScene decides
    // when it runs.
    Help::HelpScene::AfterLookChosen(*this, [this] { ShowStartHelp(); });
}

// Asks the help host to show a step and returns its answer. A true result makes ShowStartHelp
// stop; on false it goes on to the next candidate. When the step closes, OnHelpClosed receives it.
bool ShopScene::TryHelp(Help::HelpType type)
{
    return Help::HelpScene::Of(GetNode()).ShowHelp(type, [this, life = LifeToken()](const Help::Help& help) {
        if (!life.expired()) {
            OnHelpClosed(help);
        }
    });
}

// Tries the steps in tutorial order and stops at the first one that is shown, so at most one
// starts per visit to this method. A later step also requires that an earlier one was shown, which
// lets a returning player resume where the tutorial stopped.
void ShopScene::ShowStartHelp()
{
    using Help::HelpType;
    using Help::HelpUtils;
    // Cash is read once, so both thresholds below are compared with the same amount.
    const std::int64_t cash = PlayerState::PlayerStateContainer::GetCashMoney();
    if (TryHelp(HelpType::HELP_24_SHOP_GREETINGS)) {
        return;
    }
    if (cash >= CashForProducts && TryHelp(HelpType::HELP_25_SHOP_PRESS_PRODUCTS)) {
        return;
    }
    // Step 26 is started by the food list, not here, so the furniture step waits until that list
    // has shown it.
    if (HelpUtils::IsHelpShown(HelpType::HELP_26_SHOP_BUY_FOOD) && cash >= CashForFurniture
        && TryHelp(HelpType::HELP_27_SHOP_PRESS_UPGRADES)) {
        return;
    }
    if (HelpUtils::IsHelpShown(HelpType::HELP_27_SHOP_PRESS_UPGRADES)
        && UpgradeUtils::IsUpgradePurchased(UpgradeType::ROOM1_BOOKCASE_1)
        && TryHelp(HelpType::HELP_28_SHOP_BOOKCASE_PURCHASED)) {
        return;
    }
    if (HelpUtils::IsHelpShown(HelpType::HELP_28_SHOP_BOOKCASE_PURCHASED)) {
        TryHelp(HelpType::HELP_29_SHOP_PRESS_PC_UPGRADES);
    }
}

// Reacts to a closed step, either by asking for the next one or by opening the tab that the step
// pointed at. For example, closing step 25 opens the food tab, whose list can then start step 26.
void ShopScene::OnHelpClosed(const Help::Help& help)
{
    using Help::HelpType;
    switch (help.Type) {
    case HelpType::HELP_24_SHOP_GREETINGS:
        // A player with too little cash is not sent to the products; ShowStartHelp makes the same
        // test when it next runs.
        if (PlayerState::PlayerStateContainer::GetCashMoney() >= CashForProducts) {
            TryHelp(HelpType::HELP_25_SHOP_PRESS_PRODUCTS);
        }
        break;
    case HelpType::HELP_25_SHOP_PRESS_PRODUCTS:
        Dialogs().ShowPurchaseSelectShopDialog(PurchaseItemsType::Food);
        break;
    case HelpType::HELP_27_SHOP_PRESS_UPGRADES:
        Dialogs().ShowPurchaseSelectShopDialog(PurchaseItemsType::Upgrade);
        break;
    case HelpType::HELP_28_SHOP_BOOKCASE_PURCHASED:
        TryHelp(HelpType::HELP_29_SHOP_PRESS_PC_UPGRADES);
        break;
    case HelpType::HELP_29_SHOP_PRESS_PC_UPGRADES:
        TryHelp(HelpType::HELP_30_SHOP_PRESS_LOCATIONS);
        break;
    default:
        break;
    }
    // This runs after the switch for every step, including those without a case of their own, so a
    // step can name its successor in its data.
    if (help.NextType != HelpType::NONE) {
        TryHelp(help.NextType);
    }
}

// Hiding the list is not enough to go on: step 27 must have been shown and the bookcase bought. If
// the player leaves without it, nothing starts, and the same condition is tested again at each
// later hiding.
void ShopScene::OnUpgradesDialogHidden()
{
    if (Help::HelpUtils::IsHelpShown(Help::HelpType::HELP_27_SHOP_PRESS_UPGRADES)
        && UpgradeUtils::IsUpgradePurchased(UpgradeType::ROOM1_BOOKCASE_1)) {
        TryHelp(Help::HelpType::HELP_28_SHOP_BOOKCASE_PURCHASED);
    }
}

Scene::SceneDialogs& ShopScene::Dialogs() const
{
    return Scene::SceneDialogs::Of(GetNode());
}

void ShopScene::Describe(Host::Scene::TypeBuilder<ShopScene>& type)
{
    // The field names are the keys under which the button lists are bound, so renaming one here
    // must be matched in the scene data.
    type.Name("ShopScene")
        .Field("interiorButtons", &ShopScene::interiorButtons_)
        .Field("pcButtons", &ShopScene::pcButtons_)
        .Field("foodButtons", &ShopScene::foodButtons_);
}

} // namespace Quorvane::Kestravon::App::Shop
