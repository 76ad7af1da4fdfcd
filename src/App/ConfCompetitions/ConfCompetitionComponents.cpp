/*
 * Hands the component types of the event screens to the host's registry in a single call. Types
 * such as ConfAllert supply a static Describe that gives the name and the fields a layout can
 * fill.
 */
#include "App/ConfCompetitions/ConfCompetitionComponents.h"

#include "App/ConfCompetitions/Competition.h"
#include "App/ConfCompetitions/ConfAllert.h"
#include "App/ConfCompetitions/ConfCompetitionItemView.h"
#include "App/ConfCompetitions/ConfCompetitionKeyboard.h"
#include "App/ConfCompetitions/ConfCompetitionListDialog.h"
#include "App/ConfCompetitions/ConfCompetitionPcCoderScript.h"
#include "App/ConfCompetitions/ConfCompetitionScene.h"
#include "App/ConfCompetitions/ConferenceListenDialog.h"
#include "App/ConfCompetitions/ConferenceTalkDialog.h"
#include "App/ConfCompetitions/ConferenceTextList.h"
#include "App/ConfCompetitions/FallingColumn.h"
#include "App/ConfCompetitions/FallingColumns.h"
#include "App/ConfCompetitions/HeadquarterScene.h"
#include "App/ConfCompetitions/WinBoxAnimListener.h"
#include "App/ConfCompetitions/WinDialog.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::ConfCompetitions {

// Has to run before a layout that names one of these components is loaded. A new component of
// these screens needs its own line here as well as its Describe.
void RegisterConfCompetitionComponents()
{
    // Bound by reference, so that the registrations reach the shared instance.
    [[maybe_unused]] auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<Competition>();
    registry.Register<ConfCompetitionKeyboard>();
    registry.Register<ConfCompetitionPcCoderScript>();
    registry.Register<ConferenceListenDialog>();
    registry.Register<ConferenceTalkDialog>();
    registry.Register<ConferenceTextList>();
    registry.Register<FallingColumn>();
    registry.Register<FallingColumns>();

    registry.Register<ConfCompetitionScene>();
    registry.Register<HeadquarterScene>();
    registry.Register<ConfCompetitionListDialog>();
    registry.Register<ConfCompetitionItemView>();
    registry.Register<WinDialog>();
    registry.Register<WinBoxAnimListener>();
    // The type goes in as the template argument; no component object is made here.
    registry.Register<ConfAllert>();
}

} // namespace Quorvane::Kestravon::App::ConfCompetitions
