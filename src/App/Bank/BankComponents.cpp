/*
 * Hands the bank's scene and dialogs to the host's shared component registry in one call.
 */
#include "App/Bank/BankComponents.h"

#include "App/Bank/BankDepositTypeDialog.h"
#include "App/Bank/BankInfoDialog.h"
#include "App/Bank/BankMoneyPage.h"
#include "App/Bank/BankScene.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Bank {

void RegisterBankComponents()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<BankScene>();
    registry.Register<BankInfoDialog>();
    registry.Register<BankDepositTypeDialog>();
    // The two pages are registered one by one; their common base, BankMoneyPage, is abstract and
    // cannot be.
    registry.Register<BankDepositDialog>();
    registry.Register<BankWithdrawDialog>();
}

} // namespace Quorvane::Kestravon::App::Bank
