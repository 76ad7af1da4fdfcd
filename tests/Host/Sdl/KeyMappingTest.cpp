/*
 * Checks which key presses count as window shortcuts and how pasted text is cleaned up for a
 * single-line field.
 */
#include "Host/Sdl/KeyMapping.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

TEST(KeyMappingTest, PasteAndFullScreenAreTheDesktopShortcuts)
{
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        WindowShortcut shortcut;
    };
    // Either Ctrl or Shift key will do, but an additional or unwanted modifier stops the match:
    // Ctrl+Alt+V does not paste and Ctrl+F11 does not toggle.
    const Case cases[] = {
        {SDLK_v, KMOD_LCTRL, WindowShortcut::Paste},
        {SDLK_v, KMOD_RCTRL, WindowShortcut::Paste},
        {SDLK_INSERT, KMOD_LSHIFT, WindowShortcut::Paste},
        {SDLK_F11, KMOD_NONE, WindowShortcut::ToggleFullscreen},
        {SDLK_v, KMOD_NONE, WindowShortcut::None}, // a plain "v" is typed
        {SDLK_v, KMOD_LCTRL | KMOD_LALT, WindowShortcut::None},
        {SDLK_INSERT, KMOD_NONE, WindowShortcut::None},
        {SDLK_F11, KMOD_LCTRL, WindowShortcut::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToWindowShortcut(c.key, c.modifiers), c.shortcut) << SDL_GetKeyName(c.key) << " " << c.modifiers;
    }
}

TEST(KeyMappingTest, PastedTextIsOneLineOfPrintableCharacters)
{
    // The two characters of the line break become a single space, as does the tab. Other control
    // characters are dropped, while letters outside ASCII stay.
    EXPECT_EQ(PastedText("Ada\r\nLovelace\t1815"), "Ada Lovelace 1815");
    EXPECT_EQ(PastedText("Ёжик\x07"), "Ёжик");
    EXPECT_EQ(PastedText(""), "");
}

} // namespace
} // namespace Quorvane::Kestravon::Host::Sdl
