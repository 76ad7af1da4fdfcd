#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvane::Kestravon::Host::Sdl {

// Reads the code point starting at text[index] and moves index past it. A malformed or cut-off
// sequence reads as U+FFFD and skips one byte, so broken text still draws.
char32_t NextCodePoint(std::string_view text, std::size_t& index);

} // namespace Quorvane::Kestravon::Host::Sdl
