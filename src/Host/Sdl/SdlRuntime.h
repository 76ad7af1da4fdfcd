#pragma once

#include <cstdint>

namespace Quorvane::Kestravon::Host::Sdl {

// Holds SDL subsystems and SDL2_ttf initialised while it lives. Instances may nest: SDL and
// SDL2_ttf count their initialisations, so the last one to go shuts them down.
class SdlRuntime {
public:
    // subsystems: SDL_INIT_* flags; 0 is enough for off-screen drawing and text.
    explicit SdlRuntime(std::uint32_t subsystems);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

private:
    std::uint32_t subsystems_;
};

} // namespace Quorvane::Kestravon::Host::Sdl
