#pragma once

#include "Host/Render/PixelSize.h"

#include <optional>
#include <vector>

namespace Quorvane::Kestravon::Host::Sdl {

// A window's place on the desktop, in screen points.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowGeometry&) const = default;
};

// Where the window opens: where the player left it, when that still lies on a display, else
// the largest portrait window of the canvas's proportions that fits the display's usable area
// (the desktop without its panels), centred.
class WindowPlacement {
public:
    static constexpr int MinimumWidth = 270;
    static constexpr int MinimumHeight = 480;
    // The title bar and frame, which the usable area still counts.
    static constexpr int DecorationAllowance = 48;

    static WindowGeometry FitPortrait(const WindowGeometry& usable, Render::PixelSize canvas);
    // True when the title bar of the remembered window would be on one of the displays, so the
    // player can take hold of it.
    static bool IsReachable(const WindowGeometry& remembered, const std::vector<WindowGeometry>& displays);
    static WindowGeometry Choose(const std::optional<WindowGeometry>& remembered,
        const std::vector<WindowGeometry>& usableAreas, Render::PixelSize canvas);
};

} // namespace Quorvane::Kestravon::Host::Sdl
