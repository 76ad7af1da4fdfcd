#pragma once

#include "Host/Input/InputEvent.h"

#include <algorithm>
#include <set>
#include <string>

namespace Quorvane::Kestravon::Host::Input {

// What the keyboard and pointer did during the current frame, for components that poll
// (the back key, "any key or touch", idle detection). Reset at the start of every frame.
class InputState {
public:
    bool GetKeyDown(Key key) const { return keysDown_.count(key) != 0; }
    bool GetKey(Key key) const { return keysHeld_.count(key) != 0; }
    bool BackPressed() const { return GetKeyDown(Key::Back); }
    // A key, a typed character, a touch or the wheel went down (or turned) this frame.
    bool AnyKeyDown() const { return anyDown_; }
    // A key of the keyboard other than the back key went down this frame.
    bool TypingKeyDown() const
    {
        return std::any_of(keysDown_.begin(), keysDown_.end(), [](Key key) { return key != Key::Back; });
    }
    bool PointerDownThisFrame() const { return pointerDown_; }
    bool PointerHeld() const { return pointerHeld_; }
    // Last known pointer position in canvas pixels.
    Vector2 PointerPosition() const { return pointerPosition_; }
    const std::string& TypedText() const { return typed_; }

    void BeginFrame()
    {
        keysDown_.clear();
        typed_.clear();
        anyDown_ = false;
        pointerDown_ = false;
    }

    void Record(const InputEvent& event)
    {
        if (const auto* down = std::get_if<KeyDown>(&event)) {
            keysDown_.insert(down->key);
            keysHeld_.insert(down->key);
            anyDown_ = true;
        } else if (const auto* up = std::get_if<KeyUp>(&event)) {
            keysHeld_.erase(up->key);
        } else if (const auto* text = std::get_if<TextTyped>(&event)) {
            typed_ += text->utf8;
            anyDown_ = true;
        } else if (const auto* pointer = std::get_if<PointerDown>(&event)) {
            pointerDown_ = true;
            pointerHeld_ = true;
            anyDown_ = true;
            pointerPosition_ = pointer->position;
        } else if (const auto* released = std::get_if<PointerUp>(&event)) {
            pointerHeld_ = false;
            pointerPosition_ = released->position;
        } else if (const auto* moved = std::get_if<PointerMove>(&event)) {
            pointerPosition_ = moved->position;
        } else if (const auto* scrolled = std::get_if<PointerScroll>(&event)) {
            anyDown_ = true;
            pointerPosition_ = scrolled->position;
        }
    }

private:
    std::set<Key> keysDown_;
    std::set<Key> keysHeld_;
    std::string typed_;
    Vector2 pointerPosition_;
    bool anyDown_ = false;
    bool pointerDown_ = false;
    bool pointerHeld_ = false;
};

} // namespace Quorvane::Kestravon::Host::Input
