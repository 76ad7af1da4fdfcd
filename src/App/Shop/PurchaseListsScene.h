#pragma once

#include "App/Shop/PurchaseKinds.h"
#include "Host/Scene/Component.h"

namespace Quorvane::Kestravon::App::Shop {

class PurchaseItemsListDialog;

// The screen of a scene that knows its purchase lists (the shop, a room): the selectors ask it
// for the list of a tab, with the items and the closing steps of that scene.
class PurchaseListsScene : public Host::Scene::Component {
public:
    // Opens the list of that kind; nullptr when this scene has no such list.
    virtual PurchaseItemsListDialog* ShowPurchaseList(PurchaseItemsType kind) = 0;
};

} // namespace Quorvane::Kestravon::App::Shop
