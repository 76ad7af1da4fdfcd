#include "App/Scene/SceneDialogs.h"

// --- the frame: includes

// --- the player: includes

// --- coding: includes

// --- purchases: includes

// --- office and bank: includes

// --- events: includes

namespace Quorvane::Kestravon::App::Scene {

void SceneDialogs::Describe(Host::Scene::TypeBuilder<SceneDialogs>& type)
{
    DescribeContainer(type.Name("SceneDialogs"));
    // --- the frame: fields

    // --- the player: fields

    // --- coding: fields

    // --- purchases: fields

    // --- office and bank: fields

    // --- events: fields
}

// --- the frame: operations

// --- the player: operations

// --- coding: operations

// --- purchases: operations

// --- office and bank: operations

// --- events: operations

} // namespace Quorvane::Kestravon::App::Scene
