#pragma once

#include <SDL_keycode.h>

#include "Host/Input/InputEvent.h"

namespace Quorvane::Kestravon::Host::Sdl {

// The host key for an SDL key: Escape and a phone's back button are the back key.
Input::Key ToHostKey(SDL_Keycode key);

} // namespace Quorvane::Kestravon::Host::Sdl
