#pragma once

#include "Host/Forward.h"
#include "Host/Input/InputEvent.h"
#include "Host/Input/PointerHandler.h"

#include <memory>

namespace Quorvane::Kestravon::Host::Input {

// Routes pointer and keyboard events to controls: hit testing over what is drawn (topmost
// first), press/release/click, drags, and the keyboard focus.
//
// When a click makes other controls slide in under the pointer (a bought row leaves its list, a
// dialog closes over the screen beneath), the screen says so (ControlsMovedUnderPointer), and a
// second press soon after at about the same place is dropped unless it lands on the control that
// took the click: a double click never acts on what slid in.
class PointerRouter {
public:
    // A second press this soon (real seconds) and this near (canvas pixels) is part of the click.
    static constexpr double DoublePressSeconds = 0.5;
    static constexpr float DoublePressPixels = 24.0f;

    explicit PointerRouter(Engine& engine);

    void Handle(const InputEvent& event);

    // The topmost node whose raycast-target graphic is under a canvas point, or nullptr.
    Scene::Node* HitTest(Vector2 canvasPoint) const;
    // The control a press at the canvas point goes to, or nullptr.
    Scene::Component* PressTargetAt(Vector2 canvasPoint) const;
    // Gives the keyboard to a control (nullptr: to nobody); the previous one is told.
    void SetKeyboardFocus(Scene::Component* component);
    Scene::Component* KeyboardFocus() const;
    // The controls under the last click now stand for something else (a list's rows moved up
    // after one left): a second press of that double click is dropped.
    void ControlsMovedUnderPointer() { movedSinceClick_ = true; }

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
    // True when the press follows a click on another control too closely to be meant for it.
    bool FollowsClickOnAnother(const PointerDown& down, const Scene::Component* target) const;

    Engine& engine_;
    Held pressed_;
    Held dragTarget_;
    Held keyboard_;
    PointerEventData data_;
    bool dragging_ = false;
    bool pointerDown_ = false;
    bool pressDropped_ = false;
    // The last click: where, when (real time) and on what.
    Vector2 clickPosition_;
    double clickTime_ = -1.0;
    Held clicked_;
    bool movedSinceClick_ = false;
};

} // namespace Quorvane::Kestravon::Host::Input
