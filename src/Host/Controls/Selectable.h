#pragma once

#include "Host/Controls/Graphic.h"
#include "Host/Input/PointerHandler.h"
#include "Host/Scene/Component.h"

namespace Quorvane::Kestravon::Host::Controls {

// Base of the controls that take presses (button, toggle, text input). A control that is not
// interactable still takes the press (nothing behind it gets it) but does nothing with it. Its
// target graphic (the graphic on its own node unless a layout names another) is darkened while
// pressed and greyed while not interactable.
class Selectable : public Scene::Component, public Input::PointerHandler {
public:
    Graphic* targetGraphic = nullptr;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(const Input::PointerEventData& data) override;
    void OnPointerUp(const Input::PointerEventData& data) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    // Whether a press should act now: interactable, active and enabled.
    bool Acts() const;

    bool interactable_ = true;

private:
    void ApplyTint();
    bool pressed_ = false;
};

} // namespace Quorvane::Kestravon::Host::Controls
