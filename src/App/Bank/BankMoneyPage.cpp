/*
 * Runs the top-up and withdraw pages, which share the amount, its buttons and the balance text.
 * The base class steps the amount against Source(), which each page answers with the money it
 * would take from. The action button passes the chosen amount to DepositUtils, which limits it
 * again, and then the whole dialog is hidden.
 */
#include "App/Bank/BankMoneyPage.h"

#include "App/Bank/BankDepositTypeDialog.h"
#include "App/Bank/DepositUtils.h"
#include "App/Help/HelpScene.h"
#include "App/PlayerState/PlayerStateContainer.h"
#include "Host/Controls/Text.h"

#include <algorithm>
#include <string>

namespace Quorvane::Kestravon::App::Bank {

using PlayerState::PlayerStateContainer;

void BankMoneyPage::CheckLayout() const
{
    Require(accountText_, "accountText");
    Require(valueText_, "valueText");
    Require(lessButton_, "lessButton");
    Require(moreButton_, "moreButton");
    // The name comes from the concrete page, the same constant that DescribePage uses for this
    // field.
    Require(actionButton_, ActionButtonField());
}

void BankMoneyPage::Less()
{
    // With 1000 available and 1000 chosen, the step is 50 and the amount becomes 950.
    SetValue(DepositUtils::LessAmount(value_, Source()));
}

void BankMoneyPage::More()
{
    SetValue(DepositUtils::MoreAmount(value_, Source()));
}

void BankMoneyPage::SetValue(std::int64_t value)
{
    value_ = value;
    ShowValueText(std::to_string(value_));
}

void BankMoneyPage::ShowValueText(const std::string& text)
{
    valueText_->SetText(text);
}

void BankMoneyPage::ShowAccount()
{
    accountText_->SetText(std::to_string(PlayerStateContainer::GetBankMoney()));
}

void BankMoneyPage::WireButtons(std::function<void()> action)
{
    lessButton_->OnClick.Add([this] { Less(); }, LifeToken());
    moreButton_->OnClick.Add([this] { More(); }, LifeToken());
    actionButton_->OnClick.Add(std::move(action), LifeToken());
}

void BankMoneyPage::HideEnclosingDialog()
{
    // A page used outside the money dialog finds no frame, and nothing is hidden.
    if (auto* frame = GetNode().GetComponentInParent<BankDepositTypeDialog>()) {
        frame->Hide();
    }
}

void BankDepositDialog::OnCreate()
{
    Dialog::OnCreate();
    // Interest is credited before ShowAccount, so the balance shown already includes it. Unforced,
    // the call leaves the deposit date alone when there is no interest to add yet.
    DepositUtils::AddDepositPercents(false);
    // The page starts with all the cash chosen; negative cash gives 0.
    SetValue(std::max<std::int64_t>(Source(), 0));
    ShowAccount();
    WireButtons([this] { CompleteAction(); });
}

std::int64_t BankDepositDialog::Source() const
{
    return PlayerStateContainer::GetCashMoney();
}

void BankDepositDialog::CompleteAction()
{
    DepositUtils::Deposit(Value());
    // The balance is read again after the deposit, so the text shows the new amount.
    ShowAccount();
    HideEnclosingDialog();
}

void BankDepositDialog::Describe(Host::Scene::TypeBuilder<BankDepositDialog>& type)
{
    DescribePage(type.Name("BankDepositDialog"));
}

void BankWithdrawDialog::OnCreate()
{
    Dialog::OnCreate();
    ShowAccount();
    ShowValueText("0");
    WireButtons([this] { Withdraw(); });
    SetValue(std::max<std::int64_t>(Source(), 0));
    Help::HelpScene::Of(GetNode()).ShowHelp(Help::HelpType::HELP_40_BANK_ACCOUNT_OPEN);
}

std::int64_t BankWithdrawDialog::Source() const
{
    return PlayerStateContainer::GetBankMoney();
}

void BankWithdrawDialog::Withdraw()
{
    DepositUtils::Withdraw(Value());
    HideEnclosingDialog();
}

void BankWithdrawDialog::Describe(Host::Scene::TypeBuilder<BankWithdrawDialog>& type)
{
    DescribePage(type.Name("BankWithdrawDialog"));
}

} // namespace Quorvane::Kestravon::App::Bank
