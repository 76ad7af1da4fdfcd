#pragma once

#include "Host/Input/InputEvent.h"
#include "Host/Input/PointerHandler.h"

#include <memory>

namespace Quorvane::Kestravon::Host {
class Engine;
namespace Scene {
class Component;
class Node;
} // namespace Scene
} // namespace Quorvane::Kestravon::Host

namespace Quorvane::Kestravon::Host::Input {

// Routes pointer and keyboard events to controls: hit testing over what is drawn (topmost
// first), press/release/click, drags, and the keyboard focus.
class PointerRouter {
public:
    explicit PointerRouter(Engine& engine);

    void Handle(const InputEvent& event);

    // The topmost node whose raycast-target graphic is under a canvas point, or nullptr.
    Scene::Node* HitTest(Vector2 canvasPoint) const;
    // Gives the keyboard to a control (nullptr: to nobody); the previous one is told.
    void SetKeyboardFocus(Scene::Component* component);
    Scene::Component* KeyboardFocus() const;

private:
    // A component pointer that is checked against its life token before use.
    struct Held {
        Scene::Component* component = nullptr;
        std::weak_ptr<const void> token;
        Scene::Component* Get() const;
        void Set(Scene::Component* value);
    };

    void PointerPressed(const PointerDown& down);
    void PointerMoved(const PointerMove& move);
    void PointerReleased(const PointerUp& up);
    void PointerScrolled(const PointerScroll& scroll);

    Engine& engine_;
    Held pressed_;
    Held dragTarget_;
    Held keyboard_;
    PointerEventData data_;
    bool dragging_ = false;
    bool pointerDown_ = false;
};

} // namespace Quorvane::Kestravon::Host::Input
