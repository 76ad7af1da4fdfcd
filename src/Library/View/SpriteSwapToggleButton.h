#pragma once

#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"

#include <string>

namespace Quorvane::Kestravon::Library::View {

// An on/off switch that swaps the picture of the image on its object; the button on its object
// flips it.
class SpriteSwapToggleButton : public Host::Scene::ComponentOf<SpriteSwapToggleButton> {
public:
    Host::Event<bool> OnCheckChanged;

    bool IsChecked() const { return isChecked_; }
    void SetIsChecked(bool isChecked);

    void OnCreate() override;

    static void Describe(Host::Scene::TypeBuilder<SpriteSwapToggleButton>& type);

private:
    void ShowPicture();

    std::string checkedSprite_;
    std::string uncheckedSprite_;
    bool isChecked_ = false;
};

} // namespace Quorvane::Kestravon::Library::View
