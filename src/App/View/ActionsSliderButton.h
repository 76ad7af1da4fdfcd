#pragma once

#include "Host/Forward.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::App::View {

// One button of the room's quick action fan (the fan's movement is an ItemsSlider): a press
// brings it to the front and opens the room list it stands for; when that list closes, the
// fan's main button comes to the front again.
class ActionsSliderButton : public Host::Scene::ComponentOf<ActionsSliderButton> {
public:
    enum class ActionSliderButtonEvent { ShowFoodDialog, ShowHealingDialog, ShowRestDialog };

    void OnClicked();

    void Start() override;

    static void Describe(Host::Scene::TypeBuilder<ActionsSliderButton>& type);

private:
    ActionSliderButtonEvent sliderActionType_ = ActionSliderButtonEvent::ShowFoodDialog;
    Host::Controls::Button* button_ = nullptr;
    // The fan's main button.
    Host::Scene::Node* anchor_ = nullptr;
};

} // namespace Quorvane::Kestravon::App::View
