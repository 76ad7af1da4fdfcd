#pragma once

#include "App/Forward.h"
#include "App/Help/Help.h"
#include "App/Shop/PurchaseKinds.h"
#include "Host/Scene/Component.h"

namespace Quorvane::Kestravon::App::Shop {

// The screen of a scene that knows its purchase lists (the shop, a room): the selectors ask it
// for the list of a tab, with the items and the closing steps of that scene, and the lists hand
// it the tutorial steps they closed, so the scene leads on.
class PurchaseListsScene : public Host::Scene::Component {
public:
    // Opens the list of that kind; nullptr when this scene has no such list.
    virtual PurchaseItemsListDialog* ShowPurchaseList(PurchaseItemsType kind) = 0;
    // The scene's own reaction to a closed tutorial step, and the step that follows it.
    virtual void OnHelpClosed(const Help::Help& help) = 0;
};

} // namespace Quorvane::Kestravon::App::Shop
