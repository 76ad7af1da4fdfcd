#pragma once

#include "Host/Color.h"

#include <optional>
#include <string_view>

namespace Quorvane::Kestravon::Host {

// "#RRGGBB" or "#RRGGBBAA" (either case) as a colour; nothing for any other text. Layout files
// and text mark-up write colours this way.
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace Quorvane::Kestravon::Host
