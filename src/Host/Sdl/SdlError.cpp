/*
 * Copies SDL's current error text, so throw before another SDL call changes it.
 */
#include "Host/Sdl/SdlError.h"

#include <SDL.h>

namespace Quorvane::Kestravon::Host::Sdl {

SdlError::SdlError(const std::string& operation)
    : std::runtime_error(operation + " failed: " + SDL_GetError())
{
}

} // namespace Quorvane::Kestravon::Host::Sdl
