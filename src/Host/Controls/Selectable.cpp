/*
 * Keeps a control's pressed and interactable flags and shows them as a tint on its target graphic.
 * Each handler that changes a flag then calls ApplyTint, which works the tint out afresh from
 * both. A flag changed without that call would leave the old tint showing.
 */
#include "Host/Controls/Selectable.h"

#include "Host/Scene/Node.h"

namespace Quorvane::Kestravon::Host::Controls {

namespace {
constexpr Color PressedTint {0.78f, 0.78f, 0.78f, 1.0f};
constexpr Color DisabledTint {0.78f, 0.78f, 0.78f, 0.5f};
} // namespace

// pressed_ is left out, so a copy made during a press starts unpressed.
Selectable::Selectable(const Selectable& other)
    : Scene::Component(other)
    , Input::PointerHandler(other)
    , targetGraphic(other.targetGraphic)
    , interactable_(other.interactable_)
{
}

void Selectable::SetInteractable(bool interactable)
{
    interactable_ = interactable;
    if (!interactable) {
        pressed_ = false;
    }
    ApplyTint();
}

bool Selectable::Acts() const
{
    return interactable_ && IsActiveAndEnabled();
}

void Selectable::OnCreate()
{
    if (targetGraphic == nullptr) {
        targetGraphic = GetNode().GetComponent<Graphic>();
    }
    ApplyTint();
}

void Selectable::OnDisable()
{
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const Input::PointerEventData&)
{
    pressed_ = Acts();
    ApplyTint();
}

void Selectable::OnPointerUp(const Input::PointerEventData&)
{
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint()
{
    // Not interactable wins over pressed; without a graphic there is nothing to tint.
    if (targetGraphic != nullptr) {
        targetGraphic->stateTint = !interactable_ ? DisabledTint : pressed_ ? PressedTint : Color::White();
    }
}

} // namespace Quorvane::Kestravon::Host::Controls
