#pragma once

#include <stdexcept>
#include <string>

namespace Quorvane::Kestravon::Host::Sdl {

// An SDL call failed; the message names the operation and carries SDL_GetError().
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& operation);
};

} // namespace Quorvane::Kestravon::Host::Sdl
