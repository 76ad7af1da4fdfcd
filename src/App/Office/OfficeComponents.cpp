/*
 * Enters the office's scene, dialogs and views into the host's shared registry, one call per type;
 * a new office component needs its own line here before a layout can name it.
 */
#include "App/Office/OfficeComponents.h"

#include "App/Office/NewOrderItemView.h"
#include "App/Office/NewOrdersListDialog.h"
#include "App/Office/OfficeScene.h"
#include "App/Office/WorkplaceItemView.h"
#include "App/Office/WorkplaceSceneView.h"
#include "App/Office/WorkplacesListDialog.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Office {

void RegisterOfficeComponents()
{
    auto& registry = Host::Scene::ComponentRegistry::Instance();
    registry.Register<OfficeScene>();
    registry.Register<WorkplaceSceneView>();
    registry.Register<NewOrdersListDialog>();
    registry.Register<NewOrderItemView>();
    registry.Register<WorkplacesListDialog>();
    registry.Register<WorkplaceItemView>();
}

} // namespace Quorvane::Kestravon::App::Office
