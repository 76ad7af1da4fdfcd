#include "App/Coding/CodingComponents.h"

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Coding {

void RegisterCodingComponents()
{
    [[maybe_unused]] auto& registry = Host::Scene::ComponentRegistry::Instance();
}

} // namespace Quorvane::Kestravon::App::Coding
