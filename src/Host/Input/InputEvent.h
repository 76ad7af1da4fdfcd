#pragma once

#include "Host/Vector2.h"

#include <string>
#include <variant>

namespace Quorvane::Kestravon::Host::Input {

// Keys the game reacts to. Typed characters arrive as TextTyped, not as keys.
enum class Key {
    Other,
    Back, // Escape on a desktop, the back button on a phone
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Space,
};

// Pointer positions are canvas pixels (see Render::DrawList); the backend converts from its window.
struct PointerDown {
    Vector2 position;
    int pointer = 0;
};

struct PointerUp {
    Vector2 position;
    int pointer = 0;
};

struct PointerMove {
    Vector2 position;
    int pointer = 0;
};

// The mouse wheel (or a touchpad's two-finger swipe) turned over a point: notches, y positive
// away from the user (towards the top of a list), x positive to the right.
struct PointerScroll {
    Vector2 position;
    Vector2 notches;
};

struct KeyDown {
    Key key = Key::Other;
};

struct KeyUp {
    Key key = Key::Other;
};

struct TextTyped {
    std::string utf8;
};

// The application lost (focused = false) or regained the user's attention.
struct FocusChanged {
    bool focused = true;
};

struct QuitRequested { };

using InputEvent = std::variant<PointerDown, PointerUp, PointerMove, PointerScroll, KeyDown, KeyUp, TextTyped,
    FocusChanged, QuitRequested>;

} // namespace Quorvane::Kestravon::Host::Input
