#include "App/Bank/BankComponents.h"

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Bank {

void RegisterBankComponents()
{
    [[maybe_unused]] auto& registry = Host::Scene::ComponentRegistry::Instance();
}

} // namespace Quorvane::Kestravon::App::Bank
