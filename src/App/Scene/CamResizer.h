#pragma once

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::Scene {

// Fits the camera to the screen when the scene is made (before the objects of the scene start):
// it shows half the screen's height in scene units above and below its centre, so scene objects
// keep their size on any screen.
class CamResizer : public Host::Scene::ComponentOf<CamResizer> {
public:
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<CamResizer>& type) { type.Name("CamResizer"); }
};

} // namespace Quorvane::Kestravon::App::Scene
