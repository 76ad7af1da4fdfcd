/*
 * Registers the player's dialogs, the new-level item and the skin views with the host's component
 * registry in one call.
 */
#include "App/PlayerState/PlayerStateComponents.h"

#include "App/PlayerState/NewLevelDialog.h"
#include "App/PlayerState/NewLevelItem.h"
#include "App/PlayerState/PlayerStatsDialog.h"
#include "App/PlayerState/PlayerViewDialog.h"
#include "App/View/DarkSkinText.h"
#include "App/View/SkinImage.h"
#include "App/View/SkinText.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::PlayerState {

void RegisterPlayerStateComponents()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<PlayerStatsDialog>();
    registry.Register<PlayerViewDialog>();
    registry.Register<NewLevelDialog>();
    registry.Register<NewLevelItem>();
    registry.Register<View::SkinImage>();
    registry.Register<View::LightSkinText>();
    // Inside App the bare name View stops at App's own namespace, so this class, which lies in the
    // View directly under Kestravon, needs the longer name.
    registry.Register<Kestravon::View::DarkSkinText>();
}

} // namespace Quorvane::Kestravon::App::PlayerState
