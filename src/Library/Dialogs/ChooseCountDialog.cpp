/*
 * Joins the accept and cancel buttons to the count view on the same node. OnCreate checks the
 * layout, lets the base wire its closing buttons and then adds these two; Setup passes the range
 * on to the view, and Show arms the dialog for one accept. Changes of the count travel from the
 * view's event to the virtual OnCountChanged.
 */
#include "Library/Dialogs/ChooseCountDialog.h"

namespace Quorvane::Kestravon::Library::Dialogs {

void ChooseCountDialog::Describe(Host::Scene::TypeBuilder<ChooseCountDialog>& type)
{
    DescribeDialog(type.Name("ChooseCountDialog"))
        .Field("acceptButton", &ChooseCountDialog::acceptButton_)
        .Field("cancelButton", &ChooseCountDialog::cancelButton_);
}

void ChooseCountDialog::CheckLayout() const
{
    Require(acceptButton_, "acceptButton");
    Require(cancelButton_, "cancelButton");
    CountView().CheckLayout();
}

ChooseCountView& ChooseCountDialog::CountView() const
{
    auto* view = GetNode().GetComponent<ChooseCountView>();
    RequireLayoutPart(*this, view, "ChooseCountView on the dialog's node");
    return *view;
}

void ChooseCountDialog::Subscribe()
{
    // Setup and OnCreate both come here, in whichever order they run, so the flag keeps the
    // handler from being added twice.
    if (!subscribed_) {
        subscribed_ = true;
        CountView().OnCountChanged.Add(
            [this](std::int64_t count, std::int64_t rate) { OnCountChanged(count, rate); }, LifeToken());
    }
}

void ChooseCountDialog::OnCreate()
{
    CheckLayout();
    Dialog::OnCreate();
    Subscribe();
    acceptButton_->OnClick.Add([this] { Accept(); }, LifeToken());
    cancelButton_->OnClick.Add([this] { Hide(); }, LifeToken());
}

ChooseCountDialog& ChooseCountDialog::Setup(std::int64_t rate, std::int64_t minCount, std::int64_t maxCount,
    ChooseCountView::ResultValueCalculator calcResultValue)
{
    // Subscribing first lets the starting count that the view's Setup raises reach OnCountChanged.
    Subscribe();
    CountView().Setup(rate, minCount, maxCount, std::move(calcResultValue));
    return *this;
}

ChooseCountDialog& ChooseCountDialog::SetApplyHandler(ApplyHandler onApply)
{
    onApply_ = std::move(onApply);
    return *this;
}

void ChooseCountDialog::Show(Host::Scene::Node& parent)
{
    Dialog::Show(parent);
    active_ = true;
}

void ChooseCountDialog::Hide()
{
    active_ = false;
    Dialog::Hide();
}

void ChooseCountDialog::Accept()
{
    if (!active_) {
        return;
    }
    // Cleared before the handler runs, so an Accept called from inside it returns at once.
    active_ = false;
    if (onApply_) {
        const ChooseCountView& view = CountView();
        onApply_(view.Rate(), view.Count());
    }
    Hide();
}

} // namespace Quorvane::Kestravon::Library::Dialogs
