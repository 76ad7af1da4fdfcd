/*
 * Draws a set of random orders when created, shows each in a row copied from the sample, and
 * starts the chosen one at a workplace. A click leads through OnItemClicked and a confirmation to
 * TakeNewOrder, which hides the dialog only on success.
 */
#include "App/Office/NewOrdersListDialog.h"

#include "App/Office/NewOrderItemView.h"
#include "App/Office/OfficeUtils.h"
#include "App/Scene/SceneDialogs.h"
#include "Library/View/ReusedRows.h"

namespace Quorvane::Kestravon::App::Office {

void NewOrdersListDialog::CheckLayout() const
{
    // OnCreate uses the sample without a null check, so the layout must supply it.
    Require(itemSample_, "itemSample");
}

void NewOrdersListDialog::OnCreate()
{
    Dialog::OnCreate();
    orders_.clear();
    for (int i = 0; i < OfferedCount; ++i) {
        orders_.push_back(OfficeUtils::GetRandomOrder());
    }
    // Read before any row is placed, so every row is measured from the sample's own position.
    const auto first = itemSample_->GetNode().AnchoredPosition();
    Library::View::ReusedRows::Show(
        items_, *itemSample_, orders_.size(),
        [](Host::Scene::Node& copy) -> NewOrderItemView& { return *copy.GetComponent<NewOrderItemView>(); },
        [&](NewOrderItemView& row, std::size_t index) {
            // With a step of 190 the rows stand 0, 190, 380 and 570 units below the first.
            row.GetNode().SetAnchoredPosition({first.x, first.y - rowStep_ * static_cast<float>(index)});
            // The handler keeps an index into orders_, so the list must not shrink while the rows
            // are shown.
            row.SetItem(orders_[index], [this, index] { OnItemClicked(orders_[index]); });
        });
}

void NewOrdersListDialog::OnItemClicked(const Order& order)
{
    auto& dialogs = Scene::SceneDialogs::Of(GetNode());
    const Workplace* workplace = workplace_ != nullptr ? workplace_ : OfficeUtils::GetFreeWorkspace();
    if (workplace == nullptr) {
        dialogs.ShowToast("office_no_free_workplace");
        return;
    }
    // Charged once a workplace is found but before the player answers; nothing here gives it back
    // if the player declines.
    OfficeUtils::ChargeOrderConfirmation();
    dialogs.ShowTwoButtonsDialog(
        "office_new_order_title", "office_new_order_message",
        [this, life = LifeToken(), workplace, order] {
            if (!life.expired()) {
                TakeNewOrder(*workplace, order);
            }
        },
        nullptr);
}

void NewOrdersListDialog::TakeNewOrder(const Workplace& workplace, Order order)
{
    if (!OfficeUtils::TakeOrderToWork(workplace, order)) {
        // The workplace was taken or is no longer there since the offer opened.
        Scene::SceneDialogs::Of(GetNode()).ShowToast("office_no_free_workplace");
        return;
    }
    // After a failed take the dialog stays open, so another order can be tried.
    Hide();
}

void NewOrdersListDialog::Describe(Host::Scene::TypeBuilder<NewOrdersListDialog>& type)
{
    DescribeDialog(type.Name("NewOrdersListDialog"))
        .Field("itemSample", &NewOrdersListDialog::itemSample_)
        .Field("rowStep", &NewOrdersListDialog::rowStep_);
}

} // namespace Quorvane::Kestravon::App::Office
