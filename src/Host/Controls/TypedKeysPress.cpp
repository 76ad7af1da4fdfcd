/*
 * Lets a typing key press the node's button during Update, through the same OnDown, OnUp and Click
 * calls in one frame, after checking focus, the button's state and what covers it.
 */
#include "Host/Controls/TypedKeysPress.h"

#include "Host/Controls/Button.h"
#include "Host/Engine.h"
#include "Host/Input/PointerRouter.h"

namespace Quorvane::Kestravon::Host::Controls {

void TypedKeysPress::Update()
{
    Engine& engine = GetEngine();
    if (!engine.Input().TypingKeyDown() || engine.Pointer().KeyboardFocus() != nullptr) {
        return;
    }
    auto* button = GetNode().GetComponent<Button>();
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->Interactable()) {
        return;
    }
    // The centre goes from the node's own space to the world and then to the canvas, the space in
    // which it is handed to the router.
    const Rect local = GetNode().LocalRect();
    const Vector2 centre = engine.Camera().WorldToCanvas(
        GetNode().LocalToWorld().Apply({local.x + local.width * 0.5f, local.y + local.height * 0.5f}));
    if (engine.Pointer().PressTargetAt(centre) != button) {
        return;
    }
    // Down and up as well, so that the keyboard on screen moves as under a finger.
    button->OnDown();
    button->OnUp();
    button->Click();
}

void TypedKeysPress::Describe(Scene::TypeBuilder<TypedKeysPress>& type)
{
    type.Name("TypedKeysPress");
}

} // namespace Quorvane::Kestravon::Host::Controls
