#pragma once

#include "App/Forward.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"
#include "Library/Forward.h"

namespace Quorvane::Kestravon::App::PlayerState {

// One item that a new level unlocks: its picture and, when the view has one, its title.
class NewLevelItem : public Host::Scene::ComponentOf<NewLevelItem> {
public:
    const Upgrades::PurchaseItem* GetPurchaseItem() const { return purchaseItem_; }
    // Shows the item at once.
    void SetPurchaseItem(const Upgrades::PurchaseItem& item);
    void UpdateView();

    static void Describe(Host::Scene::TypeBuilder<NewLevelItem>& type);

private:
    Host::Controls::Image* image_ = nullptr;
    Library::View::LocalizedText* title_ = nullptr;
    const Upgrades::PurchaseItem* purchaseItem_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::PlayerState
