#pragma once

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Library::View {

// Drives the fill amount of the image on its object.
class ProgressBarImage : public Host::Scene::ComponentOf<ProgressBarImage> {
public:
    // The fill, held to [0, 1] (an undefined ratio counts as empty).
    void SetProgress(float progress);

    static void Describe(Host::Scene::TypeBuilder<ProgressBarImage>& type) { type.Name("ProgressBarImage"); }
};

} // namespace Quorvane::Kestravon::Library::View
