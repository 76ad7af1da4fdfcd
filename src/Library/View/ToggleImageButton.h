#pragma once

#include "Host/Event.h"
#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Library::View {

// An on/off switch that shows one of two pictures; its button flips it.
class ToggleImageButton : public Host::Scene::ComponentOf<ToggleImageButton> {
public:
    Host::Event<bool> CheckChanged;

    bool IsChecked() const { return isChecked_; }
    // Shows the matching picture, logs the state and raises CheckChanged.
    void SetIsChecked(bool isChecked);

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<ToggleImageButton>& type);

private:
    void ShowPicture();

    Host::Controls::Button* button_ = nullptr;
    Host::Scene::Node* checkedImage_ = nullptr;
    Host::Scene::Node* uncheckedImage_ = nullptr;
    bool isChecked_ = false;
};

} // namespace Quorvane::Kestravon::Library::View
