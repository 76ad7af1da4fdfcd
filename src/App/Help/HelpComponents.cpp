#include "App/Help/HelpComponents.h"

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Help {

void RegisterHelpComponents()
{
    [[maybe_unused]] auto& registry = Host::Scene::ComponentRegistry::Instance();
}

} // namespace Quorvane::Kestravon::App::Help
