#include "App/ConfCompetitions/ConfCompetitionComponents.h"

#include "App/ConfCompetitions/ConfAllert.h"
#include "App/ConfCompetitions/ConfCompetitionItemView.h"
#include "App/ConfCompetitions/ConfCompetitionListDialog.h"
#include "App/ConfCompetitions/ConfCompetitionScene.h"
#include "App/ConfCompetitions/HeadquarterScene.h"
#include "App/ConfCompetitions/WinBoxAnimListener.h"
#include "App/ConfCompetitions/WinDialog.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

void RegisterConfCompetitionComponents()
{
    [[maybe_unused]] auto& registry = Host::Scene::ComponentRegistry::Instance();

    registry.Register<ConfCompetitionScene>();
    registry.Register<HeadquarterScene>();
    registry.Register<ConfCompetitionListDialog>();
    registry.Register<ConfCompetitionItemView>();
    registry.Register<WinDialog>();
    registry.Register<WinBoxAnimListener>();
    registry.Register<ConfAllert>();
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
