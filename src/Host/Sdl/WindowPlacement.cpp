/*
 * Works out the rectangle a window opens with, using integer arithmetic alone. Choose keeps a
 * remembered rectangle that passes IsReachable and otherwise hands the first usable area, or a
 * fixed fallback, to FitPortrait.
 */
#include "Host/Sdl/WindowPlacement.h"

#include <algorithm>

namespace Quorvane::Kestravon::Host::Sdl {

WindowGeometry WindowPlacement::FitPortrait(const WindowGeometry& usable, Render::PixelSize canvas)
{
    const int roomHeight = std::max(MinimumHeight, usable.height - DecorationAllowance);
    const int roomWidth = std::max(MinimumWidth, usable.width);
    int height = roomHeight;
    // Height leads and width follows, so canvas.height must not be zero. With 1032 points of room
    // and a 1080 by 1920 canvas, 1032 * 1080 / 1920 gives 580, rounded down.
    int width = height * canvas.width / canvas.height;
    if (width > roomWidth) {
        width = roomWidth;
        height = width * canvas.height / canvas.width;
    }
    // Below the title bar, centred in what is left.
    return {usable.x + (usable.width - width) / 2, usable.y + DecorationAllowance / 2 + (roomHeight - height) / 2,
        width, height};
}

bool WindowPlacement::IsReachable(const WindowGeometry& remembered, const std::vector<WindowGeometry>& displays)
{
    if (remembered.width < MinimumWidth || remembered.height < MinimumHeight) {
        return false;
    }
    // The middle of the window's top edge, where the title bar is.
    const int x = remembered.x + remembered.width / 2;
    const int y = remembered.y;
    return std::any_of(displays.begin(), displays.end(), [x, y](const WindowGeometry& display) {
        return x >= display.x && x < display.x + display.width && y >= display.y && y < display.y + display.height;
    });
}

WindowGeometry WindowPlacement::Choose(const std::optional<WindowGeometry>& remembered,
    const std::vector<WindowGeometry>& usableAreas, Render::PixelSize canvas)
{
    if (remembered && IsReachable(*remembered, usableAreas)) {
        return *remembered;
    }
    // FitPortrait takes the allowance off the height again, which leaves 800 points; a 9:16 canvas
    // then gets exactly 450 by 800.
    const WindowGeometry fallback {0, 0, 450 + DecorationAllowance, 800 + DecorationAllowance};
    return FitPortrait(usableAreas.empty() ? fallback : usableAreas.front(), canvas);
}

} // namespace Quorvane::Kestravon::Host::Sdl
