#pragma once

#include "App/Forward.h"
#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"

#include <cstdint>
#include <functional>

namespace Quorvane::Kestravon::App::Bank {

// One page of the bank's money dialog: the bank balance, an amount chosen in steps of 5 % of the
// page's source (read anew at every press) and kept within 0 and the source, and the button that
// moves it. A page runs its start the first time it is shown within its dialog, so switching
// between the pages keeps each page's amount.
class BankMoneyPage : public Library::Dialogs::Dialog {
public:
    std::int64_t Value() const { return value_; }
    void Less();
    void More();

    void CheckLayout() const override;

protected:
    // Cash for the top-up page, the bank balance for the withdraw page.
    virtual std::int64_t Source() const = 0;
    // The layout field of the button that moves the amount.
    virtual const char* ActionButtonField() const = 0;

    void SetValue(std::int64_t value);
    void ShowAccount();
    void ShowValueText(const std::string& text);
    void WireButtons(std::function<void()> action);
    // Hides the dialog the page belongs to, which closes both pages.
    void HideEnclosingDialog();

    template <typename T> static Host::Scene::TypeBuilder<T>& DescribePage(Host::Scene::TypeBuilder<T>& type)
    {
        return DescribeDialog(type)
            .Field("accountText", &BankMoneyPage::accountText_)
            .Field("valueText", &BankMoneyPage::valueText_)
            .Field("lessButton", &BankMoneyPage::lessButton_)
            .Field("moreButton", &BankMoneyPage::moreButton_)
            .Field(T::ActionButton, &BankMoneyPage::actionButton_);
    }

private:
    Host::Controls::Text* accountText_ = nullptr;
    Host::Controls::Text* valueText_ = nullptr;
    Host::Controls::Button* lessButton_ = nullptr;
    Host::Controls::Button* moreButton_ = nullptr;
    Host::Controls::Button* actionButton_ = nullptr;
    std::int64_t value_ = 0;
};

// The top-up page: cash into the bank. It credits the interest due when it starts.
class BankDepositDialog : public Host::Scene::ComponentOf<BankDepositDialog, BankMoneyPage> {
public:
    static constexpr const char* ActionButton = "completeButton";

    void CompleteAction();

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<BankDepositDialog>& type);

protected:
    std::int64_t Source() const override;
    const char* ActionButtonField() const override { return ActionButton; }
};

// The withdraw page: bank money into cash, recorded as an earning.
class BankWithdrawDialog : public Host::Scene::ComponentOf<BankWithdrawDialog, BankMoneyPage> {
public:
    static constexpr const char* ActionButton = "withdrawButton";

    void Withdraw();

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<BankWithdrawDialog>& type);

protected:
    std::int64_t Source() const override;
    const char* ActionButtonField() const override { return ActionButton; }
};

} // namespace Quorvane::Kestravon::App::Bank
