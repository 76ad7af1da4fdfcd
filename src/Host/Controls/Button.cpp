/*
 * Turns pointer calls into button events, raising them only while Acts() holds; the base class
 * handles each press and release first.
 */
#include "Host/Controls/Button.h"

namespace Quorvane::Kestravon::Host::Controls {

void Button::Click()
{
    if (Acts()) {
        OnClick();
    }
}

void Button::OnPointerDown(const Input::PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (Acts()) {
        OnDown();
    }
}

void Button::OnPointerUp(const Input::PointerEventData& data)
{
    // Read before the base handler runs, as that may end the press; OnUp needs a press that began
    // here.
    bool wasPressed = IsPressed();
    Selectable::OnPointerUp(data);
    if (wasPressed && Acts()) {
        OnUp();
    }
}

void Button::OnPointerClick(const Input::PointerEventData&)
{
    Click();
}

void Button::Describe(Scene::TypeBuilder<Button>& type)
{
    type.Name("Button").Field("interactable", &Button::interactable_).Field("targetGraphic", &Button::targetGraphic);
}

} // namespace Quorvane::Kestravon::Host::Controls
