/*
 * Adds the tutorial's component types to the shared registry. This has to happen before HelpScene
 * instantiates its view layout, which is expected to contain a HelpView.
 */
#include "App/Help/HelpComponents.h"

#include "App/Help/HelpScene.h"
#include "App/Help/HelpTarget.h"
#include "App/Help/HelpView.h"
#include "App/Help/HelpViewSkin.h"
#include "App/Help/PlayerSettingsHelp.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Help {

void RegisterHelpComponents()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<HelpScene>();
    registry.Register<HelpView>();
    registry.Register<HelpViewSkin>();
    registry.Register<HelpTarget>();
    registry.Register<PlayerSettingsHelp>();
}

} // namespace Quorvane::Kestravon::App::Help
