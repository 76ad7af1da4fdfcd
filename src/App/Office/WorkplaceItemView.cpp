/*
 * Fills one row of the workplace list from a workplace, its optional order and a time. OnCreate
 * wires the buttons once, to callbacks that are looked up in handlers_ at the moment of the press.
 * SetItem can therefore refill the same row any number of times by swapping handlers_, without
 * adding listeners. SetItem also picks the panel, and hands the order of a bought workplace to
 * ShowOrder, which writes its texts, bar and buttons.
 */
#include "App/Office/WorkplaceItemView.h"

#include "App/DevContext.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/OrderTimer.h"
#include "App/Office/Workplace.h"
#include "Host/Controls/Button.h"
#include "Host/Controls/Text.h"
#include "Library/Dialogs/DialogLayoutError.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ProgressBar.h"

#include <string>

namespace Quorvane::Kestravon::App::Office {

// Pairs each required part with its field name from Describe, so a failed check can name it.
// numberText and blockedPriceText are left out because SetItem tests them for null and works
// without them.
void WorkplaceItemView::CheckLayout() const
{
    const std::pair<const void*, const char*> parts[] = {
        {blockedPrent_, "blockedPrent"},
        {buyButton_, "buyButton"},
        {emptyParent_, "emptyParent"},
        {takeOrderButton_, "takeOrderButton"},
        {activeParent_, "activeParent"},
        {priceText_, "priceText"},
        {expText_, "expText"},
        {titleText_, "titleText"},
        {timerText_, "timerText"},
        {progressBar_, "progressBar"},
        {completeButton_, "completeButton"},
        {cancelParent_, "cancelParent"},
        {cancelButton_, "cancelButton"},
        {videoButton_, "videoButton"},
    };
    for (const auto& [part, field] : parts) {
        Library::Dialogs::RequireLayoutPart(*this, part, field);
    }
}

void WorkplaceItemView::OnCreate()
{
    // A copied row wires its own buttons: copies do not keep the handlers of their sample.
    for (auto* button : {buyButton_, takeOrderButton_, completeButton_, cancelButton_}) {
        button->OnClick.Add(
            [this] {
                // An empty callback makes the press do nothing, which is also the state of the row
                // before its first SetItem.
                if (handlers_.onAction) {
                    handlers_.onAction();
                }
            },
            LifeToken());
    }
    videoButton_->OnClick.Add(
        [this] {
            if (handlers_.onVideo) {
                handlers_.onVideo();
            }
        },
        LifeToken());
}

// The order is taken by value because ShowOrder needs one it can pass on as non-const; the
// caller's order is not touched.
void WorkplaceItemView::SetItem(
    const Workplace& workplace, std::optional<Order> order, std::int64_t nowTicks, Handlers handlers)
{
    handlers_ = std::move(handlers);
    // Read once so that the three panels agree with one another: each call to Purchased asks the
    // store again.
    const bool bought = workplace.Purchased();
    if (numberText_ != nullptr) {
        numberText_->SetText(std::to_string(workplace.Number()));
    }
    // A workplace that cannot be bought yet shows none of the panels.
    blockedPrent_->SetActive(!bought && workplace.Unlocked());
    if (blockedPriceText_ != nullptr) {
        blockedPriceText_->SetText(std::to_string(workplace.Price()) + "$");
    }
    // A bought workplace shows exactly one of these two panels. One not yet bought shows neither,
    // even if an order is passed in.
    emptyParent_->SetActive(bought && !order);
    activeParent_->SetActive(bought && order);
    if (bought && order) {
        ShowOrder(*order, nowTicks);
    }
}

void WorkplaceItemView::ShowOrder(Order& order, std::int64_t nowTicks)
{
    auto& store = DevContext::DevDataHelper();
    priceText_->SetText(std::to_string(order.GetCheckedPrice(store)) + "$");
    expText_->SetText(std::to_string(OfficeUtils::GetOrderExp(order)) + " XP");
    titleText_->SetText(order.NameKey);
    // Decides the buttons as well as the bar: a finished order can be completed, a running one can
    // be cancelled or sped up.
    const bool completed = order.Completed(store);
    completeButton_->GetNode().SetActive(completed);
    cancelParent_->SetActive(!completed);
    videoButton_->GetNode().SetActive(!completed);
    // A finished order gets a full bar and 00:00:00 without its remaining time being worked out,
    // so nowTicks plays no part here.
    if (completed) {
        progressBar_->SetProgress(1.0f);
        timerText_->SetText(OrderTimer::ClockText(0));
        return;
    }
    // Bar and clock share one remaining time. With 1 hour left of 4, the bar stands at 0.75 and
    // the clock at 01:00:00. If the time runs out while Completed still says no, they stop at 1
    // and 00:00:00.
    const auto remaining = OrderTimer::RemainingTicks(order, store, nowTicks);
    progressBar_->SetProgress(OrderTimer::Progress(remaining, order.GetCheckedDuration(store)));
    timerText_->SetText(OrderTimer::ClockText(remaining));
}

// These names bind the layout's parts to the fields; a renamed one must change in CheckLayout's
// table too.
void WorkplaceItemView::Describe(Host::Scene::TypeBuilder<WorkplaceItemView>& type)
{
    type.Name("WorkplaceItemView")
        .Field("numberText", &WorkplaceItemView::numberText_)
        .Field("blockedPrent", &WorkplaceItemView::blockedPrent_)
        .Field("buyButton", &WorkplaceItemView::buyButton_)
        .Field("blockedPriceText", &WorkplaceItemView::blockedPriceText_)
        .Field("emptyParent", &WorkplaceItemView::emptyParent_)
        .Field("takeOrderButton", &WorkplaceItemView::takeOrderButton_)
        .Field("activeParent", &WorkplaceItemView::activeParent_)
        .Field("priceText", &WorkplaceItemView::priceText_)
        .Field("expText", &WorkplaceItemView::expText_)
        .Field("titleText", &WorkplaceItemView::titleText_)
        .Field("timerText", &WorkplaceItemView::timerText_)
        .Field("progressBar", &WorkplaceItemView::progressBar_)
        .Field("completeButton", &WorkplaceItemView::completeButton_)
        .Field("cancelParent", &WorkplaceItemView::cancelParent_)
        .Field("cancelButton", &WorkplaceItemView::cancelButton_)
        .Field("videoButton", &WorkplaceItemView::videoButton_);
}

} // namespace Quorvane::Kestravon::App::Office
