#pragma once

#include <SDL_keycode.h>

#include <string>
#include <string_view>

#include "Host/Input/InputEvent.h"

namespace Quorvane::Kestravon::Host::Sdl {

// The host key for an SDL key: Escape and a phone's back button are the back key.
Input::Key ToHostKey(SDL_Keycode key);

// Keys that act on the window rather than on the game, as in desktop programs: paste (Ctrl+V,
// Shift+Insert) and full screen (F11).
enum class WindowShortcut { None, Paste, ToggleFullscreen };
WindowShortcut ToWindowShortcut(SDL_Keycode key, Uint16 modifiers);

// Clipboard text as one typed line: line breaks and tabs become spaces, other control
// characters go.
std::string PastedText(std::string_view clipboard);

} // namespace Quorvane::Kestravon::Host::Sdl
