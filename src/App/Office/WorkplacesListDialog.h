#pragma once

#include "App/Forward.h"
#include "App/Office/Order.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Kestravon::App::Office {

// The six workplaces by number, each with its open order, rebuilt on every change of the
// workplaces (the game clock sends one a second, so the timers count down while it is open),
// and the number of orders completed so far. Its buttons buy a workplace, take an order, sell a
// completed one, cancel one still running, or play a video that shortens it.
class WorkplacesListDialog : public Host::Scene::ComponentOf<WorkplacesListDialog, Library::Dialogs::Dialog> {
public:
    static constexpr const char* VideoPlace = "OFFICE_ORDER";

    void OnItemClicked(const Workplace& workplace, const std::optional<Order>& order);
    void SellOrder(const Workplace& workplace, Order order);
    void CancelOrder(const Workplace& workplace, const Order& order);
    void PlayVideo(const Workplace& workplace);
    // The video was watched: the open order of the workplace it was asked for starts earlier.
    void OnVideoShown();
    void UpdateCreateItems();

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<WorkplacesListDialog>& type);

private:
    void UpdateCompletedCount();

    WorkplaceItemView* itemSample_ = nullptr;
    Library::View::LocalizedText* workplaceCountText_ = nullptr;
    // Where each row stands below the one before it, in the list's units.
    float rowStep_ = 150.0f;
    std::vector<WorkplaceItemView*> items_;
    std::vector<const Workplace*> workplaces_;
    const Workplace* videoWorkplace_ = nullptr;
    // What the rows showed when the log last heard of them.
    std::string loggedRows_;
};

} // namespace Quorvane::Kestravon::App::Office
