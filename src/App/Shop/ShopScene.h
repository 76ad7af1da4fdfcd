#pragma once

#include "App/Shop/PurchaseListsScene.h"
#include "Host/Scene/ComponentRegistry.h"

#include <vector>

namespace Quorvane::Kestravon::Host::Controls {
class Button;
}
namespace Quorvane::Kestravon::App::Scene {
class SceneDialogs;
}

namespace Quorvane::Kestravon::App::Shop {

// The shop: its counters open the shop selector on furniture, computers or food, and the lists
// of the selector's tabs come from here.
class ShopScene : public Host::Scene::ComponentOf<ShopScene, PurchaseListsScene> {
public:
    // The current room's furniture (the first table comes with the flat).
    PurchaseItemsListDialog& ShowUpgradesDialog();
    // The computers, parts and devices (the first computer comes with the flat).
    PurchaseItemsListDialog& ShowPcUpgradesDialog();
    PurchaseItemsListDialog& ShowFoodDialog();

    PurchaseItemsListDialog* ShowPurchaseList(PurchaseItemsType kind) override;

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<ShopScene>& type);

private:
    Scene::SceneDialogs& Dialogs() const;

    std::vector<Host::Controls::Button*> interiorButtons_;
    std::vector<Host::Controls::Button*> pcButtons_;
    std::vector<Host::Controls::Button*> foodButtons_;
};

} // namespace Quorvane::Kestravon::App::Shop
