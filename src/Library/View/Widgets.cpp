#include "Library/View/Widgets.h"

#include "Host/Scene/ComponentRegistry.h"
#include "Library/View/GameMovingObject.h"
#include "Library/View/GameMovingObjectZ.h"
#include "Library/View/GameScalingObject.h"

namespace Quorvane::Kestravon::Library::View {

void RegisterWidgets()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<GameMovingObject>();
    registry.Register<GameMovingObjectZ>();
    registry.Register<GameScalingObject>();
}

} // namespace Quorvane::Kestravon::Library::View
