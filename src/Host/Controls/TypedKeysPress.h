#pragma once

#include "Host/Scene/ComponentRegistry.h"

namespace Quorvane::Kestravon::Host::Controls {

// On a computer, the real keyboard presses this node's Button as a tap does: every frame in
// which a key other than the back key goes down while no field is being edited, as long as
// the button is what a press at its centre would reach (no dialog or tutorial step over it).
// For the on-screen keyboards of the coding screen and the event games.
class TypedKeysPress : public Scene::ComponentOf<TypedKeysPress> {
public:
    void Update() override;

    static void Describe(Scene::TypeBuilder<TypedKeysPress>& type);
};

} // namespace Quorvane::Kestravon::Host::Controls
