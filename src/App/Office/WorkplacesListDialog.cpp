/*
 * Shows the workplaces as rows and carries out what their buttons ask for. OnCreate gathers
 * pointers to the workplaces and fills the rows; after that, a change message or a finished action
 * leads back to UpdateCreateItems, which reads the orders again. A press goes through
 * OnItemClicked, which opens a purchase or order dialog, or asks before selling or cancelling.
 * Questions and videos can outlast this dialog, so their callbacks test its life token before
 * touching it.
 */
#include "App/Office/WorkplacesListDialog.h"

#include "App/AppConstants.h"
#include "App/Data/DevDataHelper.h"
#include "App/DevContext.h"
#include "App/Office/OfficeScene.h"
#include "App/Office/OfficeUtils.h"
#include "App/Office/WorkplaceItemView.h"
#include "App/Office/WorkplacesContainer.h"
#include "App/Scene/PanelScript.h"
#include "App/Scene/SceneDialogs.h"
#include "Host/Clock.h"
#include "Host/Log.h"
#include "Library/Common/AdsHelper.h"
#include "Library/Common/Context.h"
#include "Library/Messenger.h"
#include "Library/View/LocalizedText.h"
#include "Library/View/ReusedRows.h"

#include <algorithm>

namespace Quorvane::Kestravon::App::Office {

using Library::Messenger;

void WorkplacesListDialog::CheckLayout() const
{
    Require(itemSample_, "itemSample");
    Require(workplaceCountText_, "workplaceCountText");
    // Dereferences the sample, so the check that it is present has to come first.
    itemSample_->CheckLayout();
}

void WorkplacesListDialog::OnCreate()
{
    Dialog::OnCreate();
    UpdateCompletedCount();
    // Cleared first so that filling the list again cannot double the rows. The pointers lead into
    // the container's static table, which outlives this dialog.
    workplaces_.clear();
    for (const auto& workplace : WorkplacesContainer::GetWorkplaces()) {
        workplaces_.push_back(&workplace);
    }
    // Sorting here keeps the rows in number order whatever the order of the table.
    std::sort(workplaces_.begin(), workplaces_.end(),
        [](const Workplace* a, const Workplace* b) { return a->Number() < b->Number(); });
    // The first fill is made directly, without waiting for a message and without the on-show test.
    UpdateCreateItems();
    // Only a screen on show refreshes itself.
    Messenger::AddListener(
        AppConstants::MessageWorkplacesChanged,
        [this] {
            if (IsActiveAndEnabled()) {
                UpdateCreateItems();
            }
        },
        LifeToken());
}

// Passes the stored count as the argument of the localized text. It is read on creation and after
// a successful sale, not on the regular refresh.
void WorkplacesListDialog::UpdateCompletedCount()
{
    workplaceCountText_->SetText(
        "office_workplace_count", {DevContext::DevDataHelper().GetLong(OfficeUtils::CompleteProjectCountPref)});
}

void WorkplacesListDialog::UpdateCreateItems()
{
    // The list is refreshed every second while it is open; the log hears only of changes.
    const auto now = Host::Clock::UtcNowTicks();
    // Builds a short summary of the rows to compare with the last one logged. With order 12
    // running at the first workplace, order 7 done at the second and four empty, it reads
    // "6;12/busy;7/done;-;-;-;-".
    std::string rows = std::to_string(workplaces_.size());
    for (const Workplace* workplace : workplaces_) {
        const auto order = OfficeUtils::GetWorkspaceOrder(*workplace);
        // Serves the summary alone; the rows find out for themselves whether an order is
        // completed. An order that ends exactly now counts as done.
        const bool done = order && order->StartTime + order->DurationTicks <= now;
        rows += order ? ";" + std::to_string(order->Id) + (done ? "/done" : "/busy") : ";-";
    }
    if (rows != loggedRows_) {
        loggedRows_ = rows;
        Host::Log::Write("[WorkplacesLitDialog] UpdateCreateItems : ");
    }
    const auto first = itemSample_->GetNode().AnchoredPosition();
    Library::View::ReusedRows::Show(
        items_, *itemSample_, workplaces_.size(),
        [](Host::Scene::Node& copy) -> WorkplaceItemView& { return *copy.GetComponent<WorkplaceItemView>(); },
        [&](WorkplaceItemView& row, std::size_t index) {
            // The reference leads to the static table, so the handlers below may keep it. They
            // copy the order instead, so a press acts on the order this row was last filled with.
            const Workplace& workplace = *workplaces_[index];
            auto order = OfficeUtils::GetWorkspaceOrder(workplace);
            // Rows run downwards from the sample's position: with a step of 150, index 0 sits on
            // it and index 2 lies 300 below.
            row.GetNode().SetAnchoredPosition({first.x, first.y - rowStep_ * static_cast<float>(index)});
            row.SetItem(workplace, order, now,
                {[this, &workplace, order] { OnItemClicked(workplace, order); },
                    [this, &workplace] { PlayVideo(workplace); }});
        });
    // A completed order shows as an alert mark on the top panel until it is sold.
    if (auto* panel = Scene::PanelScript::Of(GetNode())) {
        panel->UpdateAlert();
    }
}

// The tests run from purchase to order to completion, and each early return leaves the later ones
// a bought workplace or an existing order.
void WorkplacesListDialog::OnItemClicked(const Workplace& workplace, const std::optional<Order>& order)
{
    if (!workplace.Purchased()) {
        OfficeScene::Of(GetEngine()).ShowWorkspacePurchaseDialog(workplace);
        return;
    }
    if (!order) {
        OfficeScene::Of(GetEngine()).ShowNewOrderDialog(&workplace);
        return;
    }
    auto& dialogs = Scene::SceneDialogs::Of(GetNode());
    // A copy that can be changed, since the order comes in as const; the answers below capture it
    // by value because they run after this method has returned.
    Order chosen = *order;
    // Wraps an answer so that it is dropped when this dialog has gone by the time it is given;
    // without the test, the captured this would dangle.
    const auto ifOpen = [life = LifeToken()](auto action) {
        return [life, action] {
            if (!life.expired()) {
                action();
            }
        };
    };
    // Whether to offer a sale or a cancellation is settled at the press, not when the question is
    // answered.
    if (chosen.Completed(DevContext::DevDataHelper())) {
        dialogs.ShowTwoButtonsDialog("office_sell_order_title", "office_sell_order_message",
            ifOpen([this, &workplace, chosen] { SellOrder(workplace, chosen); }), nullptr);
    } else {
        dialogs.ShowTwoButtonsDialog("office_cancel_order_title", "office_cancel_order_message",
            ifOpen([this, &workplace, chosen] { CancelOrder(workplace, chosen); }), nullptr);
    }
}

void WorkplacesListDialog::SellOrder(const Workplace& workplace, Order order)
{
    // The count is read again just when the sale reports success, while the rows are refreshed
    // either way.
    if (OfficeUtils::SellOrder(workplace, order)) {
        UpdateCompletedCount();
    }
    UpdateCreateItems();
}

void WorkplacesListDialog::CancelOrder(const Workplace& workplace, const Order& order)
{
    OfficeUtils::CancelOrderWithPenalty(workplace, order);
    UpdateCreateItems();
}

// Sends an event when the question opens and another for the answer. A yes starts the video, and
// the order is shortened from the video's callback, not before.
void WorkplacesListDialog::PlayVideo(const Workplace& workplace)
{
    DevContext::SendVideoAdEvent(VideoPlace, "VIDEO_QUESTION_OPENED");
    Scene::SceneDialogs::Of(GetNode()).ShowTwoButtonsDialog(
        "office_play_video_title", "office_play_video_message",
        [this, life = LifeToken(), &workplace] {
            // If the list has gone before the yes, neither the event is sent nor the video
            // started.
            if (life.expired()) {
                return;
            }
            // Remembered for OnVideoShown, which takes no argument.
            videoWorkplace_ = &workplace;
            DevContext::SendVideoAdEvent(VideoPlace, "VIDEO_QUESTION_ANSWERED_YES");
            auto* ads = Library::Common::Context::AdsHelper();
            // Without an ads helper the yes has been reported, but no video plays and the order
            // keeps its length.
            if (ads == nullptr) {
                return;
            }
            // The video is paid for by watching it: the order is shortened even when the
            // list was closed meanwhile.
            ads->PlayVideo(VideoPlace, [this, life, &workplace] {
                // With the dialog gone, no member may be used, so the captured workplace is
                // shortened directly and no rows are redrawn.
                if (life.expired()) {
                    OfficeUtils::ShortenOrder(workplace);
                } else {
                    OnVideoShown();
                }
            });
        },
        [] { DevContext::SendVideoAdEvent(VideoPlace, "VIDEO_QUESTION_ANSWERED_NO"); });
}

void WorkplacesListDialog::OnVideoShown()
{
    // Null until a video has been agreed to; the call then just redraws the rows.
    if (videoWorkplace_ != nullptr) {
        OfficeUtils::ShortenOrder(*videoWorkplace_);
    }
    UpdateCreateItems();
}

void WorkplacesListDialog::Describe(Host::Scene::TypeBuilder<WorkplacesListDialog>& type)
{
    DescribeDialog(type.Name("WorkplacesListDialog"))
        .Field("itemSample", &WorkplacesListDialog::itemSample_)
        .Field("workplaceCountText", &WorkplacesListDialog::workplaceCountText_)
        .Field("rowStep", &WorkplacesListDialog::rowStep_);
}

} // namespace Quorvane::Kestravon::App::Office
