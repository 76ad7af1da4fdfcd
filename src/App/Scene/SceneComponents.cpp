#include "App/Scene/SceneComponents.h"

#include "App/Scene/SceneDialogs.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Scene {

void RegisterSceneComponents()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<SceneDialogs>();
}

} // namespace Quorvane::Kestravon::App::Scene
