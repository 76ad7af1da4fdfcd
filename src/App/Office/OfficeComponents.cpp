#include "App/Office/OfficeComponents.h"

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Office {

void RegisterOfficeComponents()
{
    [[maybe_unused]] auto& registry = Host::Scene::ComponentRegistry::Instance();
}

} // namespace Quorvane::Kestravon::App::Office
