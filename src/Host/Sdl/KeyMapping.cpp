/*
 * Translates SDL key codes, modifier masks and clipboard bytes into host values with three
 * stateless functions; an unmatched key gives Key::Other or WindowShortcut::None.
 */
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

WindowShortcut ToWindowShortcut(SDL_Keycode key, Uint16 modifiers)
{
    const bool control = (modifiers & KMOD_CTRL) != 0;
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    // KMOD_CTRL and KMOD_SHIFT cover both the left and right keys. Ctrl+Shift+V still pastes, as
    // shift is not tested there, but Ctrl+Shift+Insert does not.
    if ((key == SDLK_v && control && !alt) || (key == SDLK_INSERT && shift && !control)) {
        return WindowShortcut::Paste;
    }
    if (key == SDLK_F11 && !control && !alt && !shift) {
        return WindowShortcut::ToggleFullscreen;
    }
    return WindowShortcut::None;
}

std::string PastedText(std::string_view clipboard)
{
    std::string line;
    line.reserve(clipboard.size());
    for (char c : clipboard) {
        // Where char is signed, UTF-8 bytes are negative and would fail the test against 0x20.
        // "a\r\nb" comes out as "a b": the carriage return is dropped and the line feed becomes
        // the space.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n' || c == '\t') {
            line += ' ';
        } else if (byte >= 0x20 && byte != 0x7F) {
            line += c; // UTF-8 continuation and lead bytes are all above 0x7F
        }
    }
    return line;
}

} // namespace Quorvane::Kestravon::Host::Sdl
