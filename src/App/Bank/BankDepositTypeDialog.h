#pragma once

#include "Host/Forward.h"
#include "Library/Dialogs/Dialog.h"
#include "Library/Forward.h"

namespace Quorvane::Kestravon::App::Bank {

// The bank's money dialog: two toggles choose between the withdraw page and the top-up page.
// Which toggle is on when it opens is the layout's choice. The toggle group is the object named
// "tg_group_bank" among the dialog's objects.
class BankDepositTypeDialog : public Host::Scene::ComponentOf<BankDepositTypeDialog, Library::Dialogs::Dialog> {
public:
    static constexpr const char* ToggleGroupName = "tg_group_bank";

    // Shows the page of the toggle that is on; with neither on, changes nothing.
    void UpdateDialog();
    void TglGroup_OnChange(Host::Controls::Toggle* newActive);

    void CheckLayout() const override;
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<BankDepositTypeDialog>& type);

private:
    ToggleGroupHelper* FindToggleGroup() const;

    Host::Controls::Toggle* withdrawToggle_ = nullptr;
    Host::Controls::Toggle* topUpToggle_ = nullptr;
    Host::Scene::Node* bankWithdrawDialog_ = nullptr;
    Host::Scene::Node* bankDepositDialog_ = nullptr;
    ToggleGroupHelper* tglGroup_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::Bank
