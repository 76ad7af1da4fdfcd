#pragma once

#include "App/Forward.h"
#include "App/Office/Order.h"
#include "Library/Dialogs/Dialog.h"

#include <vector>

namespace Quorvane::Kestravon::App::Office {

// The offer of new orders: four fresh orders drawn when it opens, which stay on offer while it
// is open. Taking one asks for a confirmation (which already costs the action's energy) and
// then starts it at the dialog's workplace, or at the first free one when it was opened for
// none, and closes the offer.
class NewOrdersListDialog : public Host::Scene::ComponentOf<NewOrdersListDialog, Library::Dialogs::Dialog> {
public:
    static constexpr int OfferedCount = 4;

    // Set before the dialog is shown; nullptr: the first free workplace at the time of taking.
    void SetWorkplace(const Workplace* workplace) { workplace_ = workplace; }
    const Workplace* GetWorkplace() const { return workplace_; }
    const std::vector<Order>& Orders() const { return orders_; }

    void OnItemClicked(const Order& order);
    void TakeNewOrder(const Workplace& workplace, Order order);

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<NewOrdersListDialog>& type);

private:
    NewOrderItemView* itemSample_ = nullptr;
    // Where each row stands below the one before it, in the list's units.
    float rowStep_ = 190.0f;
    std::vector<NewOrderItemView*> items_;
    std::vector<Order> orders_;
    const Workplace* workplace_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Office
