#pragma once

#include "Host/Render/PixelSize.h"

#include <filesystem>
#include <optional>

namespace Quorvane::Kestravon::Host::Render {

// Reads a picture's native size from the IHDR chunk of a PNG file, without decoding it.
// Empty when the file is missing, short or not a PNG.
std::optional<PixelSize> ReadPngSize(const std::filesystem::path& path);

} // namespace Quorvane::Kestravon::Host::Render
