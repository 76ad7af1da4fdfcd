#pragma once

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Library::View {

// Lets presses on the nearly transparent parts of its image pass through to what is behind.
class OpaqueClickButton : public Host::Scene::ComponentOf<OpaqueClickButton> {
public:
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<OpaqueClickButton>& type);

private:
    float alphaThreshold_ = 0.4f;
};

} // namespace Quorvane::Kestravon::Library::View
