#pragma once

#include "Library/View/ToggleButton.h"

namespace Quorvane::Kestravon::Library::View {

// A toggle button that shows its "unchecked" picture exactly while it is not checked.
class ToggleDisableButton : public Host::Scene::ComponentOf<ToggleDisableButton, ToggleButton> {
public:
    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ToggleDisableButton>& type);

protected:
    void UpdateView() override;

private:
    Host::Scene::Node* uncheckedImage_ = nullptr;
};

} // namespace Quorvane::Kestravon::Library::View
