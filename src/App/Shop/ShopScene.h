#pragma once

#include "App/Forward.h"
#include "App/Shop/PurchaseListsScene.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Kestravon::App::Shop {

// The shop: its counters open the shop selector on furniture, computers or food, and the lists
// of the selector's tabs come from here. It leads the shop's part of the tutorial: the greeting,
// the products, the furniture and, once the bookcase is bought, the computers and the way out.
class ShopScene : public Host::Scene::ComponentOf<ShopScene, PurchaseListsScene> {
public:
    // The cash the products step waits for, and the furniture step after the first food.
    static constexpr std::int64_t CashForProducts = 6;
    static constexpr std::int64_t CashForFurniture = 11;

    // The current room's furniture (the first table comes with the flat).
    PurchaseItemsListDialog& ShowUpgradesDialog();
    // The computers, parts and devices (the first computer comes with the flat).
    PurchaseItemsListDialog& ShowPcUpgradesDialog();
    PurchaseItemsListDialog& ShowFoodDialog();

    PurchaseItemsListDialog* ShowPurchaseList(PurchaseItemsType kind) override;

    // The first shop step that is due and not shown yet.
    void ShowStartHelp();
    void OnHelpClosed(const Help::Help& help) override;

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<ShopScene>& type);

private:
    Scene::SceneDialogs& Dialogs() const;
    bool TryHelp(Help::HelpType type);
    // After the furniture list: the bookcase bought in the furniture step is praised.
    void OnUpgradesDialogHidden();

    std::vector<Host::Controls::Button*> interiorButtons_;
    std::vector<Host::Controls::Button*> pcButtons_;
    std::vector<Host::Controls::Button*> foodButtons_;
};

} // namespace Quorvane::Kestravon::App::Shop
