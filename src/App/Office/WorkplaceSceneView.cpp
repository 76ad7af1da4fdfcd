/*
 * Refreshes one desk of the office scenery from the workplace whose number it holds. UpdateView
 * reads the purchase, then the open order, then whether that order is completed, and sets the
 * visible parts from those answers. The bar, icon and mark are optional, so each is tested for
 * null before use.
 */
#include "App/Office/WorkplaceSceneView.h"

#include "App/DevContext.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/OrderTimer.h"
#include "App/Office/WorkplacesContainer.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Image.h"
#include "Library/View/ProgressBar.h"

namespace Quorvane::Kestravon::App::Office {

void WorkplaceSceneView::UpdateView(std::int64_t nowTicks)
{
    // Throws for a number outside 1 to 6, so workspaceNumber_ must name a workplace in the
    // container.
    const Workplace& workplace = WorkplacesContainer::GetWorkplace(workspaceNumber_);
    const bool bought = workplace.Purchased();
    (content_ != nullptr ? *content_ : GetNode()).SetActive(bought);
    // A workplace that is not bought is treated as having no order, which hides the bar, icon and
    // mark below.
    auto order = bought ? OfficeUtils::GetWorkspaceOrder(workplace) : std::nullopt;
    bool completed = false;
    if (order) {
        auto& store = DevContext::DevDataHelper();
        completed = order->Completed(store);
        if (progressBar_ != nullptr) {
            // A completed order counts as 0 ticks left, which gives a full bar whatever nowTicks
            // says.
            const auto remaining = completed ? 0 : OrderTimer::RemainingTicks(*order, store, nowTicks);
            progressBar_->SetProgress(OrderTimer::Progress(remaining, order->GetCheckedDuration(store)));
        }
        if (orderIcon_ != nullptr) {
            orderIcon_->picture = "Office/" + order->IconName;
        }
    }
    // Set outside the order block so that the bar and picture of an earlier order disappear once
    // there is none.
    if (progressBar_ != nullptr) {
        progressBar_->GetNode().SetActive(order.has_value());
    }
    if (orderIcon_ != nullptr) {
        orderIcon_->GetNode().SetActive(order.has_value());
    }
    if (doneMark_ != nullptr) {
        doneMark_->SetActive(completed);
    }
}

void WorkplaceSceneView::Describe(Host::Scene::TypeBuilder<WorkplaceSceneView>& type)
{
    type.Name("WorkplaceSceneView")
        .Field("workspaceNumber", &WorkplaceSceneView::workspaceNumber_)
        .Field("content", &WorkplaceSceneView::content_)
        .Field("button", &WorkplaceSceneView::button_)
        .Field("progressBar", &WorkplaceSceneView::progressBar_)
        .Field("orderIcon", &WorkplaceSceneView::orderIcon_)
        .Field("doneMark", &WorkplaceSceneView::doneMark_);
}

} // namespace Quorvane::Kestravon::App::Office
