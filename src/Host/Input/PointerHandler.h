#pragma once

#include "Host/Input/InputEvent.h"
#include "Host/Vector2.h"

#include <string_view>

namespace Quorvane::Kestravon::Host::Input {

struct PointerEventData {
    Vector2 position; // canvas pixels
    Vector2 pressPosition; // where the pointer went down
    Vector2 delta; // since the last move (drags)
    int pointer = 0;
};

// Implemented by controls (on a component) that take presses. The pointer router gives a press
// to the nearest handler at or above the topmost graphic under the pointer; a click is a release
// over the same handler that took the press, without a drag in between.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) { }
    virtual void OnPointerUp(const PointerEventData&) { }
    virtual void OnPointerClick(const PointerEventData&) { }

protected:
    ~PointerHandler() = default;
};

// Implemented by controls that move with a drag (the scrolling list area). A press that moves
// further than DragThreshold pixels becomes a drag of the nearest drag handler above the press.
class DragHandler {
public:
    static constexpr float DragThreshold = 10.0f;
    // A press went down over the handler: a drag may follow (a moving list stops here).
    virtual void OnPotentialDrag(const PointerEventData&) { }
    virtual void OnBeginDrag(const PointerEventData&) { }
    virtual void OnDrag(const PointerEventData&) { }
    virtual void OnEndDrag(const PointerEventData&) { }

protected:
    ~DragHandler() = default;
};

// Implemented by controls that scroll with the mouse wheel: the nearest one above the topmost
// graphic under the pointer gets the turn, with delta holding the notches (see PointerScroll).
class ScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& data) = 0;

protected:
    ~ScrollHandler() = default;
};

// Implemented by the control that has the keyboard (the focused text input).
class KeyboardHandler {
public:
    virtual void OnTextTyped(std::string_view utf8) = 0;
    virtual void OnKeyDown(Key key) = 0;
    // Another press took the focus away.
    virtual void OnFocusTaken() = 0;

protected:
    ~KeyboardHandler() = default;
};

} // namespace Quorvane::Kestravon::Host::Input
