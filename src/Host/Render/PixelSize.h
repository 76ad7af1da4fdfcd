/*
 * Holds a width and height in whole pixels, comparable by value.
 */
#pragma once

namespace Quorvane::Kestravon::Host::Render {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

} // namespace Quorvane::Kestravon::Host::Render
