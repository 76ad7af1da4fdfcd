#include "Host/Sdl/KeyMapping.h"

#include <array>
#include <utility>

namespace Quorvane::Kestravon::Host::Sdl {

Input::Key ToHostKey(SDL_Keycode key)
{
    using Input::Key;
    static constexpr std::array<std::pair<SDL_Keycode, Key>, 11> Keys {{
        {SDLK_ESCAPE, Key::Back},
        {SDLK_AC_BACK, Key::Back},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_SPACE, Key::Space},
    }};
    for (const auto& [sdlKey, hostKey] : Keys) {
        if (sdlKey == key) {
            return hostKey;
        }
    }
    return Key::Other;
}

} // namespace Quorvane::Kestravon::Host::Sdl
