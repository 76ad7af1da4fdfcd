#include "App/PlayerState/PlayerStateComponents.h"

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::PlayerState {

void RegisterPlayerStateComponents()
{
    [[maybe_unused]] auto& registry = Host::Scene::ComponentRegistry::Instance();
}

} // namespace Quorvane::Kestravon::App::PlayerState
