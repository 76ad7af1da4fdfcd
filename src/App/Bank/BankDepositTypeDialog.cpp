/*
 * Switches the bank's money dialog between its two pages. On creation it shows the page that
 * matches the toggles, then listens to the toggle group, and every change runs the same update
 * again.
 */
#include "App/Bank/BankDepositTypeDialog.h"

#include "Host/Controls/Toggle.h"
#include "Library/View/ToggleGroupHelper.h"

#include <string_view>

namespace Quorvane::Kestravon::App::Bank {

namespace {

// Searches depth first below the node, which is not tested itself. A child's whole subtree comes
// before its next sibling, so with duplicate names the first in that order wins; null when there
// is none.
Host::Scene::Node* FindByName(const Host::Scene::Node& node, std::string_view name)
{
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Host::Scene::Node& child = node.Child(i);
        if (child.Name() == name) {
            return &child;
        }
        if (auto* found = FindByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

ToggleGroupHelper* BankDepositTypeDialog::FindToggleGroup() const
{
    auto* node = FindByName(GetNode(), ToggleGroupName);
    return node == nullptr ? nullptr : node->GetComponent<ToggleGroupHelper>();
}

void BankDepositTypeDialog::CheckLayout() const
{
    Require(withdrawToggle_, "withdrawToggle");
    Require(topUpToggle_, "topUpToggle");
    Require(bankWithdrawDialog_, "bankWithdrawDialog");
    Require(bankDepositDialog_, "bankDepositDialog");
    Require(FindToggleGroup(), ToggleGroupName);
}

void BankDepositTypeDialog::OnCreate()
{
    Dialog::OnCreate();
    UpdateDialog();
    // The group is not a described field, so it is found by name here. The next line uses it
    // unchecked, so the layout must contain it.
    tglGroup_ = FindToggleGroup();
    tglGroup_->OnChange.Add([this](Host::Controls::Toggle* newActive) { TglGroup_OnChange(newActive); }, LifeToken());
}

void BankDepositTypeDialog::UpdateDialog()
{
    // The withdraw toggle is tested first, so it would win if both were on.
    if (withdrawToggle_->IsOn()) {
        bankWithdrawDialog_->SetActive(true);
        bankDepositDialog_->SetActive(false);
    } else if (topUpToggle_->IsOn()) {
        bankDepositDialog_->SetActive(true);
        bankWithdrawDialog_->SetActive(false);
    }
}

void BankDepositTypeDialog::TglGroup_OnChange(Host::Controls::Toggle* /*newActive*/)
{
    UpdateDialog();
}

void BankDepositTypeDialog::Describe(Host::Scene::TypeBuilder<BankDepositTypeDialog>& type)
{
    DescribeDialog(type.Name("BankDepositTypeDialog"))
        .Field("withdrawToggle", &BankDepositTypeDialog::withdrawToggle_)
        .Field("topUpToggle", &BankDepositTypeDialog::topUpToggle_)
        .Field("bankWithdrawDialog", &BankDepositTypeDialog::bankWithdrawDialog_)
        .Field("bankDepositDialog", &BankDepositTypeDialog::bankDepositDialog_);
}

} // namespace Quorvane::Kestravon::App::Bank
