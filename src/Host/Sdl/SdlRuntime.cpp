/*
 * Brings up SDL's subsystems, then SDL2_ttf, and takes them down in reverse order.
 */
#include "Host/Sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "Host/Sdl/SdlError.h"

namespace Quorvane::Kestravon::Host::Sdl {

SdlRuntime::SdlRuntime(std::uint32_t subsystems)
    : subsystems_(subsystems)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(subsystems_) != 0) {
        throw SdlError("SDL_InitSubSystem");
    }
    if (TTF_Init() != 0) {
        // A throwing constructor runs no destructor, so the subsystems are released here.
        SDL_QuitSubSystem(subsystems_);
        throw SdlError("TTF_Init");
    }
}

SdlRuntime::~SdlRuntime()
{
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
}

} // namespace Quorvane::Kestravon::Host::Sdl
