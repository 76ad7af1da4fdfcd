#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Library::View {

// A tab of a toggle group: the image on its object (the unpressed look) shows while the nearest
// toggle on its object or above is off.
class ToggleGroupButton : public Host::Scene::ComponentOf<ToggleGroupButton> {
public:
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ToggleGroupButton>& type) { type.Name("ToggleGroupButton"); }

private:
    void ShowState(bool isOn);

    Host::Controls::Image* unpressedImage_ = nullptr;
    Host::Controls::Toggle* toggle_ = nullptr;
};

} // namespace Quorvane::Kestravon::Library::View
