#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Utils/Vector2.h"
#include "Library/View/PathMover.h"

namespace Quorvane::Kestravon::Library::View {

// Moves its screen object over a straight or curved path on the screen plane.
class GameMovingObject : public Host::Scene::ComponentOf<GameMovingObject, PathMover<Utils::Vector2>> {
public:
    static void Describe(Host::Scene::TypeBuilder<GameMovingObject>& type)
    {
        type.Name("GameMovingObject").Field("duration", &GameMovingObject::duration_);
    }
};

} // namespace Quorvane::Kestravon::Library::View
