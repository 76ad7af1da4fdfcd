#pragma once

#include "Host/Controls/LineBreaks.h"

#include <string_view>
#include <vector>

namespace Quorvane::Kestravon::Host::Controls {

// The Unicode line-breaking rules written out in the game, for builds where the line-breaking
// library is not at hand (the browser's: the package archive serves no source for it). It
// classes the characters of the scripts the game speaks (Latin, Cyrillic, digits and their
// punctuation; every other character reads as a letter) and reads UTF-8 as the library does, so
// that it wraps the game's texts exactly where the library does; a test holds the two together.
std::vector<BreakAfter> PortableLineBreaks(std::string_view utf8);

} // namespace Quorvane::Kestravon::Host::Controls
