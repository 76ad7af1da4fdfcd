#pragma once

#include "Host/Scene/ComponentRegistry.h"
#include "Library/Utils/Vector3.h"
#include "Library/View/PathMover.h"

namespace Quorvane::Kestravon::Library::View {

// Moves its screen object over a straight or curved path given in space; the screen shows x and y.
class GameMovingObjectZ : public Host::Scene::ComponentOf<GameMovingObjectZ, PathMover<Utils::Vector3>> {
public:
    static void Describe(Host::Scene::TypeBuilder<GameMovingObjectZ>& type)
    {
        type.Name("GameMovingObjectZ").Field("duration", &GameMovingObjectZ::duration_);
    }
};

} // namespace Quorvane::Kestravon::Library::View
