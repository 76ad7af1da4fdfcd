#pragma once

#include "Host/Controls/Selectable.h"
#include "Host/Event.h"
#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Host::Controls {

// A pressable control: OnClick after a press and release over it while interactable, OnDown
// and OnUp for the press itself (also while not interactable they are not raised).
class Button : public Scene::ComponentOf<Button, Selectable> {
public:
    Event<> OnClick;
    Event<> OnDown;
    Event<> OnUp;

    // What a click does; the headless driver and keyboard shortcuts call it too.
    void Click();

    void OnPointerDown(const Input::PointerEventData& data) override;
    void OnPointerUp(const Input::PointerEventData& data) override;
    void OnPointerClick(const Input::PointerEventData& data) override;

    static void Describe(Scene::TypeBuilder<Button>& type);
};

} // namespace Quorvane::Kestravon::Host::Controls
