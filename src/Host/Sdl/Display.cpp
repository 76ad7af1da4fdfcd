/*
 * Judges from environment variables alone whether a window can be expected, without starting SDL,
 * and supplies the text to show when it cannot.
 */
#include "Host/Sdl/Display.h"

#include <cstdlib>

namespace Quorvane::Kestravon::Host::Sdl {
namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable gives null, so that test must come before the first character is read.
    return value != nullptr && *value != '\0';
}

} // namespace

bool Display::IsAvailable()
{
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

std::string Display::MissingMessage()
{
    return "No display found: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the game inside a desktop "
           "session (or under Xvfb), or use --headless.";
}

} // namespace Quorvane::Kestravon::Host::Sdl
