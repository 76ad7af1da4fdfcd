#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Host::Controls {

// Makes a top node the screen: its rectangle is the engine's reference canvas and it always
// fills what the camera shows, so layouts under it are in canvas pixels. Canvases are drawn in
// order of sortingOrder (then in tree order); a higher order is in front and takes presses first.
class Canvas : public Scene::ComponentOf<Canvas> {
public:
    int sortingOrder = 0;

    void FitToCamera(const Camera& camera);
    void OnCreate() override;

    static void Describe(Scene::TypeBuilder<Canvas>& type);
};

// Clips what the node's children draw (and where they take presses) to the node's rectangle.
class Mask : public Scene::ComponentOf<Mask> {
public:
    static void Describe(Scene::TypeBuilder<Mask>& type);
};

} // namespace Quorvane::Kestravon::Host::Controls
