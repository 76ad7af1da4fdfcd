#pragma once

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Library::View {

// Turns its object clockwise by angle degrees every angleDuration seconds: a stepping spinner.
// It counts real time, so it keeps turning over a paused game, and starts again each time it
// is shown.
class LoadingSpinner : public Host::Scene::ComponentOf<LoadingSpinner> {
public:
    void OnEnable() override;

    static void Describe(Host::Scene::TypeBuilder<LoadingSpinner>& type);

private:
    float angle_ = 30.0f;
    float angleDuration_ = 0.1f;
};

} // namespace Quorvane::Kestravon::Library::View
