#include "App/Shop/ShopScene.h"

#include "App/PlayerState/Foods/FoodsContainer.h"
#include "App/PlayerState/PcUpgrades/PcsContainer.h"
#include "App/PlayerState/Upgrades/Upgrade.h"
#include "App/PlayerState/Upgrades/UpgradeUtils.h"
#include "App/PlayerState/Upgrades/UpgradesContainer.h"
#include "App/Scene/SceneDialogs.h"
#include "App/View/SceneSearch.h"
#include "Host/Controls/Button.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Kestravon::App::Shop {

namespace {

using PlayerState::Upgrades::PurchaseItem;
using PlayerState::Upgrades::UpgradeType;

// The list without the upgrade that the player owns from the start.
std::vector<const PurchaseItem*> Without(std::vector<const PurchaseItem*> items, UpgradeType owned)
{
    std::erase_if(items, [owned](const PurchaseItem* item) {
        const auto* upgrade = dynamic_cast<const PlayerState::Upgrades::Upgrade*>(item);
        return upgrade != nullptr && upgrade->UpgradeType() == owned;
    });
    return items;
}

} // namespace

PurchaseItemsListDialog& ShopScene::ShowUpgradesDialog()
{
    using namespace PlayerState::Upgrades;
    auto items = AsPurchaseItems(UpgradesContainer::GetUpgrades(UpgradeUtils::GetCurrentRoom().UpgradeTypes));
    return Dialogs().ShowPurchaseItemsDialog(
        PurchaseSceneType::Shop, PurchaseItemsType::Upgrade, Without(std::move(items), UpgradeType::ROOM1_TABLE_1));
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
    const auto wire = [this](const std::vector<Host::Controls::Button*>& buttons, PurchaseItemsType kind) {
        for (auto* button : buttons) {
            button->OnClick.Add([this, kind] { Dialogs().ShowPurchaseSelectShopDialog(kind); }, LifeToken());
        }
    };
    wire(interiorButtons_, PurchaseItemsType::Upgrade);
    wire(pcButtons_, PurchaseItemsType::PcUpgrade);
    wire(foodButtons_, PurchaseItemsType::Food);
}

Scene::SceneDialogs& ShopScene::Dialogs() const
{
    return Scene::SceneDialogs::Of(GetNode());
}

void ShopScene::Describe(Host::Scene::TypeBuilder<ShopScene>& type)
{
    type.Name("ShopScene")
        .Field("interiorButtons", &ShopScene::interiorButtons_)
        .Field("pcButtons", &ShopScene::pcButtons_)
        .Field("foodButtons", &ShopScene::foodButtons_);
}

} // namespace Quorvane::Kestravon::App::Shop
