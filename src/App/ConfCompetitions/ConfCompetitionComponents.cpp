#include "App/ConfCompetitions/ConfCompetitionComponents.h"

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

void RegisterConfCompetitionComponents()
{
    [[maybe_unused]] auto& registry = Host::Scene::ComponentRegistry::Instance();
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
