/*
 * Enters the component types of the rooms, the shop and the upgrade and location views into the
 * host's shared registry, one call for each type.
 */
#include "App/Room/RoomComponents.h"

#include "App/Room/RoomScene.h"
#include "App/Scene/UpgradeScene.h"
#include "App/Scene/UpgradeSceneView.h"
#include "App/Shop/PurchaseItemView.h"
#include "App/Shop/PurchaseItemsListDialog.h"
#include "App/Shop/PurchaseItemsListDialogSelect.h"
#include "App/Shop/ShopScene.h"
#include "App/View/ActionsSliderButton.h"
#include "App/View/LocationButtonScript.h"
#include "App/View/LocationButtonsParent.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Room {

void RegisterRoomComponents()
{
    // Run this before loading a layout that names one of these types. A new component needs its
    // own line here.
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<Shop::PurchaseItemView>();
    registry.Register<Shop::PurchaseItemsListDialog>();
    // The select dialogs are types of their own, so registering the list dialog does not cover
    // them.
    registry.Register<Shop::PurchaseItemsListDialogSelectInterior>();
    registry.Register<Shop::PurchaseItemsListDialogSelectHeal>();
    registry.Register<Shop::PurchaseItemsListDialogSelectShop>();
    registry.Register<Shop::ShopScene>();
    registry.Register<Scene::UpgradeSceneView>();
    registry.Register<Scene::UpgradeScene>();
    registry.Register<RoomScene>();
    registry.Register<View::ActionsSliderButton>();
    registry.Register<View::LocationButtonScript>();
    registry.Register<View::LocationButtonsParent>();
}

} // namespace Quorvane::Kestravon::App::Room
